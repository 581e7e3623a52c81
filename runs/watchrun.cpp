/*
 * Runs the folder watcher: FolderWatch events become pending entries, which wait until no write
 * has come for the settle time and no writer holds a lock. Each settled file that the journal
 * calls New is probed by one IntakeWorker at a time, and its rows go into one batch at a time.
 * Each row's outcome is recorded in the journal, and landed() clears the file's in-flight state.
 * m_inFlight holds the key each file had when it settled, so the journal records what was
 * converted even if the file changed afterwards. On interruption, endIfStopped() waits for the
 * probe and the batch to end, then flushes the journal.
 */
#include "runs/watchrun.h"

#include "runs/applog.h"
#include "runs/automaticrun.h"
#include "runs/liststore.h"
#include "batch/partfile.h"
#include "runs/session.h"
#include "engine/localpath.h"
#include "engine/terminaltext.h"
#include "engine/videofiles.h"
#include "list/conversionlistmodel.h"
#include "list/intakeworker.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool isBelow(const QString &path, const QString &folder)
{
    // The added slash keeps "/v/cam2/a.mp4" from counting as below "/v/cam".
    return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

// Whether a writer holds a lock on the file (flock, or a POSIX write lock):
// it is not finished with it.
bool heldByWriter(const QString &path)
{
    // A file that cannot be opened counts as not held.
    const int fd = ::open(LocalPath::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    bool held = false;
    // A shared, non-blocking flock fails with EWOULDBLOCK only while someone holds an exclusive
    // flock; when it succeeds, it is released at once.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        held = errno == EWOULDBLOCK;
    else
        ::flock(fd, LOCK_UN);
    // With l_start and l_len zero, F_GETLK asks about the whole file; it reports a conflicting
    // lock held by another process, which for a read lock is a write lock.
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (!held && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK)
        held = true;
    ::close(fd);
    return held;
}

} // namespace

WatchRun::WatchRun(Session *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_model(new ConversionListModel(this))
{
    Q_ASSERT(session->commandLine().watch);
    m_session->attach(m_model);
    // Everything after the constructor depends on the session being wired for watching.
    m_session->automaticRun()->setWatching(true);
    // The watcher feeds the batch itself.
    m_session->followAutomaticRun(this, nullptr, [this](int exitCode) { end(exitCode); });
    BatchDriver *batch = m_session->batch();
    batch->setWorkInProcess(false);
    connect(batch, &BatchDriver::rowOutcome, this, &WatchRun::rowEnded);
    // The next batch starts from the event loop, once the driver is done.
    connect(batch, &BatchDriver::finished, this, &WatchRun::batchEnded, Qt::QueuedConnection);
    connect(m_session, &Session::interrupted, this, &WatchRun::interrupted);
    // The timer is single-shot and is rearmed only for the earliest deadline that is due
    // (armSettleTimer).
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &WatchRun::settleCheck);
}

WatchRun::~WatchRun()
{
    // The intake thread is stopped and joined so that it never outlives this object, its parent.
    if (m_intake) {
        m_intake->abandon();
        m_intake->wait();
    }
}

bool WatchRun::start()
{
    const CommandLine &commandLine = m_session->commandLine();
    const Settings &settings = m_session->settings();
    m_roots = commandLine.watchFolders;
    m_allFormats = settings.allFormats;
    m_settleMs = commandLine.settleMs;
    // Every failure in start() prints its reason, sets CannotWatchExitCode and returns false.
    const auto cannot = [this](const QString &why) {
        printErrorLine(QStringLiteral("free-quillstone: ") + why);
        m_exitCode = CannotWatchExitCode;
        return false;
    };

    if (!settings.sameFolder) {
        if (commandLine.outputFolder)
            QDir().mkpath(settings.outputFolder);
        if (!QFileInfo(settings.outputFolder).isDir())
            return cannot(tr("output folder '%1' does not exist").arg(settings.outputFolder));
        // Outputs written inside a watched folder are never taken as input.
        const QString out = QDir::cleanPath(QFileInfo(settings.outputFolder).absoluteFilePath());
        const QString canonicalOut = LocalPath::canonical(out);
        for (const QString &root : std::as_const(m_roots)) {
            const QString canonicalRoot = LocalPath::canonical(root);
            // When the output folder is literally below a root, it is excluded as written.
            // Otherwise, when it is below through links, the canonical tail is put back onto the
            // root as FolderWatch reports it. For example, root /w leading to /data/w and output
            // /data/w/out give /w/out.
            if (isBelow(out, root))
                m_excludedFolders << out;
            else if (!canonicalRoot.isEmpty() && isBelow(canonicalOut, canonicalRoot))
                m_excludedFolders << QDir::cleanPath(root + u'/' + canonicalOut.mid(canonicalRoot.size() + 1));
        }
        // Several roots can yield the same excluded folder.
        m_excludedFolders.removeDuplicates();
    }

    // The journal is opened before the watch starts, because fileEvent consults it for the first
    // Found events.
    m_journal = new WatchJournal(WatchJournal::pathFor(ListStore::defaultFolder(), m_roots), this);
    QString error, notice;
    if (!m_journal->open(&error, &notice))
        return cannot(error);
    if (!notice.isEmpty())
        printErrorLine(notice);

    m_watch = new FolderWatch(m_roots, settings.recurse, this);
    m_watch->setExcluded(m_excludedFolders);
    connect(m_watch, &FolderWatch::fileEvent, this, &WatchRun::fileEvent);
    connect(m_watch, &FolderWatch::fileGone, this, &WatchRun::fileGone);
    connect(m_watch, &FolderWatch::rootLost, this, [](const QString &root) {
        printErrorLine(tr("free-quillstone: the watched folder %1 is gone; it is watched again when it is back")
                           .arg(quotedForTerminal(root)));
    });
    connect(m_watch, &FolderWatch::rootBack, this, [](const QString &root) {
        printErrorLine(tr("free-quillstone: the watched folder %1 is back").arg(quotedForTerminal(root)));
    });
    connect(m_watch, &FolderWatch::rootRepointed, this, [](const QString &root, const QString &target) {
        printErrorLine(tr("free-quillstone: the watched folder %1 now leads to %2; it is watched there")
                           .arg(quotedForTerminal(root), quotedForTerminal(target)));
    });
    // Writing flags are cleared so that no entry waits forever for a Closed event that was lost.
    connect(m_watch, &FolderWatch::overflowed, this, [this] {
        // Closes may have been lost with the rest: what settles goes.
        for (Pending &p : m_pending)
            p.writing = false;
    });
    // The clock starts before the watch, because every event timestamps itself with
    // m_clock.elapsed().
    m_clock.start();
    if (!commandLine.quiet)
        for (const QString &root : std::as_const(m_roots))
            printErrorLine(tr("free-quillstone: watching %1").arg(quotedForTerminal(root)));
    if (!m_watch->start(&error))
        return cannot(tr("cannot watch folders: %1").arg(error));
    qCInfo(lcApp) << "watching" << m_roots << "with" << m_watch->watchCount() << "watches, journal"
                  << m_journal->filePath() << "excluded" << m_excludedFolders;
    return true;
}

bool WatchRun::isCandidate(const QString &path) const
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // Names starting with a dot are the temporary files of copying tools
    // and of this program (PartFile).
    if (name.startsWith(u'.') || PartFile::isPartFileName(name))
        return false;
    // The outputs of recorded conversions are never taken back as input, even when they sit in a
    // watched folder.
    if (!isVideoFile(name, m_allFormats) || m_journal->isOutput(path))
        return false;
    for (const QString &e : m_excludedFolders)
        if (isBelow(path, e))
            return false;
    return true;
}

void WatchRun::fileEvent(const QString &path, FolderWatch::Event event)
{
    if (m_stopping || !isCandidate(path))
        return;
    auto it = m_pending.find(path);
    const bool known = it != m_pending.end();
    if (!known) {
        // A file in flight is skipped here, since its journal verdict can still be New until its
        // conversion ends.
        if (event == FolderWatch::Event::Found && !m_inFlight.contains(path)) {
            // A walk finds what is done already: no need to wait for it.
            const WatchJournal::Key key = WatchJournal::keyOf(path);
            // verdict() may record a rename under the new name as a side effect.
            if (key.size >= 0 && m_journal->verdict(path, key) != WatchJournal::Verdict::New)
                return;
        }
        // A new entry's key has size -1, so the first readable keyOf below always resets
        // changedAt.
        it = m_pending.insert(path, Pending());
        it->changedAt = m_clock.elapsed();
    }
    Pending &p = *it;
    switch (event) {
    case FolderWatch::Event::Found: break;
    case FolderWatch::Event::Created:
        // Only a write tells that a writer holds it: a new link, or a file
        // written unnamed (O_TMPFILE) and then linked, sees no close here.
        break;
    // A Modified event marks the entry as writing and never arms the timer; only Closed or MovedIn
    // lets it settle.
    case FolderWatch::Event::Modified:
        // Every write of a copy comes here: nothing to do but note it.
        p.writing = true;
        p.changedAt = m_clock.elapsed();
        return;
    case FolderWatch::Event::Closed:
    case FolderWatch::Event::MovedIn: p.writing = false; break;
    }
    // An entry that saw Modified earlier stays blocked through Found or Created events.
    if (p.writing)
        return;
    const WatchJournal::Key key = WatchJournal::keyOf(path);
    if (!(key == p.key)) {
        p.key = key;
        p.changedAt = m_clock.elapsed();
    }
    // For example, settle time 2000 and a close at clock 10000 give a deadline of 12000.
    armSettleTimer(p.changedAt + m_settleMs);
}

void WatchRun::fileGone(const QString &path)
{
    m_pending.remove(path);
}

void WatchRun::armSettleTimer(qint64 deadline)
{
    if (m_stopping)
        return;
    // An active timer that fires no later than the new deadline already covers it; settleCheck
    // rearms for later ones.
    if (m_settleTimer.isActive() && m_timerDeadline <= deadline)
        return;
    m_timerDeadline = deadline;
    // QTimer takes an int, so the wait is clamped to [0, INT_MAX]. A deadline already past fires
    // on the next loop pass.
    m_settleTimer.start(int(qBound(qint64(0), deadline - m_clock.elapsed(), qint64(std::numeric_limits<int>::max()))));
}

void WatchRun::settleCheck()
{
    const qint64 now = m_clock.elapsed();
    qint64 next = std::numeric_limits<qint64>::max();
    // Settled files are collected here and handled only after the walk, once the timer for the
    // rest has been armed.
    QList<QPair<QString, WatchJournal::Key>> done;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        Pending &p = *it;
        // Looked at again when its writer closes it, or its conversion ends.
        if (p.writing || m_inFlight.contains(it.key())) {
            ++it;
            continue;
        }
        const WatchJournal::Key key = WatchJournal::keyOf(it.key());
        if (key.size < 0) { // gone, or no regular file
            it = m_pending.erase(it);
            continue;
        }
        if (!(key == p.key)) {
            p.key = key;
            p.changedAt = now;
        }
        // For example, settle time 3000, changedAt 1000 and now 3500 give 2500 < 3000, so the
        // entry waits and next becomes 4000.
        if (now - p.changedAt < m_settleMs) {
            next = qMin(next, p.changedAt + m_settleMs);
            ++it;
            continue;
        }
        if (key.size == 0) {
            // Nothing to convert yet; its writer's next step brings it back.
            it = m_pending.erase(it);
            continue;
        }
        // A locked file gets a whole new settle period, starting from now.
        if (heldByWriter(it.key())) {
            p.changedAt = now;
            next = qMin(next, now + m_settleMs);
            ++it;
            continue;
        }
        done.append({it.key(), key});
        it = m_pending.erase(it);
    }
    if (next != std::numeric_limits<qint64>::max())
        armSettleTimer(next);
    for (const auto &[path, key] : std::as_const(done))
        settled(path, key);
}

void WatchRun::settled(const QString &path, const WatchJournal::Key &key)
{
    // A file that settles back to the key it was converted or failed with is dropped.
    if (m_journal->verdict(path, key) != WatchJournal::Verdict::New)
        return;
    // Converted while its writer paused, and written to since: the outputs
    // made of the part there was then are replaced by the whole.
    const QStringList before = m_journal->outputsBeforeChange(path, key);
    // m_remade maps each old output to its input; the batch is allowed to replace those outputs
    // (setReplaceable).
    for (const QString &output : before)
        m_remade.insert(output, path);
    if (!before.isEmpty())
        printErrorLine(tr("free-quillstone: %1 changed after it was converted; its output is made again")
                           .arg(quotedForTerminal(path)));
    // The key stored here is the one the journal later records, whatever the file becomes
    // meanwhile.
    m_inFlight.insert(path, key);
    m_toProbe << path;
    startProbe();
}

void WatchRun::startProbe()
{
    // Only one probe runs at a time; files that settle meanwhile wait in m_toProbe until
    // probeEnded() calls this again.
    if (m_intake || m_toProbe.isEmpty() || m_stopping)
        return;
    m_probing = m_toProbe;
    m_toProbe.clear();
    m_intake = new IntakeWorker({}, m_probing, false, m_allFormats, m_intakeCancelled, this);
    // Nobody sees the rows; the journal hears of each file that gave none.
    IntakeOptions options = m_session->intakeOptions(false);
    // The sink can be called from the worker thread, so probeFailed is queued onto this object's
    // thread after the session's own report.
    options.failureSink = [this, report = std::move(options.failureSink)](const QString &path, const Reason &reason,
                                                                          const QString &message) {
        report(path, reason, message);
        QMetaObject::invokeMethod(
            this, [this, path, reason] { probeFailed(path, reason); }, Qt::QueuedConnection);
    };
    options.applyTo(m_intake);
    connect(m_intake, &QThread::finished, this, &WatchRun::probeEnded, Qt::QueuedConnection);
    m_intake->start();
}

void WatchRun::probeFailed(const QString &path, const Reason &reason)
{
    ++m_intakeFailures;
    // The failure is recorded only while the file is still in flight, with the key it settled
    // with.
    const auto it = m_inFlight.constFind(path);
    if (it != m_inFlight.constEnd())
        m_journal->recordFailed(path, *it, reason);
    landed(path);
}

void WatchRun::probeEnded()
{
    IntakeWorker *intake = m_intake;
    // A stale or early queued signal is ignored.
    if (!intake || !intake->isFinished())
        return;
    m_intake = nullptr;
    intake->wait();
    MediaEntryList rows = intake->takeResults();
    intake->deleteLater();
    QSet<QString> taken;
    for (MediaEntry &e : rows) {
        taken.insert(e.fileName);
        // --keep-tree places each output below the watched folder's own tree.
        e.root = rootOf(e.fileName);
    }
    // Those the probe did not take were reported; a cancelled probe leaves
    // its files for the next run.
    for (const QString &path : std::as_const(m_probing))
        if (!taken.contains(path) && m_inFlight.contains(path))
            landed(path);
    m_probing.clear();
    // When stopping, probed rows are dropped unrecorded, so the next run still finds them New.
    if (m_stopping) {
        for (const MediaEntry &e : std::as_const(rows))
            landed(e.fileName);
        endIfStopped();
        return;
    }
    m_ready.append(rows);
    startBatch();
    // Files that settled during this probe are probed now.
    startProbe();
}

void WatchRun::startBatch()
{
    // While a batch runs, new rows collect in m_ready; batchEnded() starts them together.
    if (m_stopping || m_ended || m_ready.isEmpty() || m_session->batch()->isRunning())
        return;
    // The model only ever holds the rows of the current batch.
    m_model->clear();
    m_model->appendRows(m_ready);
    m_ready.clear();
    m_session->batch()->setReplaceable(m_remade);
    m_session->startBatch();
}

void WatchRun::rowEnded(const BatchDriver::RowOutcome &o)
{
    // The path comes from the model row when the row index is valid, and from the reported input
    // otherwise.
    const QString path = o.row >= 0 && o.row < m_model->count() ? m_model->fileName(o.row) : o.input;
    const auto it = m_inFlight.constFind(path);
    if (it == m_inFlight.constEnd())
        return;
    const WatchJournal::Key key = *it;
    // Skipped rows count as done, so they are not tried again.
    if (o.state == RowState::Done || o.state == RowState::Skipped) {
        QStringList outputs = o.outputs;
        if (outputs.isEmpty() && !o.output.isEmpty())
            outputs << o.output;
        m_journal->recordDone(path, key, outputs);
    } else if (o.state != RowState::Stopped && o.state != RowState::Ready && o.kind != FailureKind::Transient) {
        // A transient failure (a full disk, a killed encoder) is tried again
        // by the next run; a bad video waits until it changes.
        m_journal->recordFailed(path, key, o.reason.isEmpty() ? Reason(ReasonKind::ConversionFailed) : o.reason);
    }
    landed(path);
}

void WatchRun::batchEnded()
{
    if (m_stopping) {
        endIfStopped();
        return;
    }
    startBatch();
}

void WatchRun::landed(const QString &path)
{
    m_inFlight.remove(path);
    // Replacement permission ends with the conversion of the input it was given for.
    for (auto it = m_remade.begin(); it != m_remade.end();)
        it = it.value() == path ? m_remade.erase(it) : std::next(it);
    const auto it = m_pending.constFind(path);
    // A file written to while in flight was skipped by settleCheck, so its settle deadline is
    // armed again here.
    if (it != m_pending.constEnd() && !it->writing)
        armSettleTimer(it->changedAt + m_settleMs);
}

QString WatchRun::rootOf(const QString &path) const
{
    QString best;
    // The longest matching root wins for nested roots. For example, roots /v and /v/cam with
    // /v/cam/a.mp4 give /v/cam; no match gives an empty string.
    for (const QString &root : m_roots)
        if (isBelow(path, root) && root.size() > best.size())
            best = root;
    return best;
}

void WatchRun::interrupted()
{
    m_stopping = true;
    m_settleTimer.stop();
    // The flag is shared with the IntakeWorker, which checks it to stop early.
    m_intakeCancelled = true;
    endIfStopped();
}

void WatchRun::endIfStopped()
{
    // probeEnded() and batchEnded() call this again when the probe or the batch finishes, so the
    // flush happens only once both are idle.
    if (m_ended || m_intake || m_session->batch()->isRunning())
        return; // their ends come back here
    if (m_journal)
        m_journal->flush();
    // The count of files that gave no rows is handed on for the run's result.
    m_session->automaticRun()->finishWatching(m_intakeFailures);
}

void WatchRun::end(int exitCode)
{
    // Repeated ends are ignored, so the exit code is set only once.
    if (m_ended)
        return;
    m_ended = true;
    m_exitCode = exitCode;
    if (m_journal)
        m_journal->flush();
    QCoreApplication::exit(exitCode);
}
