/*
 * Builds and writes the report lines. recordLine() and summaryLine() turn one record or the counts
 * into one compact JSON line. write() sends the line to the file opened by openFile() and, when
 * asked, to standard output. rawBytes() decides for each name whether base64 fields are needed.
 * The file descriptor is owned here and closed on destruction or when another file is opened.
 */
#include "runs/jsonreport.h"

#include "engine/localpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QJsonValue seconds(double value)
{
    // Milliseconds are all a reader can use; -1 means unknown.
    return value < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(qRound64(value * 1000.0) / 1000.0);
}

QJsonValue text(const QString &value)
{
    // An empty reason is written as null, like an unknown time.
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// One write() for the whole line; a short write (a signal, a full pipe) goes on.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is retried from the same offset. Any other failure, or a zero
        // result, ends with false and leaves errno for the caller's message.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

JsonReport::~JsonReport()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool JsonReport::openFile(const QString &path, QString *error)
{
    // Like -o, the report may name a folder a fresh job has yet to make.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    // O_APPEND puts each write at the end even while other processes append to the same file. A
    // failed open leaves any file already open in place.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("cannot open the report '%1': %2")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return true;
}

std::optional<QByteArray> JsonReport::rawBytes(const QString &name) const
{
    const auto found = m_rawNames.constFind(name);
    if (found != m_rawNames.constEnd())
        return *found;
    // A name that LocalPath says carries raw bytes gives its encoding. Otherwise, a name the local
    // encoding cannot give back unchanged, or one that already holds U+FFFD, gives its encoded
    // bytes.
    if (LocalPath::hasRawBytes(name))
        return LocalPath::encode(name);
    const QByteArray encoded = QFile::encodeName(name);
    if (QFile::decodeName(encoded) != name || name.contains(QChar::ReplacementCharacter))
        return encoded;
    return std::nullopt;
}

QByteArray JsonReport::recordLine(const Record &record) const
{
    QJsonObject o;
    o.insert(QStringLiteral("input"), record.input);
    if (const auto raw = rawBytes(record.input))
        o.insert(QStringLiteral("input_b64"), QString::fromLatin1(raw->toBase64()));
    QJsonArray outputs;
    QJsonArray outputsRaw;
    bool anyRaw = false;
    for (const QString &output : record.outputs) {
        outputs.append(output);
        const auto raw = rawBytes(output);
        anyRaw = anyRaw || raw;
        // outputs_b64 is written only when some output needs it, but then it holds every output,
        // using LocalPath's encoding for the ones that round-trip, so its indexes match those of
        // outputs.
        outputsRaw.append(QString::fromLatin1(raw.value_or(LocalPath::encode(output)).toBase64()));
    }
    o.insert(QStringLiteral("outputs"), outputs);
    if (anyRaw)
        o.insert(QStringLiteral("outputs_b64"), outputsRaw);
    o.insert(QStringLiteral("status"), record.status);
    o.insert(QStringLiteral("reason"), text(record.reason));
    if (!record.failure.isEmpty())
        o.insert(QStringLiteral("failure"), record.failure);
    o.insert(QStringLiteral("source_seconds"), seconds(record.sourceSeconds));
    o.insert(QStringLiteral("output_seconds"), seconds(record.outputSeconds));
    o.insert(QStringLiteral("elapsed"), seconds(record.elapsed));
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray JsonReport::summaryLine(const Counts &counts, int exitCode)
{
    QJsonObject summary;
    summary.insert(QStringLiteral("converted"), counts.converted);
    summary.insert(QStringLiteral("skipped"), counts.skipped);
    summary.insert(QStringLiteral("failed"), counts.failed);
    summary.insert(QStringLiteral("stopped"), counts.stopped);
    summary.insert(QStringLiteral("not_started"), counts.notStarted);
    QJsonObject o;
    o.insert(QStringLiteral("summary"), summary);
    o.insert(QStringLiteral("exit_code"), exitCode);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

bool JsonReport::write(const QByteArray &line)
{
    // The exchange lets only the first failing write print, even across threads. Standard output
    // is still tried after the file fails.
    if (m_fd >= 0 && !writeAll(m_fd, line) && !m_fileFailed.exchange(true))
        std::fprintf(stderr, "free-quillstone: cannot write the report: %s\n", std::strerror(errno));
    if (!m_toStdout)
        return true;
    // Straight to the descriptor, past stdio's buffer: human lines go to
    // stderr meanwhile, and the JSON line must arrive whole.
    std::fflush(stdout);
    return writeAll(STDOUT_FILENO, line);
}
