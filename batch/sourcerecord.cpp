#include "batch/sourcerecord.h"

#include "batch/batchlog.h"
#include "engine/localpath.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SourceRecord {

namespace {

const QString Prefix = QStringLiteral("hmac:");
constexpr int KeyBytes = 32;
// 128 bits of the digest: no two inputs of one user meet by chance.
constexpr int DigestHexDigits = 32;

QByteArray readAll(int fd, qsizetype limit)
{
    QByteArray data;
    char buffer[256];
    while (data.size() < limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

// Written before the first record is made, on the thread that starts the
// run; read once, when the key is first needed.
std::atomic<bool> keyMayBeMade{true};

const QByteArray CommonKey = QByteArrayLiteral("free-quillstone source record key");

QByteArray readKey(const QByteArray &path)
{
    // A link is followed: hosts may share one key that way.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QByteArray key = readAll(fd, KeyBytes + 1);
    ::close(fd);
    return key.size() == KeyBytes ? key : QByteArray();
}

// Writes a new key beside `path` and moves it into place: another process
// making its own at the same moment either wins (its key is read back) or
// loses to this one, never a half-written file.
bool writeKey(const QByteArray &path, const QByteArray &key, bool replace)
{
    const QByteArray temporary = path + ".new." + QByteArray::number(::getpid());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    bool written = ::write(fd, key.constData(), size_t(key.size())) == ssize_t(key.size());
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written)
        written = replace ? ::rename(temporary.constData(), path.constData()) == 0
                          : ::link(temporary.constData(), path.constData()) == 0;
    ::unlink(temporary.constData());
    return written;
}

QByteArray loadKey()
{
    const QString folder = QFileInfo(keyPath()).absolutePath();
    const QByteArray path = LocalPath::encode(keyPath());
    QByteArray key = readKey(path);
    if (!key.isEmpty())
        return key;
    if (!keyMayBeMade)
        return CommonKey;
    QDir().mkpath(folder);
    key.resize(KeyBytes);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(key.data()), KeyBytes / 4);
    // A damaged key file is replaced; a missing one is made unless another
    // process made it first, whose key then counts.
    const bool damaged = LocalPath::exists(keyPath());
    if (writeKey(path, key, damaged))
        return key;
    const QByteArray theirs = readKey(path);
    if (!theirs.isEmpty())
        return theirs;
    // Without a place for the key (no home folder, a read-only one) the
    // records still name no path, and runs and hosts still agree on them,
    // only without the secret that keeps guessed paths from being checked.
    qCWarning(lcBatch) << "could not keep the key of the source records in" << keyPath() << "-"
                       << qt_error_string(errno) << "- using the common one";
    return CommonKey;
}

const QByteArray &key()
{
    static const QByteArray k = loadKey();
    return k;
}

QString digest(const QByteArray &path, qint64 size)
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, key());
    code.addData(path);
    code.addData("\0", 1);
    code.addData(QByteArray::number(size));
    return Prefix + QString::fromLatin1(code.result().toHex().left(DigestHexDigits));
}

// The bytes of a path an old record quoted as a terminal line shows it:
// "\\", "\n", "\t" and "\xHH" escapes undone.
QByteArray unquoted(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const char next = text.at(i + 1);
        if (next == '\\' || next == 'n' || next == 't') {
            out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else if (next == 'x' && i + 3 < text.size()) {
            bool ok = false;
            const int byte = text.mid(i + 2, 2).toInt(&ok, 16);
            if (!ok) {
                out += c;
                continue;
            }
            out += char(byte);
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void setKeyMayBeMade(bool may)
{
    keyMayBeMade = may;
}

QString keyPath()
{
    return settingsFolder() + QStringLiteral("/source.key");
}

QString of(const QString &input)
{
    return digest(LocalPath::encode(QFileInfo(input).absoluteFilePath()), LocalPath::size(input));
}

bool matches(const QString &recorded, const QString &record)
{
    if (recorded.isEmpty())
        return false;
    if (recorded == record)
        return true;
    if (recorded.startsWith(Prefix))
        return false;
    // An old record: "<path as a terminal shows it>|<size>". The path was
    // quoted only when it held control characters or bytes that are not
    // UTF-8, so both readings of a backslash are tried.
    const qsizetype bar = recorded.lastIndexOf(QLatin1Char('|'));
    if (bar <= 0)
        return false;
    bool ok = false;
    const qint64 size = recorded.mid(bar + 1).toLongLong(&ok);
    if (!ok)
        return false;
    const QString path = recorded.left(bar);
    if (digest(LocalPath::encode(path), size) == record)
        return true;
    return path.contains(QLatin1Char('\\')) && digest(unquoted(path.toUtf8()), size) == record;
}

QString storeFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules ignore relative paths.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/free-quillstone/sources");
}

namespace {

// One file per output, named by the keyed digest of the output's path, so
// that the store's file names say nothing either.
QByteArray storePath(const QString &output)
{
    const QString name = digest(LocalPath::encode(QFileInfo(output).absoluteFilePath()), 0).mid(Prefix.size());
    return LocalPath::encode(storeFolder() + QLatin1Char('/') + name);
}

} // namespace

bool store(const QString &output, const QString &record)
{
    QDir().mkpath(storeFolder());
    const QByteArray path = storePath(output);
    const QByteArray temporary = path + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const QByteArray text = record.toUtf8() + '\n' + QByteArray::number(LocalPath::size(output)) + '\n';
    bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

QString stored(const QString &output)
{
    const int fd = ::open(storePath(output).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    const QList<QByteArray> lines = readAll(fd, 1024).split('\n');
    ::close(fd);
    if (lines.size() < 2 || lines.at(1).toLongLong() != LocalPath::size(output))
        return {};
    return QString::fromUtf8(lines.at(0));
}

} // namespace SourceRecord
