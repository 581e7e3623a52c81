#include "batch/outputplan.h"

#include "batch/outputpaths.h"
#include "engine/localpath.h"
#include "engine/terminaltext.h"
#include "media/mediareader.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The key our tag has where the format keeps any key.
constexpr char SourceKey[] = "QUILLSTONE_SOURCE";
// WAV's INFO chunk keeps only its own keys: the value goes, marked, into
// the rarely used subject.
constexpr char WavKey[] = "ISBJ";
const QString WavPrefix = QStringLiteral("QUILLSTONE_SOURCE=");

enum class Keeps { AnyKey, WavInfo, Nothing };

Keeps keepsOf(const QString &output)
{
    const QString ext = QFileInfo(output).suffix().toLower();
    if (ext == QLatin1String("wav"))
        return Keeps::WavInfo;
    // The MP4 muxer writes keys of its own only as QuickTime "mdta" entries,
    // and then every tag, the title too, in a form most players ignore;
    // raw AC-3 holds no tags at all.
    if (ext == QLatin1String("m4a") || ext == QLatin1String("mp4") || ext == QLatin1String("ac3")
        || ext == QLatin1String("eac3"))
        return Keeps::Nothing;
    return Keeps::AnyKey;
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
                if (!placed.contains(i) && group[i].source == source && !m_owners.contains(name)) {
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
    // Quoted as a terminal line shows it: a tag holds text, and one line.
    return quotedForTerminal(QFileInfo(input).absoluteFilePath()) + QLatin1Char('|')
           + QString::number(LocalPath::size(input));
}

OutputPlan::Tag OutputPlan::sourceTag(const QString &output, const QString &source)
{
    switch (keepsOf(output)) {
    case Keeps::AnyKey: return {QString::fromLatin1(SourceKey), source};
    case Keeps::WavInfo: return {QString::fromLatin1(WavKey), WavPrefix + source};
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
    if (keepsOf(output) != Keeps::Nothing)
        return true;
    // Through the bytes of the name: Qt's own file classes would change it.
    const int fd =
        ::open(LocalPath::encode(sidecarPath(output)).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const QByteArray text = source.toUtf8() + '\n';
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    return ::close(fd) == 0 && written;
}

QString OutputPlan::recordedSource(const QString &output)
{
    switch (keepsOf(output)) {
    case Keeps::AnyKey: return MediaReader::readTag(output, SourceKey).value;
    case Keeps::WavInfo: {
        const QString value = MediaReader::readTag(output, WavKey).value;
        return value.startsWith(WavPrefix) ? value.mid(WavPrefix.size()) : QString();
    }
    case Keeps::Nothing: break;
    }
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
