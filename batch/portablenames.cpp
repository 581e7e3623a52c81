/*
 * Decides whether output names need changing for file systems that refuse some characters, and
 * changes them. neededIn climbs from the folder to its nearest existing ancestor and passes that
 * file system's statfs type to refusedOn. name and relativePath do the rewriting, replacing
 * refused characters and trimming the end of each name.
 */
#include "batch/portablenames.h"

#include "engine/localpath.h"

#include <QFileInfo>
#include <QStringList>

#include <sys/vfs.h>

namespace PortableNames {

namespace {

// The statfs() types (linux/magic.h and the SMB client's own).
constexpr unsigned long MsdosMagic = 0x4d44;
constexpr unsigned long ExfatMagic = 0x2011BAB0;
constexpr unsigned long SmbMagic = 0x517B;
constexpr unsigned long CifsMagic = 0xFF534D42;
constexpr unsigned long Smb2Magic = 0xFE534D42;

bool refused(QChar c)
{
    static const QString characters = QStringLiteral(":\"<>?*|\\");
    // Control characters below 0x20 and DEL are refused as well as the listed ones.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || characters.contains(c);
}

} // namespace

bool refusedOn(unsigned long fileSystemType)
{
    switch (fileSystemType) {
    case MsdosMagic:
    case ExfatMagic:
    case SmbMagic:
    case CifsMagic:
    case Smb2Magic: return true;
    default: return false;
    }
}

bool neededIn(const QString &folder)
{
    QString at = QFileInfo(folder).absoluteFilePath();
    // statfs fails on a folder not made yet, so the loop tries each parent in turn: for a missing
    // "/m/new/sub" it tries "/m/new", then "/m".
    for (;;) {
        struct statfs facts = {};
        if (::statfs(LocalPath::encode(at).constData(), &facts) == 0)
            return refusedOn((unsigned long)(facts.f_type));
        const QString parent = QFileInfo(at).path();
        // At the root the parent is the path itself; a file system never found counts as taking
        // every name.
        if (parent == at || parent.isEmpty())
            return false;
        at = parent;
    }
}

QString name(const QString &name)
{
    QString out = name;
    for (QChar &c : out)
        if (refused(c))
            c = QLatin1Char('_');
    // Only the end is trimmed: "a?b. ." becomes "a_b", while inner dots and blanks stay.
    qsizetype end = out.size();
    while (end > 0 && (out.at(end - 1) == QLatin1Char('.') || out.at(end - 1) == QLatin1Char(' ')))
        --end;
    out.truncate(end);
    // A name of dots alone ("..") would be gone: one character stays in its
    // place rather than an empty name.
    return out.isEmpty() && !name.isEmpty() ? QStringLiteral("_") : out;
}

QString relativePath(const QString &relative)
{
    QStringList parts = relative.split(QLatin1Char('/'));
    for (QString &part : parts)
        if (!part.isEmpty())
            part = name(part);
    return parts.join(QLatin1Char('/'));
}

} // namespace PortableNames
