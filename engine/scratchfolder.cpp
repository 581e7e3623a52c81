#include "scratchfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QRegularExpression &scratchNamePattern()
{
    static const QRegularExpression re(QStringLiteral("^free-quillstone-[A-Za-z0-9]{6}$"));
    return re;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

} // namespace

void ScratchFolder::removeStaleOnce()
{
    static std::once_flag cleaned;
    std::call_once(cleaned, [] { removeStale(QDir::tempPath()); });
}

ScratchFolder::ScratchFolder()
{
    removeStaleOnce();

    const QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/free-quillstone-XXXXXX"));
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray path = pattern;
        if (!::mkdtemp(path.data())) {
            m_error = Reason::text(
                QStringLiteral("%1: %2").arg(QDir::tempPath(), QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        // Another run cleaning up may take the new folder for a stale one
        // before it is locked: then the name no longer leads to a folder we
        // hold, so make another.
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat mine = {}, named = {};
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &mine) == 0
            && ::stat(path.constData(), &named) == 0 && sameFile(mine, named)) {
            m_fd = fd;
            m_path = QFile::decodeName(path);
            return;
        }
        if (fd >= 0)
            ::close(fd);
    }
    m_error = Reason(ReasonKind::NoScratchFolder, {QDir::tempPath()});
}

ScratchFolder::~ScratchFolder()
{
    if (m_fd < 0)
        return;
    // Removed under the lock, so that no clean-up meanwhile takes it for stale.
    QDir(m_path).removeRecursively();
    ::close(m_fd);
}

int ScratchFolder::removeStale(const QString &parent)
{
    const QStringList names =
        QDir(parent).entryList({QStringLiteral("free-quillstone-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        if (!scratchNamePattern().match(name).hasMatch())
            continue;
        const QString path = QDir(parent).filePath(name);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Nobody holds it: its program is gone. Only this user's folders: a
        // run as root must not empty another user's.
        struct stat st = {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()
            && QDir(path).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

QString ScratchFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    if (!isValid())
        return {};
    QFile file(m_path + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return {};
    return file.fileName();
}
