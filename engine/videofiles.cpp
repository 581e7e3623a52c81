#include "videofiles.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Index of the extension's dot in the file-name part, or -1.
qsizetype extensionDot(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return -1;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? dot : -1;
}

} // namespace

const QStringList &videoExtensions()
{
    static const QStringList list{
        QStringLiteral(".avi"), QStringLiteral(".div"), QStringLiteral(".divx"),
        QStringLiteral(".mpg"), QStringLiteral(".mpeg"), QStringLiteral(".m4v"),
        QStringLiteral(".wmv"), QStringLiteral(".asf"), QStringLiteral(".mkv"),
        QStringLiteral(".mov")};
    return list;
}

bool isVideoFile(const QString &path)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return false;
    return videoExtensions().contains(path.mid(dot).toLower());
}

qint64 fileSizeOf(const QString &path)
{
    if (path.isEmpty())
        return -1;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    if (S_ISDIR(st.st_mode))
        return 0;
    return static_cast<qint64>(st.st_size);
}

QString stripExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? fileName : fileName.left(dot);
}
