/*
 * Watches folder trees with Linux inotify and turns its events into signals: fileEvent for files
 * found or changed, fileGone, rootLost, rootBack and rootRepointed for the roots, and overflowed.
 * start must run first: it opens the inotify descriptor, connects a socket notifier to readEvents
 * and adds each existing root with addTree, which watches a folder and then walks it, recursing
 * when recursive. m_folders maps watch descriptors to folder paths and is shared by addTree,
 * removeTree and readEvents. Roots that vanish are polled by one timer until they are back, and
 * roots that are links are polled by another timer for a changed target.
 */
#include "runs/folderwatch.h"

#include "runs/applog.h"
#include "engine/localpath.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a folder's watch reports: names that appear, are written, closed
// after writing, moved in or out, deleted; and the folder's own end.
constexpr uint32_t FolderMask = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE
                                | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

QString child(const QString &folder, const QString &name)
{
    // Joins without doubling a slash when the folder already ends with one.
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isBelowOrSame(const QString &path, const QString &folder)
{
    // Matches whole path components: for folder "/a/b", "/a/b" and "/a/b/c" match, but "/a/bc"
    // does not.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

// Only stores the roots and the mode; nothing is watched until start.
FolderWatch::FolderWatch(const QStringList &roots, bool recursive, QObject *parent)
    : QObject(parent)
    , m_roots(roots)
    , m_recursive(recursive)
{
}

FolderWatch::~FolderWatch()
{
    // The notifier goes before the descriptor it listens on is closed; when start failed, both are
    // still empty.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderWatch::start(QString *error)
{
    // Non-blocking lets readEvents drain the queue until read returns nothing, without blocking.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
    m_missingTimer = new QTimer(this);
    m_missingTimer->setInterval(MissingCheckMs);
    connect(m_missingTimer, &QTimer::timeout, this, &FolderWatch::checkMissing);
    m_linkTimer = new QTimer(this);
    m_linkTimer->setInterval(MissingCheckMs);
    connect(m_linkTimer, &QTimer::timeout, this, &FolderWatch::checkLinks);
    for (const QString &root : std::as_const(m_roots)) {
        struct stat st = {};
        // stat follows links, so a root that is a link to a folder counts as present; anything
        // else is missing and is reported at once.
        if (::stat(LocalPath::encode(root).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            noteLink(root);
            addTree(root, true);
        } else {
            m_missing << root;
            emit rootLost(root);
        }
    }
    // The missing-roots timer runs only while a root is missing.
    if (!m_missing.isEmpty())
        m_missingTimer->start();
    return true;
}

bool FolderWatch::excluded(const QString &folder) const
{
    // A folder is left out when it is, or lies under, any path in m_excluded.
    for (const QString &e : m_excluded)
        if (isBelowOrSame(folder, e))
            return true;
    return false;
}

void FolderWatch::addTree(const QString &folder, bool isRoot)
{
    if (excluded(folder))
        return;
    const QByteArray bytes = LocalPath::encode(folder);
    // A link met inside the tree is not followed: it could lead back up.
    const int wd = ::inotify_add_watch(m_fd, bytes.constData(), FolderMask | (isRoot ? 0 : IN_DONT_FOLLOW));
    if (wd < 0) {
        // ENOSPC is the inotify watch limit. It is printed once per watcher, and the walk still
        // runs, so the files already present are reported though the folder stays unwatched; any
        // other error returns without walking.
        if (errno == ENOSPC && !m_reportedLimit) {
            m_reportedLimit = true;
            std::fprintf(stderr,
                         "free-quillstone: cannot watch %s: too many folders watched "
                         "(see /proc/sys/fs/inotify/max_user_watches)\n",
                         bytes.constData());
        }
        qCInfo(lcApp) << "cannot watch" << folder << std::strerror(errno);
        if (errno != ENOSPC)
            return;
    } else {
        // readEvents uses this descriptor-to-path entry to name the files in events.
        m_folders.insert(wd, folder);
    }
    // The watch comes first, then the walk: a file that arrives meanwhile is
    // reported twice at worst, never missed.
    DIR *dir = ::opendir(bytes.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QString path = child(folder, LocalPath::decode(QByteArray(name)));
        unsigned char type = entry->d_type;
        // When d_type gives no type, lstat supplies it without following links, so a link to a
        // folder is reported as a file rather than walked.
        if (type == DT_UNKNOWN) {
            struct stat st = {};
            if (::lstat(LocalPath::encode(path).constData(), &st) != 0)
                continue;
            type = S_ISDIR(st.st_mode)   ? DT_DIR
                   : S_ISREG(st.st_mode) ? DT_REG
                   : S_ISLNK(st.st_mode) ? DT_LNK
                                         : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            // Without recursion, subfolders are neither watched nor reported.
            if (m_recursive)
                addTree(path, false);
        } else if (type == DT_REG || type == DT_LNK) {
            emit fileEvent(path, Event::Found);
        }
    }
    ::closedir(dir);
}

void FolderWatch::removeTree(const QString &folder)
{
    // Drops every watch at or below the folder; erase hands back the next entry.
    for (auto it = m_folders.begin(); it != m_folders.end();) {
        if (isBelowOrSame(it.value(), folder)) {
            ::inotify_rm_watch(m_fd, it.key());
            it = m_folders.erase(it);
        } else {
            ++it;
        }
    }
}

void FolderWatch::lose(const QString &root)
{
    // A root already missing is skipped, so each loss emits rootLost once.
    if (m_missing.contains(root))
        return;
    removeTree(root);
    m_missing << root;
    emit rootLost(root);
    m_missingTimer->start();
}

void FolderWatch::checkMissing()
{
    // Loops over a copy, because removeAll changes m_missing inside the loop.
    const QStringList missing = m_missing;
    for (const QString &root : missing) {
        struct stat st = {};
        // Still absent or not a folder: the next tick tries again.
        if (::stat(LocalPath::encode(root).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        m_missing.removeAll(root);
        emit rootBack(root);
        noteLink(root);
        addTree(root, true);
    }
    if (m_missing.isEmpty())
        m_missingTimer->stop();
}

void FolderWatch::noteLink(const QString &root)
{
    struct stat st = {};
    // Only links are kept, with their canonical target at this moment; a root that is not a link
    // is dropped from the map.
    if (::lstat(LocalPath::encode(root).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        m_linkTargets.remove(root);
        return;
    }
    m_linkTargets.insert(root, LocalPath::canonical(root));
    m_linkTimer->start();
}

void FolderWatch::checkLinks()
{
    for (auto it = m_linkTargets.begin(); it != m_linkTargets.end(); ++it) {
        const QString root = it.key();
        if (m_missing.contains(root))
            continue; // looked for by checkMissing
        const QString target = LocalPath::canonical(root);
        // The same canonical target means the link still leads to the same folder.
        if (target == it.value())
            continue;
        struct stat st = {};
        if (target.isEmpty() || ::stat(LocalPath::encode(target).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            // Leads nowhere now: like a folder gone, looked for until it is back.
            lose(root);
            continue;
        }
        // The new target is noted, the old target's watches removed and the tree watched and
        // walked again, so every file there is reported Found.
        it.value() = target;
        removeTree(root);
        qCInfo(lcApp) << "watched link" << root << "leads to" << target << "now";
        emit rootRepointed(root, target);
        addTree(root, true);
    }
}

// Runs after an overflow, when lost events can no longer be known.
void FolderWatch::walkAll()
{
    // Watching a folder again keeps its watch; the walk reports every file.
    for (const QString &root : std::as_const(m_roots))
        if (!m_missing.contains(root))
            addTree(root, true);
}

void FolderWatch::readEvents()
{
    // Aligned so that the first record can be read as inotify_event; each further record starts
    // sizeof(inotify_event) plus len bytes later.
    alignas(inotify_event) char buffer[64 * 1024];
    bool overflow = false;
    for (;;) {
        // The non-blocking read returns -1 once the queue is empty, which ends the loop.
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (const char *p = buffer; p < buffer + n;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(p);
            p += sizeof(inotify_event) + ev->len;
            if (ev->mask & IN_Q_OVERFLOW) {
                // The walk waits until the whole queue is drained.
                overflow = true;
                continue;
            }
            const QString folder = m_folders.value(ev->wd);
            // value() gives an empty string for a descriptor no longer in m_folders.
            if (folder.isEmpty())
                continue; // a watch already given up
            const bool isRoot = m_roots.contains(folder);
            // Any of these marks a root lost; for a subfolder, only IN_IGNORED, the end of its
            // watch, drops its entry.
            if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                if (isRoot)
                    lose(folder);
                else if (ev->mask & IN_IGNORED)
                    m_folders.remove(ev->wd);
                continue;
            }
            // Events about the watched folder itself carry no name.
            if (ev->len == 0)
                continue;
            const QString path = child(folder, LocalPath::decode(QByteArray(ev->name)));
            // A subfolder created or moved in is watched and walked, its files reported Found; one
            // deleted or moved out loses its watches and those below it.
            if (ev->mask & IN_ISDIR) {
                if (ev->mask & (IN_CREATE | IN_MOVED_TO)) {
                    if (m_recursive)
                        addTree(path, false);
                } else if (ev->mask & (IN_MOVED_FROM | IN_DELETE)) {
                    removeTree(path);
                }
                continue;
            }
            // One signal per record, and when several bits are set the order decides: deletion or
            // move-out first, then MovedIn, Closed, Created, Modified.
            if (ev->mask & (IN_DELETE | IN_MOVED_FROM))
                emit fileGone(path);
            else if (ev->mask & IN_MOVED_TO)
                emit fileEvent(path, Event::MovedIn);
            else if (ev->mask & IN_CLOSE_WRITE)
                emit fileEvent(path, Event::Closed);
            else if (ev->mask & IN_CREATE)
                emit fileEvent(path, Event::Created);
            else if (ev->mask & IN_MODIFY)
                emit fileEvent(path, Event::Modified);
        }
    }
    // overflowed is emitted first; then every root that is not missing is walked again, reporting
    // each of its files as Found.
    if (overflow) {
        qCInfo(lcApp) << "inotify queue overflowed; walking every folder again";
        emit overflowed();
        walkAll();
    }
}
