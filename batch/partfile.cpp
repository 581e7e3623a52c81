#include "batch/partfile.h"

#include "batch/outputclaim.h"
#include "engine/localpath.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio> // renameat2
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NameMax = NAME_MAX;     // bytes in one path component
constexpr int PathMax = PATH_MAX - 1; // bytes in a whole path, without the terminator

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

Reason pathTooLong()
{
    return Reason(ReasonKind::PathTooLong);
}

Reason writeFailed(int err)
{
    return Reason(ReasonKind::OutputNotWritten, {errnoText(err)});
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Moves `from` to `to` only while `to` is free, in one step, so that two
// programs finishing at once never take the same name. 0 or an errno value.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP)
        return err;
    // Some FUSE and network file systems lack the flag; a hard link claims a
    // name just as atomically.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    const int linkErr = errno;
    if (linkErr != EPERM && linkErr != EOPNOTSUPP && linkErr != ENOSYS)
        return linkErr;
    // Without hard links either (some SMB shares), looking first is the best
    // left: only a name taken in the very same instant gets replaced.
    struct stat st = {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

const QRegularExpression &partNamePattern()
{
    static const QRegularExpression re(QStringLiteral("^\\..*\\.part-[A-Za-z0-9]{6}(\\.[^./]*)?$"));
    return re;
}

} // namespace

std::unique_ptr<PartFile> PartFile::create(const QString &target, Reason *error)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QString folder = folderOf(target);
    const QString name = slash < 0 ? target : target.mid(slash + 1);
    const QByteArray encodedTarget = LocalPath::encode(target);
    if (encodedTarget.size() > PathMax || LocalPath::encode(name).size() > NameMax) {
        // The output itself could never be made: say so instead of failing
        // later on a name nobody can see.
        if (error)
            *error = pathTooLong();
        return nullptr;
    }

    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    const auto partName = [&](const QString &tag) { return QStringLiteral(".%1.part-%2%3").arg(base, tag, ext); };
    const auto join = [&](const QString &n) {
        return folder.endsWith(QLatin1Char('/')) ? folder + n : folder + QLatin1Char('/') + n;
    };
    // A target near the limits still gets a temporary name: shorten the
    // borrowed part of the name, never the extension.
    const auto fits = [&] {
        const QString probe = partName(QStringLiteral("XXXXXX"));
        return LocalPath::encode(probe).size() <= NameMax && LocalPath::encode(join(probe)).size() <= PathMax;
    };
    while (!base.isEmpty() && !fits()) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    if (!fits()) {
        if (error)
            *error = pathTooLong();
        return nullptr;
    }

    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int lastErr = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        QString tag;
        for (int i = 0; i < 6; ++i)
            tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
        const QString part = join(partName(tag));
        // O_EXCL reserves the name; 0666 lets the umask give the usual permissions.
        const int fd = ::open(LocalPath::encode(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held for the file's whole life; the lock goes with the descriptor,
            // also when this program is killed. Another run cleaning up stale
            // files may have taken the name between open and lock: then the
            // name no longer leads to this file, so try another.
            struct stat mine = {}, named = {};
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &mine) == 0
                && ::stat(LocalPath::encode(part).constData(), &named) == 0 && mine.st_ino == named.st_ino
                && mine.st_dev == named.st_dev)
                return std::unique_ptr<PartFile>(new PartFile(part, fd));
            ::close(fd);
            continue;
        }
        lastErr = errno;
        if (lastErr != EEXIST)
            break;
    }
    if (error)
        *error = lastErr == ENAMETOOLONG ? pathTooLong()
                                         : Reason::text(QStringLiteral("%1: %2").arg(folder, errnoText(lastErr)));
    return nullptr;
}

PartFile::~PartFile()
{
    discard();
}

qint64 PartFile::size() const
{
    struct stat st = {};
    if (m_path.isEmpty() || ::stat(LocalPath::encode(m_path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_size);
}

PartFile::Commit PartFile::commit(const QString &target, CommitMode mode, Reason *error)
{
    const auto fail = [&](const Reason &why) {
        if (error)
            *error = why;
        discard();
        return Commit::Failed;
    };
    if (m_path.isEmpty()) {
        if (error)
            *error = Reason(ReasonKind::NoOutput);
        return Commit::Failed;
    }
    // The data first: a new name that reaches the disk before the data would
    // leave a short file in place of the old one after a crash.
    if (!m_synced) {
        if (::fsync(m_fd) != 0)
            return fail(writeFailed(errno));
        m_synced = true;
    }
    const QByteArray from = LocalPath::encode(m_path);
    const QByteArray to = LocalPath::encode(target);
    const int err = mode == CommitMode::Replace ? (::rename(from.constData(), to.constData()) == 0 ? 0 : errno)
                                                : renameNoReplace(from, to);
    if (err == EEXIST && mode == CommitMode::NoReplace) {
        if (error)
            *error = Reason::text(QStringLiteral("%1: %2").arg(target, errnoText(err)));
        return Commit::NameTaken;
    }
    // A folder in the way reads better in the output's terms than "Is a directory".
    if (err == EISDIR || (err != 0 && QFileInfo(target).isDir()))
        return fail(Reason(ReasonKind::OutputNameIsFolder));
    if (err != 0)
        return fail(Reason::text(QStringLiteral("%1: %2").arg(target, errnoText(err))));
    m_path.clear();
    release();
    if (const int syncErr = LocalPath::syncFolder(folderOf(target))) {
        // A name that may not survive a crash is not a finished output. A
        // replaced file cannot come back, but a new name can go again.
        if (mode == CommitMode::NoReplace)
            ::unlink(to.constData());
        if (error)
            *error = writeFailed(syncErr);
        return Commit::Failed;
    }
    return Commit::Done;
}

bool PartFile::commitTo(const QString &target, Reason *error)
{
    return commit(target, CommitMode::Replace, error) == Commit::Done;
}

void PartFile::discard()
{
    if (!m_path.isEmpty())
        ::unlink(LocalPath::encode(m_path).constData());
    m_path.clear();
    release();
}

void PartFile::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool PartFile::isPartFileName(const QString &fileName)
{
    return partNamePattern().match(fileName).hasMatch();
}

int PartFile::removeStale(const QString &folder)
{
    // A video's claim left by a killed run goes the same way.
    const QStringList names =
        QDir(folder).entryList(QStringList{QStringLiteral(".*.part-*"), QStringLiteral(".claim-*")},
                               QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : names) {
        if (!isPartFileName(name) && !VideoClaim::isClaimFileName(name))
            continue;
        const QByteArray path = LocalPath::encode(QDir(folder).filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Nobody holds it: its writer is gone. Unlinking under our own lock
        // keeps a writer that starts this moment from losing its file.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat st = {};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
                ++removed;
        }
        ::close(fd);
    }
    return removed;
}
