#include "batch/outputclaim.h"

#include "batch/partfile.h"
#include "engine/localpath.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

VideoClaim::Result VideoClaim::take(const QString &folder, const QString &source, const QString &output,
                                    std::unique_ptr<VideoClaim> *claim)
{
    // Named by a digest: the video's path and its output's name may each be
    // as long as a name can be.
    const QByteArray digest =
        QCryptographicHash::hash((source + QLatin1Char('\n') + output).toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString path = (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
                         + QLatin1String(ClaimPrefix) + QString::fromLatin1(digest.left(DigestDigits));
    const QByteArray bytes = LocalPath::encode(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int fd = ::open(bytes.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0)
            return Result::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            return err == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
        }
        // Its last holder removes the file as it lets go: a lock on a file
        // no longer under that name claims nothing, so try the name again.
        struct stat mine = {}, named = {};
        if (::fstat(fd, &mine) == 0 && ::stat(bytes.constData(), &named) == 0 && mine.st_ino == named.st_ino
            && mine.st_dev == named.st_dev) {
            claim->reset(new VideoClaim(path, fd));
            return Result::Taken;
        }
        ::close(fd);
    }
    return Result::Unavailable;
}

VideoClaim::~VideoClaim()
{
    // Removed while still locked, so whoever opened it meanwhile finds it
    // held and whoever comes later makes a new one.
    ::unlink(LocalPath::encode(m_path).constData());
    ::close(m_fd);
}

namespace OutputClaim {

Outcome commit(PartFile &part, QString &target, IfTaken ifTaken, const std::function<QString()> &nextName,
               Reason *error)
{
    if (ifTaken == IfTaken::Replace)
        return part.commitTo(target, error) ? Outcome::Done : Outcome::Failed;
    // Another program can take each new name just as it is tried: bounded,
    // so a folder that fills this fast cannot keep the batch here.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        switch (part.commit(target, PartFile::CommitMode::NoReplace, error)) {
        case PartFile::Commit::Done:
            if (error)
                *error = Reason(); // what an earlier name said no longer holds
            return Outcome::Done;
        case PartFile::Commit::Failed: return Outcome::Failed;
        case PartFile::Commit::NameTaken: break;
        }
        if (ifTaken == IfTaken::Skip) {
            part.discard();
            return Outcome::Skipped;
        }
        target = nextName();
        if (target.isEmpty()) {
            part.discard();
            return Outcome::Skipped;
        }
    }
    part.discard();
    return Outcome::Failed;
}

bool makeFolders(const QString &root, const QString &folder, QStringList *created, Reason *error)
{
    QStringList made;
    const auto fail = [&](const Reason &why) {
        removeEmptyFolders(made);
        if (error)
            *error = why;
        return false;
    };
    const QString top = LocalPath::canonical(root);
    if (top.isEmpty())
        return fail(Reason(ReasonKind::OutputFolderMissing));
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (folder != root && !folder.startsWith(prefix))
        return fail(Reason(ReasonKind::OutsideOutputFolder));
    const auto outside = [](const QString &folder) { return Reason(ReasonKind::FolderLeadsOutside, {folder}); };
    QString current = root;
    for (const QString &part : folder.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return fail(outside(folder));
        current = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        const QByteArray bytes = LocalPath::encode(current);
        if (::mkdir(bytes.constData(), 0777) == 0)
            made << current;
        else if (errno != EEXIST)
            return fail(Reason(ReasonKind::FolderNotCreated, {current, QString::fromLocal8Bit(std::strerror(errno))}));
        // Each level is checked before anything goes below it: a link to
        // elsewhere is never followed.
        const QString resolved = LocalPath::canonical(current);
        struct stat st = {};
        if (resolved.isEmpty() || !resolved.startsWith(top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/')))
            return fail(outside(current));
        if (::stat(bytes.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return fail(Reason(ReasonKind::NotAFolder, {current}));
    }
    if (created)
        *created << made;
    return true;
}

void removeEmptyFolders(const QStringList &created)
{
    for (qsizetype i = created.size() - 1; i >= 0; --i)
        ::rmdir(LocalPath::encode(created.at(i)).constData()); // fails, as it should, when not empty
}

} // namespace OutputClaim
