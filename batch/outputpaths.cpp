/*
 * Builds output paths from input paths by string work alone: the helpers split a path at its last
 * '/' into folder and file name, join the two again, and swap or tag the file name's extension,
 * and the public functions combine them. Nothing here reads the disk, so a result says nothing
 * about whether that file or folder exists.
 */
#include "batch/outputpaths.h"

#include <QStringList>

namespace OutputPaths {

namespace {

QString fileNameOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A bare name lies in the current folder: "clip.mkv" gives ".", "/clip.mkv" gives "/" and
    // "/a/clip.mkv" gives "/a".
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString withoutTrailingSlash(QString folder)
{
    // The size check keeps a root of "/" intact, while "/out//" becomes "/out".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString join(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString replaceExtension(const QString &name, const QString &extension)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no dot gets the extension added rather than swapped: "clip" becomes "clip.mp3".
    return (dot < 0 ? name : name.left(dot)) + extension;
}

// "clip.mp3" -> "clip<tag>.mp3"
QString tagged(const QString &path, const QString &tag)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts the name rather than an extension, so ".clip" with " (2)" becomes
    // ".clip (2)".
    const QString base = dot <= 0 ? name : name.left(dot);
    const QString ext = dot <= 0 ? QString() : name.mid(dot);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash, left(0) is empty and only the tagged name is returned; "/a/clip.mp3" with "
    // (2)" gives "/a/clip (2).mp3".
    return path.left(slash + 1) + base + tag + ext;
}

} // namespace

QString folderFor(const QString &input, const QString &outputFolder, bool sameFolder)
{
    return sameFolder ? folderOf(input) : withoutTrailingSlash(outputFolder);
}

QString pathFor(const QString &input, const QString &outputFolder, bool sameFolder, const QString &extension)
{
    const QString folder = folderFor(input, outputFolder, sameFolder);
    return join(folder, replaceExtension(fileNameOf(input), extension));
}

std::optional<QString> relativeFolder(const QString &input, const QString &root)
{
    // The added slash keeps root "/in" from matching "/inner/x.mkv".
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    // An empty root is refused on its own, since its prefix "/" would otherwise match every
    // absolute path.
    if (root.isEmpty() || !input.startsWith(prefix))
        return std::nullopt;
    const QString inner = input.mid(prefix.size());
    const qsizetype slash = inner.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : inner.left(slash);
    if (folder.isEmpty())
        return folder;
    // Root "/in" and input "/in/a/b/c.mkv" give "a/b"; "/in/a//c.mkv" has an empty part and gives
    // no value.
    for (const QString &part : folder.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    return folder;
}

QString below(const QString &folder, const QString &relative)
{
    return relative.isEmpty() ? folder : join(folder, relative);
}

QString numbered(const QString &path, int n)
{
    return tagged(path, QStringLiteral(" (%1)").arg(n));
}

QString incomplete(const QString &path)
{
    return tagged(path, QStringLiteral(" (incomplete)"));
}

QStringList trackSuffixes(const QStringList &languages)
{
    QStringList suffixes;
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString &language = languages.at(i);
        // Languages ["eng","eng","fra",""] give ".track1", ".track2", ".fra", ".track4": a shared
        // or unknown language falls back to the track's position.
        const bool own = !language.isEmpty() && languages.count(language) == 1;
        suffixes << (own ? QLatin1Char('.') + language : QStringLiteral(".track%1").arg(i + 1));
    }
    return suffixes;
}

} // namespace OutputPaths
