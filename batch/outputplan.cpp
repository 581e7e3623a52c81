#include "batch/outputplan.h"

#include "batch/batchlog.h"
#include "batch/outputpaths.h"
#include "batch/sourcerecord.h"
#include "engine/localpath.h"
#include "media/mediareader.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The key our tag has where the format keeps any key.
constexpr char SourceKey[] = "QUILLSTONE_SOURCE";
// WAV's INFO chunk keeps only its own keys: the value goes, marked, into
// the rarely used subject. The MP4 muxer writes keys of its own only as
// QuickTime "mdta" entries, and then every tag, the title too, in a form
// most players ignore: there it goes, marked, into the keywords that music
// players leave alone.
constexpr char WavKey[] = "ISBJ";
constexpr char Mp4Key[] = "keywords";
const QString MarkPrefix = QStringLiteral("QUILLSTONE_SOURCE=");

// Raw AC-3 holds no tags at all: its record is kept in the user's state
// folder (SourceRecord::store).
enum class Keeps { AnyKey, WavInfo, Mp4Keywords, Nothing };

Keeps keepsOf(const QString &output)
{
    const QString ext = QFileInfo(output).suffix().toLower();
    if (ext == QLatin1String("wav"))
        return Keeps::WavInfo;
    if (ext == QLatin1String("m4a") || ext == QLatin1String("mp4"))
        return Keeps::Mp4Keywords;
    if (ext == QLatin1String("ac3") || ext == QLatin1String("eac3"))
        return Keeps::Nothing;
    return Keeps::AnyKey;
}

// What a marked tag holds, or empty when it is not ours.
QString marked(const QString &value)
{
    return value.startsWith(MarkPrefix) ? value.mid(MarkPrefix.size()) : QString();
}

} // namespace

void OutputPlan::clear()
{
    m_names.clear();
    m_owners.clear();
}

void OutputPlan::assign(const QList<Item> &items, const RecordedSource &recorded)
{
    clear();
    // Groups by target, in the order of their targets, so that the numbers
    // one group takes never depend on the list's order.
    QMap<QString, QList<Item>> groups;
    for (const Item &item : items)
        groups[item.target].append(item);
    const auto byPath = [](const Item &a, const Item &b) {
        return LocalPath::encode(a.input) < LocalPath::encode(b.input);
    };
    const auto familyName = [](const QString &target, int n) {
        return n == 1 ? target : OutputPaths::numbered(target, n);
    };
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QList<Item> &group = it.value();
        std::stable_sort(group.begin(), group.end(), byPath);

        // An input whose output an earlier run made under one of these names
        // keeps that name, whichever number it has: a rerun finds it again
        // even when the inputs changed in between.
        QHash<QString, int> ownedBy; // name -> index in the group
        QSet<int> placed;
        int misses = 0;
        // A lone input has a choice only when numbered outputs exist: most
        // rows then cost one look at the disk, not a read of their output.
        const bool lone = group.size() == 1 && recorded(familyName(it.key(), 2)).isEmpty();
        for (int n = 1; !lone && n <= 1000 && misses <= group.size(); ++n) {
            const QString name = familyName(it.key(), n);
            const QString source = recorded(name);
            if (source.isEmpty()) {
                ++misses;
                continue;
            }
            misses = 0;
            for (int i = 0; i < group.size(); ++i) {
                if (!placed.contains(i) && sameSource(source, group[i].source) && !m_owners.contains(name)) {
                    placed.insert(i);
                    ownedBy.insert(name, i);
                    m_names.insert(group[i].row, name);
                    m_owners.insert(name, group[i].row);
                    break;
                }
            }
        }
        // The others take the first names left, in the order of their paths;
        // a number never lands on another input's own name ("clip (2).mkv").
        int n = 1;
        for (int i = 0; i < group.size(); ++i) {
            if (placed.contains(i))
                continue;
            QString name = familyName(it.key(), n++);
            while (ownedBy.contains(name) || m_owners.contains(name) || (n > 2 && groups.contains(name)))
                name = familyName(it.key(), n++);
            m_names.insert(group[i].row, name);
            m_owners.insert(name, group[i].row);
        }
    }
}

bool OutputPlan::takenByOther(const QString &path, int row) const
{
    const auto it = m_owners.constFind(path);
    return it != m_owners.constEnd() && *it != row;
}

QString OutputPlan::recordedAt(const QString &path)
{
    return LocalPath::exists(path) ? recordedSource(path) : QString();
}

QString OutputPlan::sourceOf(const QString &input)
{
    return SourceRecord::of(input);
}

bool OutputPlan::sameSource(const QString &recorded, const QString &source)
{
    return SourceRecord::matches(recorded, source);
}

OutputPlan::Tag OutputPlan::sourceTag(const QString &output, const QString &source)
{
    switch (keepsOf(output)) {
    case Keeps::AnyKey: return {QString::fromLatin1(SourceKey), source};
    case Keeps::WavInfo: return {QString::fromLatin1(WavKey), MarkPrefix + source};
    case Keeps::Mp4Keywords: return {QString::fromLatin1(Mp4Key), MarkPrefix + source};
    case Keeps::Nothing: break;
    }
    return {};
}

QString OutputPlan::sidecarPath(const QString &output)
{
    const QFileInfo info(output);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".source");
}

bool OutputPlan::recordSource(const QString &output, const QString &source)
{
    const Keeps keeps = keepsOf(output);
    if (keeps == Keeps::AnyKey || keeps == Keeps::WavInfo)
        return true;
    // The hidden file an earlier version kept beside such an output goes: it
    // named the input's folder, and the record is now kept elsewhere.
    const QByteArray sidecar = LocalPath::encode(sidecarPath(output));
    if (::unlink(sidecar.constData()) != 0 && errno != ENOENT)
        qCInfo(lcBatch) << "could not remove" << sidecarPath(output) << "-" << qt_error_string(errno);
    return keeps == Keeps::Nothing ? SourceRecord::store(output, source) : true;
}

QString OutputPlan::recordedSource(const QString &output)
{
    QString recorded;
    switch (keepsOf(output)) {
    case Keeps::AnyKey: return MediaReader::readTag(output, SourceKey).value;
    case Keeps::WavInfo: return marked(MediaReader::readTag(output, WavKey).value);
    case Keeps::Mp4Keywords: recorded = marked(MediaReader::readTag(output, Mp4Key).value); break;
    case Keeps::Nothing: recorded = SourceRecord::stored(output); break;
    }
    if (!recorded.isEmpty())
        return recorded;
    // Earlier versions kept these formats' records in a hidden file beside
    // the output.
    const int fd = ::open(LocalPath::encode(sidecarPath(output)).constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    QByteArray line = file.readLine(64 * 1024);
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}
