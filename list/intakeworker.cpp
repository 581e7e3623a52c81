#include "list/intakeworker.h"

#include <QDir>
#include <QFileInfo>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <QHash>

#include "engine/localpath.h"
#include "engine/terminaltext.h"
#include "engine/videofiles.h"
#include "engine/workerpool.h"
#include "engine/displaytext.h"
#include "list/trackchoice.h"
#include "media/mediaprobe.h"
#include "media/mediareader.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// A record lives as long as its row, and a long list holds thousands: give
// back the spare capacity its strings and lists picked up while being built.
void squeeze(MediaEntry &r)
{
    r.audioFacts.squeeze();
    for (QString *s :
         {&r.title, &r.format, &r.videoFormat, &r.fileName, &r.duration, &r.container, &r.resolution, &r.root})
        s->squeeze();
    r.tags.squeeze();
    r.chapters.squeeze();
    for (QStringList *list : {&r.audioTracks, &r.audioCodecs, &r.subtitles, &r.audioLanguages, &r.audioTitles}) {
        for (QString &s : *list)
            s.squeeze();
        list->squeeze();
    }
}

} // namespace

MediaEntry buildMediaEntry(const QString &path, const MediaProbe &probe, const QStringList &preferredLanguages)
{
    return buildMediaEntry(path, probe.facts(), preferredLanguages);
}

MediaEntry buildMediaEntry(const QString &path, const ProbeFacts &probe, const QStringList &preferredLanguages)
{
    MediaEntry r;
    const VideoStreamInfo &v = probe.video;
    const int audioCount = int(probe.audio.size());
    r.videoFormat = v.codec;
    r.format =
        audioCount > 0 ? v.codec + QLatin1Char('/') + probe.audio.at(0).codec : v.codec + QStringLiteral("/No audio");
    // Whole milliseconds, no fraction; the full 64-bit value so that very
    // long recordings do not wrap.
    r.durationMs = probe.durationMs;
    r.titleTag = probe.titleTag;
    r.tags = probe.tags;
    r.chapters = probe.chapters;
    r.duration = formatDuration(false, r.durationMs);
    r.fileSize = fileSizeOf(path);
    r.title = stripExtension(QFileInfo(path).fileName());
    r.fileName = path;
    r.hasVideo = probe.videoStreamIndex >= 0;
    r.hasAudio = audioCount > 0;
    // Nothing to extract from a file without sound: say so from the start.
    r.state = r.hasAudio ? RowState::Ready : RowState::NoAudio;
    if (v.width != 0 && v.height != 0)
        r.resolution = QStringLiteral("%1x%2").arg(v.width).arg(v.height);
    r.audioTracks.reserve(audioCount);
    r.audioCodecs.reserve(audioCount);
    r.audioFacts.reserve(audioCount);
    r.audioLanguages.reserve(audioCount);
    QList<TrackChoice::Track> choice;
    r.container = probe.fileFormat;
    for (int i = 0; i < audioCount; ++i) {
        const AudioStreamInfo &a = probe.audio.at(i);
        // "<language> <codec> <channels>", leaving out what the file does not state.
        QStringList parts;
        for (const QString &s : {a.language, a.codec, a.channelLayoutName})
            if (!s.isEmpty())
                parts << s;
        r.audioTracks << parts.join(QLatin1Char(' '));
        r.audioCodecs << a.codec;
        r.audioFacts << AudioTrackFacts{a.sampleRate, qint16(a.channels), qint8(a.sampleFormat),
                                        qint8(qBound(0, int(a.bitsPerSample), 127))};
        r.audioLanguages << TrackChoice::languageCode(a.languageTag);
        r.audioTitles << a.title.trimmed();
        choice << TrackChoice::Track{a.languageTag, (a.disposition & AV_DISPOSITION_DEFAULT) != 0,
                                     TrackChoice::isSecondary(a.disposition, a.title)};
    }
    for (const SubtitleStreamInfo &t : probe.subtitles)
        r.subtitles << t.title + t.language;
    r.audioIndex = TrackChoice::preferredTrack(choice, preferredLanguages);
    // Most videos name none of their tracks: then the list stays empty.
    if (std::all_of(r.audioTitles.cbegin(), r.audioTitles.cend(), [](const QString &t) { return t.isEmpty(); }))
        r.audioTitles.clear();
    squeeze(r);
    return r;
}

MediaEntry unreadEntry(const QString &path, const QString &root, const Reason &reason)
{
    MediaEntry r;
    r.fileName = path;
    r.title = stripExtension(QFileInfo(path).fileName());
    r.fileSize = fileSizeOf(path);
    r.root = root;
    r.state = RowState::Failed;
    r.statusDetail = reason;
    r.unread = true;
    return r;
}

// A row's path is a full one, also for names given relative to the working
// folder (command line): it stays valid and is one identity per file.
static QString fullPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

IntakeWorker::IntakeWorker(QStringList pendingFolders, QStringList pendingFiles, bool recurse, bool allFormats,
                           std::atomic_bool &cancelled, QObject *parent)
    : QThread(parent)
    , m_pendingFolders(std::move(pendingFolders))
    , m_pendingFiles(std::move(pendingFiles))
    , m_recurse(recurse)
    , m_allFormats(allFormats)
    , m_cancelled(cancelled)
{
    setObjectName(QStringLiteral("intakeWorker"));
}

IntakeWorker::~IntakeWorker()
{
    // The cancel flag is shared with the next run: touch it only when this
    // worker still runs.
    if (isRunning()) {
        abandon();
        wait();
    }
}

void IntakeWorker::abandon()
{
    m_cancelled = true;
}

struct IntakeWorker::Candidate
{
    enum Outcome { Waiting, NoRow, Row, Failed, Later };
    QString path;
    bool fromFolder = false; // a failure shows a message, one of the given files' does not
    QString root;            // the added folder it was found in (MediaEntry::root)
    qsizetype sameAs = -1;   // an earlier candidate with the same path
    Outcome outcome = Waiting;
    bool decided = false; // settled before the probe pool started: it skips this one
    Reason unreadable;    // why a file with a video's name gave no row
    bool counts = true;   // a failure in the run's counts (not so for what is no video)
    MediaEntry record;
};

void IntakeWorker::run()
{
    m_exception = nullptr;
    try {
        m_results.clear();
        m_names.clear();
        m_unreadable.clear();
        m_failures = 0;
        m_visitedFolders.clear();
        // The walk is quick next to the probes: list every file first, then
        // probe several at once while the rows keep the listed order.
        std::vector<Candidate> candidates;
        m_scan = &candidates;
        for (const QString &folder : std::as_const(m_pendingFolders))
            scanFolder(fullPath(folder), m_recurse, fullPath(folder));
        m_scan = nullptr;
        m_pendingFolders.clear();

        const qsizetype firstGiven = qsizetype(candidates.size());
        for (const QString &file : std::as_const(m_pendingFiles)) {
            Candidate c;
            c.path = fullPath(file);
            candidates.push_back(std::move(c));
        }
        QHash<QString, qsizetype> firstOf;
        for (qsizetype i = 0; i < qsizetype(candidates.size()); ++i) {
            const auto found = firstOf.constFind(candidates[i].path);
            if (found != firstOf.constEnd())
                candidates[i].sameAs = *found;
            else
                firstOf.insert(candidates[i].path, i);
        }

        // A long list of given names, many of them gone, must not pass each
        // one through the probe pool: what needs no probe is settled here.
        for (qsizetype i = firstGiven; i < qsizetype(candidates.size()); ++i) {
            Candidate &c = candidates[size_t(i)];
            if (c.sameAs >= 0)
                continue;
            if (!isVideoFile(c.path, m_allFormats)) {
                c.outcome = Candidate::NoRow;
                c.decided = true;
            } else if (!LocalPath::exists(c.path)) {
                c.outcome = Candidate::NoRow;
                c.unreadable = Reason(ReasonKind::NoSuchFile);
                c.decided = true;
            }
        }

        const qsizetype reached = processCandidates(candidates);
        // Given files not reached (after a cancel) wait for the next run.
        m_pendingFiles.remove(0, qBound(qsizetype(0), reached - firstGiven, m_pendingFiles.size()));
    } catch (...) {
        m_scan = nullptr;
        m_exception = std::current_exception();
        handleException();
    }
}

void IntakeWorker::probeCandidate(Candidate &c)
{
    if (c.sameAs >= 0) {
        // Decided when its turn comes, by what became of the earlier one.
        c.outcome = Candidate::Later;
        return;
    }
    try {
        // Given files may be anything; folder entries were matched by name.
        if (!c.fromFolder && !isVideoFile(c.path, m_allFormats)) {
            c.outcome = Candidate::NoRow;
            // An unattended run names it; a folder of that name is walked.
            const QFileInfo info(c.path);
            if (!info.isDir()) {
                c.unreadable = Reason(!info.exists()  ? ReasonKind::NoSuchFile
                                      : info.isFile() ? ReasonKind::NotAVideoFile
                                                      : ReasonKind::NotARegularFile);
                c.counts = false;
            }
            return;
        }
        // Regular files only: a pipe or device with a video name would block the probe.
        struct stat st = {};
        const bool found = ::stat(LocalPath::encode(c.path).constData(), &st) == 0;
        if (!found || !S_ISREG(st.st_mode)) {
            c.outcome = Candidate::NoRow;
            // A folder with a video's name is walked as a folder.
            if (!found || !S_ISDIR(st.st_mode))
                c.unreadable = Reason(found ? ReasonKind::NotARegularFile : ReasonKind::NoSuchFile);
            return;
        }
        emit fileStarted(c.path.mid(c.path.lastIndexOf(QLatin1Char('/')) + 1));
        {
            // A row needs the video's codec and size, never a decoded frame.
            const MediaReader::Result<MediaReader::Probe> probe =
                MediaReader::probe(c.path, MediaProbe::VideoDetail::Container);
            if (probe.crashed) {
                // The video is at fault, not the run: its row shows why.
                c.outcome = Candidate::NoRow;
                c.unreadable = MediaReader::crashReason();
                return;
            }
            if (!probe.value.ok) {
                c.outcome = Candidate::NoRow;
                c.unreadable = Reason(ReasonKind::NotAReadableVideo);
                return;
            }
            c.record = buildMediaEntry(c.path, probe.value.facts, m_preferredLanguages);
            c.record.root = c.root;
        }
        // Compressed here, off the GUI thread; the list decodes only what it shows.
        if (m_thumbnails && m_thumbnailMaker)
            c.record.thumbnail = m_thumbnailMaker(c.path);
        c.outcome = Candidate::Row;
    } catch (...) {
        c.outcome = Candidate::Failed;
    }
}

void IntakeWorker::takeCandidate(Candidate &c)
{
    if (m_names.contains(c.path))
        return;
    if (c.outcome == Candidate::Later) {
        // The earlier one with this path gave no row: look again, as a
        // file met twice is.
        c.sameAs = -1;
        probeCandidate(c);
    }
    if (c.outcome == Candidate::Row) {
        m_names.insert(c.path);
        m_results.append(std::move(c.record));
        return;
    }
    if (!m_unattended && c.unreadable.kind() == ReasonKind::ReaderCrashed) {
        // The window lists the video as failed, with why.
        m_names.insert(c.path);
        m_results.append(unreadEntry(c.path, c.root, c.unreadable));
        return;
    }
    if (m_unattended) {
        // A window shows which videos became rows; an unattended run must
        // say which did not, once each, or its end would read as success.
        const bool lost = c.outcome == Candidate::Failed || !c.unreadable.isEmpty();
        if (!lost || m_unreadable.contains(c.path))
            return;
        m_unreadable.insert(c.path);
        if (c.counts)
            ++m_failures;
        const QString message =
            c.outcome == Candidate::Failed
                ? QStringLiteral("Could not add file: ") + quotedForTerminal(c.path)
                : QStringLiteral("Failed: %1: %2").arg(quotedForTerminal(c.path), c.unreadable.english());
        if (m_failureSink)
            m_failureSink(c.path, c.unreadable.isEmpty() ? Reason(ReasonKind::FileNotAdded) : c.unreadable, message);
        else
            reportUnattended(message);
        return;
    }
    if (c.outcome == Candidate::Failed && c.fromFolder)
        emit fileRejected(c.path);
}

qsizetype IntakeWorker::processCandidates(std::vector<Candidate> &candidates)
{
    const qsizetype count = qsizetype(candidates.size());
    if (count == 0)
        return 0;
    // A few at a time: more would only make the disk seek between files.
    const int poolSize = int(qMin<qsizetype>(qBound(2, QThread::idealThreadCount(), 8), count));
    // An idle probe held for the run keeps FFmpeg's network layer up, which
    // the probes would otherwise start and end once per file.
    const MediaProbe keepNetworkUp;

    // Workers take the next file in order and stop taking at a cancel; every
    // file taken is finished, so the finished ones are always the first ones.
    std::atomic<qsizetype> next{0};
    std::atomic_bool stop{false}; // this side gave up (an error while taking rows)
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(size_t(count), 0);
    int running = 0;

    auto work = [&] {
        for (;;) {
            if (cancelled() || stop)
                break;
            const qsizetype i = next.fetch_add(1);
            if (i >= count)
                break;
            if (candidates[size_t(i)].decided)
                continue; // the taker does not wait for it
            probeCandidate(candidates[size_t(i)]);
            {
                std::lock_guard lock(mutex);
                done[size_t(i)] = 1;
            }
            changed.notify_all();
        }
        // Under the lock: once the taker sees no task running, this frame
        // may go, and no task may touch it any more.
        std::lock_guard lock(mutex);
        --running;
        changed.notify_all();
    };

    // The probes run as tasks on the shared pool. Tasks that have not
    // started when this run ends are taken back; the others are waited for,
    // whatever happened, since they use this frame.
    struct Tasks
    {
        std::vector<std::unique_ptr<QRunnable>> runnables;
        std::atomic_bool &stop;
        std::mutex &mutex;
        std::condition_variable &changed;
        int &running;
        ~Tasks()
        {
            if (std::uncaught_exceptions() > 0)
                stop = true;
            int takenBack = 0;
            for (const auto &t : runnables)
                if (WorkerPool::shared()->tryTake(t.get()))
                    ++takenBack;
            std::unique_lock lock(mutex);
            running -= takenBack;
            changed.wait(lock, [this] { return running == 0; });
        }
    } tasks{{}, stop, mutex, changed, running};
    tasks.runnables.reserve(size_t(poolSize));
    for (int t = 0; t < poolSize; ++t) {
        {
            std::lock_guard lock(mutex);
            ++running;
        }
        QRunnable *task = QRunnable::create(work);
        // Owned here, so that one not yet started can be taken back.
        task->setAutoDelete(false);
        tasks.runnables.emplace_back(task);
        WorkerPool::shared()->start(task);
    }

    // Take the rows in order as they are ready.
    qsizetype taken = 0;
    for (; taken < count; ++taken) {
        if (candidates[size_t(taken)].decided) {
            if (cancelled() || stop)
                break;
            takeCandidate(candidates[size_t(taken)]);
            continue;
        }
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return done[size_t(taken)] || running == 0; });
        if (!done[size_t(taken)])
            break; // never taken: the run was cancelled
        lock.unlock();
        takeCandidate(candidates[size_t(taken)]);
    }
    return taken;
}

void IntakeWorker::reportUnattended(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void IntakeWorker::handleException()
{
    QString message;
    try {
        std::rethrow_exception(m_exception);
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = tr("An unexpected error stopped adding files.");
    }
    if (m_unattended) {
        reportUnattended(message);
        m_exception = nullptr;
        return;
    }
    emit failed(message);
    m_exception = nullptr;
}

void IntakeWorker::scanFolder(const QString &folder, bool recurse, const QString &root)
{
    if (cancelled())
        return;
    // A folder reached twice (links to a parent, the same folder named twice)
    // is walked once: no endless recursion through symbolic links.
    const QString canonical = LocalPath::canonical(folder);
    if (canonical.isEmpty() || m_visitedFolders.contains(canonical))
        return;
    m_visitedFolders.insert(canonical);

    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // Every entry, hidden ones too, whatever bytes its name holds (QDir
    // leaves out names that are not UTF-8); by name, as a file manager lists
    // them, so the order does not depend on the file system's hashing.
    QStringList names;
    if (DIR *d = ::opendir(LocalPath::encode(dir).constData())) {
        while (const dirent *e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << LocalPath::decode(name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    for (const QString &name : std::as_const(names)) {
        if (cancelled())
            break;
        const QString path = dir + name;
        struct stat st = {};
        const bool isDir = ::stat(LocalPath::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        if (isDir) {
            if (recurse)
                scanFolder(path, recurse, root);
        } else if (isVideoFile(name, m_allFormats) && m_scan) {
            Candidate c;
            c.path = path;
            c.fromFolder = true;
            c.root = root;
            m_scan->push_back(std::move(c));
        }
    }
}
