/*
 * Builds output file paths with string work on '/' separators only: pathFor takes the input's file
 * name, swaps its extension, and joins it to either the input's own folder or the chosen output
 * folder, while numbered makes the "name (n).ext" alternatives tried when a name is taken.
 */
#include "app/outputpaths.h"

namespace OutputPaths {

namespace {

QString fileNameOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// A bare name yields "." and a root-level path "/", so the caller never gets an empty folder.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString withoutTrailingSlash(QString folder)
{
    // The size check keeps a lone "/" as the root.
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
    // Only the last dot counts, and a name without one gets the extension appended.
    return (dot < 0 ? name : name.left(dot)) + extension;
}

} // namespace

QString folderFor(const QString &input, const QString &outputFolder, bool sameFolder)
{
    return sameFolder ? folderOf(input) : withoutTrailingSlash(outputFolder);
}

QString pathFor(const QString &input, const QString &outputFolder, bool sameFolder,
                const QString &extension)
{
    const QString folder = folderFor(input, outputFolder, sameFolder);
    // For example, "/in/a.b.avi" with "/out/" and ".mp4" becomes "/out/a.b.mp4".
    return join(folder, replaceExtension(fileNameOf(input), extension));
}

QString numbered(const QString &path, int n)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot is not an extension, so ".mp4" with n 2 gives ".mp4 (2)", while
    // "/out/clip.mp4" gives "/out/clip (2).mp4".
    const QString base = dot <= 0 ? name : name.left(dot);
    const QString ext = dot <= 0 ? QString() : name.mid(dot);
    const QString numberedName = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(ext);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? numberedName : path.left(slash + 1) + numberedName;
}

} // namespace OutputPaths
