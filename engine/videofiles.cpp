/*
 * Decides which paths count as videos by their extension and builds the file dialog's filter from
 * the same lists. The classic list and the merged list (the classic one, then each newer entry it
 * lacks) are function statics built once. extensionDot finds the dot that belongs to the file-name
 * part, and both isVideoFile and stripExtension rely on it.
 */
#include "videofiles.h"

#include "engine/localpath.h"

#include <QCoreApplication>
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
    // A dot before the last slash belongs to a folder: in "a.b/c" the dot is at 1 and the slash at
    // 3, so the result is -1. With no slash, slash is -1 and any dot counts.
    return dot > slash ? dot : -1;
}

// Containers FFmpeg reads that the classic set leaves out.
const QStringList &newerVideoExtensions()
{
    static const QStringList list{QStringLiteral(".mp4"), QStringLiteral(".m4v"), QStringLiteral(".webm"),
                                  QStringLiteral(".ts"),  QStringLiteral(".mts"), QStringLiteral(".m2ts"),
                                  QStringLiteral(".flv"), QStringLiteral(".f4v"), QStringLiteral(".ogv"),
                                  QStringLiteral(".3gp"), QStringLiteral(".3g2"), QStringLiteral(".vob"),
                                  QStringLiteral(".mxf"), QStringLiteral(".mpv"), QStringLiteral(".dv"),
                                  QStringLiteral(".rm"),  QStringLiteral(".rmvb")};
    return list;
}

} // namespace

const QStringList &videoExtensions(bool allFormats)
{
    static const QStringList classic{QStringLiteral(".avi"), QStringLiteral(".div"),  QStringLiteral(".divx"),
                                     QStringLiteral(".mpg"), QStringLiteral(".mpeg"), QStringLiteral(".m4v"),
                                     QStringLiteral(".wmv"), QStringLiteral(".asf"),  QStringLiteral(".mkv"),
                                     QStringLiteral(".mov")};
    static const QStringList all = [] {
        QStringList list = classic;
        for (const QString &ext : newerVideoExtensions())
            if (!list.contains(ext))
                list << ext;
        return list;
    }();
    return allFormats ? all : classic;
}

bool isVideoFile(const QString &path, bool allFormats)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return false;
    // Only the extension is lower-cased, so "Clip.MKV" matches ".mkv". A bare ".mkv" matches too,
    // because its dot sits at 0.
    return videoExtensions(allFormats).contains(path.mid(dot).toLower());
}

QString videoFileDialogFilter(bool allFormats)
{
    if (!allFormats)
        return QStringLiteral("Video Files (*.avi *.div *.divx *.mpg *.mpeg *.m4v *.wmv *.asf *.mkv *.mov);;"
                              "AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;"
                              "Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov)");
    auto patterns = [](const QStringList &extensions) {
        QStringList globs;
        for (const QString &ext : extensions)
            globs << QLatin1Char('*') + ext;
        return globs.join(QLatin1Char(' '));
    };
    // Only newer entries missing from the classic set go into the last group, so .m4v stays in the
    // MPEG group alone.
    QStringList newer;
    for (const QString &ext : newerVideoExtensions())
        if (!videoExtensions(false).contains(ext))
            newer << ext;
    // %1 takes every extension of the merged list and %2 only the newer ones. The family groups in
    // between stay the classic ones.
    return QCoreApplication::translate(
               "VideoFiles", "Video Files (%1);;"
                             "AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;"
                             "Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;"
                             "Other Video Files (%2)")
        .arg(patterns(videoExtensions(true)), patterns(newer));
}

qint64 fileSizeOf(const QString &path)
{
    if (path.isEmpty())
        return -1;
    struct stat st = {};
    // stat follows symbolic links, so a link reports its target's size, and a missing file or a
    // broken link gives -1.
    if (::stat(LocalPath::encode(path).constData(), &st) != 0)
        return -1;
    if (S_ISDIR(st.st_mode))
        return 0;
    return static_cast<qint64>(st.st_size);
}

QString stripExtension(const QString &fileName)
{
    const qsizetype dot = extensionDot(fileName);
    // "a.b/c" has no extension dot and comes back whole, while "song.tar.gz" loses only ".gz".
    return dot < 0 ? fileName : fileName.left(dot);
}
