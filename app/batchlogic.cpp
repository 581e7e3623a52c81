/*
 * Batch helpers that need no window. Output paths are worked out as plain strings split at the
 * last '/', without touching the disk. Progress positions are rounded, and an overwrite decision
 * is made before and after the user's answer. Temporary outputs are handled with POSIX calls:
 * createPartFile reserves a unique name beside the target, commitPartFile renames it over the
 * target, and discardPartFile unlinks it.
 */
#include "app/batchlogic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Batch {

namespace {

QString fileNameOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString folderOf(const QString &path)
{
    // A path without '/' lies in ".", and one whose only '/' leads lies in "/".
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString withoutTrailingSlash(QString folder)
{
    // Example: "out//" becomes "out"; "/" stays "/" because the size must exceed 1.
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
    // Only the last dot counts: "a.part1.avi" with ".mp3" gives "a.part1.mp3", and a name without
    // a dot just gets the extension appended.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + extension;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

QString outputFolderFor(const QString &input, const QString &outputFolder, bool sameFolder)
{
    return sameFolder ? folderOf(input) : withoutTrailingSlash(outputFolder);
}

QString outputPathFor(const QString &input, const QString &outputFolder, bool sameFolder,
                      const QString &extension)
{
    const QString folder = outputFolderFor(input, outputFolder, sameFolder);
    return join(folder, replaceExtension(fileNameOf(input), extension));
}

int progressPosition(int jobPercent, double itemWeight, double accumulated)
{
    // Example: percent 50, weight 0.25, accumulated 25 gives 37.5; 37 is odd, so the result is 38.
    // A value of 36.5 stays at 36.
    const double cur = std::clamp(jobPercent, 0, 100);
    const double value = cur * itemWeight + accumulated;
    // Ties to even, whatever rounding mode the process runs in.
    double whole = std::floor(value);
    const double frac = value - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The final clamp keeps a large accumulated value or weight inside the bar's 0..100 range.
    return std::clamp(static_cast<int>(whole), 0, 100);
}

OverwriteStep overwriteStep(bool outputExists, bool askOverwrite, bool applyToAll,
                            int dialogoption)
{
    // With no existing output, or with questions turned off, the remembered answer plays no part.
    if (!outputExists || !askOverwrite)
        return OverwriteStep::Proceed;
    if (applyToAll) {
        switch (dialogoption) {
        case doOverwrite: return OverwriteStep::Proceed;
        case doSkip: return OverwriteStep::Skip;
        case doNewName: return OverwriteStep::AskNewName;
        default: break; // ticked but never answered: ask
        }
    }
    return OverwriteStep::AskQuestion;
}

OverwriteStep stepForAnswer(int answer)
{
    switch (answer) {
    case oaYes: return OverwriteStep::Proceed;
    case oaNo: return OverwriteStep::Skip;
    case oaNewName: return OverwriteStep::AskNewName;
    default: return OverwriteStep::Skip; // dismissed: never replace without a yes
    }
}

int dialogOptionForAnswer(int answer, int previous)
{
    switch (answer) {
    case oaYes: return doOverwrite;
    case oaNo: return doSkip;
    case oaNewName: return doNewName;
    // A dismissed dialog leaves the remembered option unchanged.
    default: return previous;
    }
}

QString createPartFile(const QString &target, QString *error)
{
    const QString folder = folderOf(target);
    const QString name = fileNameOf(target);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    // A target whose name is near the file system's limit must still get a
    // temporary name: shorten the borrowed part, never the extension.
    const auto partName = [&](const QString &tag) {
        return QStringLiteral(".%1.part-%2%3").arg(base, tag, ext);
    };
    // The six-letter placeholder has the same length as a real tag, so shortening until it fits
    // 255 encoded bytes also makes every real name fit.
    while (!base.isEmpty() && QFile::encodeName(partName(QStringLiteral("XXXXXX"))).size() > 255) {
        base.chop(1);
        // Chopping can leave half of a surrogate pair; the lone high surrogate is dropped as well,
        // so no broken character gets encoded.
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }

    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int lastErr = 0;
    // Up to 64 random tags are tried. Only a name clash (EEXIST) is retried; any other error, such
    // as a folder that cannot be written, stops at once.
    for (int attempt = 0; attempt < 64; ++attempt) {
        QString tag;
        for (int i = 0; i < 6; ++i)
            tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
        const QString part = join(folder, partName(tag));
        // O_EXCL reserves the name; 0666 lets the umask give the usual permissions.
        const int fd = ::open(QFile::encodeName(part).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return part;
        }
        lastErr = errno;
        if (lastErr != EEXIST)
            break;
    }
    if (error)
        *error = QStringLiteral("%1: %2").arg(folder, errnoText(lastErr));
    return {};
}

bool commitPartFile(const QString &partFile, const QString &target, QString *error)
{
    // The part file lies in the target's folder, so rename stays within one file system and
    // replaces an existing target in a single step.
    if (::rename(QFile::encodeName(partFile).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(target, errnoText(errno));
    // After a failed commit the temporary file is already removed, so the caller has nothing left
    // to discard.
    discardPartFile(partFile);
    return false;
}

void discardPartFile(const QString &partFile)
{
    // An empty path means no file is held, which lets a PartFileHolder that was never filled, or
    // was released, destruct without touching the disk.
    if (!partFile.isEmpty())
        ::unlink(QFile::encodeName(partFile).constData());
}

bool sameExistingFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a missing file, so a missing path never matches, not even
    // itself.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace Batch
