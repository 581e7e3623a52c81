#pragma once

// Linux inotify over a set of folders, recursive when asked: one watch per
// folder, added as new sub-folders appear, read through a socket notifier
// (nothing runs while nothing happens). A watched folder that goes away is
// reported once and looked for on a slow timer, which runs only while one is
// missing; when it is back its files are reported as found. A lost event
// queue (IN_Q_OVERFLOW) is answered with a walk over everything. A watched
// folder named by a symbolic link is watched where the link leads; the link
// is looked at on the same slow timer (only while there is one), and when it
// leads elsewhere (re-pointed with `ln -sfn`, which the old folder's watch
// never hears of) the new folder is watched instead and walked.

#include <QHash>
#include <QObject>
#include <QStringList>

class QSocketNotifier;
class QTimer;

class FolderWatch : public QObject
{
    Q_OBJECT
public:
    enum class Event {
        Found,    // seen by a walk (start, a new sub-folder, a folder back, a lost queue)
        Created,  // a new name (a writer may still have it open)
        Modified, // written to
        Closed,   // a writer closed it
        MovedIn,  // renamed or moved into a watched folder: complete
    };
    Q_ENUM(Event)

    FolderWatch(const QStringList &roots, bool recursive, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Folders (and everything below them) never watched nor walked.
    void setExcluded(const QStringList &folders) { m_excluded = folders; }
    // Sets up the watches and walks the folders (reporting what it finds);
    // false with `error` set when inotify is not available.
    bool start(QString *error = nullptr);

    // How often a missing folder is looked for.
    static constexpr int MissingCheckMs = 2000;
    // The number of folders watched now (for tests and benchmarks).
    int watchCount() const { return int(m_folders.size()); }

signals:
    // A file (any name, not a folder) below a watched folder.
    void fileEvent(const QString &path, FolderWatch::Event event);
    // A file was deleted or moved away.
    void fileGone(const QString &path);
    // A watched folder named at the start is gone (once), or back.
    void rootLost(const QString &root);
    void rootBack(const QString &root);
    // Events were lost; every file is reported again as found.
    void overflowed();
    // The link `root` leads to `target` now; its files are reported as found.
    void rootRepointed(const QString &root, const QString &target);

private:
    void readEvents();
    // Watches `folder` (and, when recursive, every folder below it) and
    // reports its files as found.
    void addTree(const QString &folder, bool isRoot);
    void removeTree(const QString &folder);
    bool excluded(const QString &folder) const;
    void lose(const QString &root);
    void checkMissing();
    void walkAll();
    // Remembers where `root` leads when it is a symbolic link.
    void noteLink(const QString &root);
    void checkLinks();

    QStringList m_roots;
    bool m_recursive;
    QStringList m_excluded;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_missingTimer = nullptr;
    QHash<int, QString> m_folders; // watch descriptor → folder
    QStringList m_missing;         // roots not there now
    QTimer *m_linkTimer = nullptr;
    QHash<QString, QString> m_linkTargets; // root that is a link → the folder it led to
    bool m_reportedLimit = false;
};
