#include "list/intakethread.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSemaphore>
#include <QWidget>

#include <memory>

#include "engine/utils.h"
#include "probe/ffinfo.h"
#include "probe/thumbnail.h"

TFileInfo BuildFileInfo(const QString &path, const TFFGetInfo &probe)
{
    TFileInfo r;
    const TVideoInfo &v = probe.VideoStream();
    const int audioCount = probe.AudioStreamsCount();
    r.vformat = v.Codec;
    r.format = audioCount > 0 ? v.Codec + QLatin1Char('/') + probe.AudioStream(0).Codec
                              : v.Codec + QStringLiteral("/No audio");
    // Whole milliseconds, no fraction; the full 64-bit value so that very
    // long recordings do not wrap.
    r.duration = FormatDuration(false, probe.Duration());
    r.filesize = FileSizeOf(path);
    r.title = StripExtension(QFileInfo(path).fileName());
    r.filename = path;
    r.status = QStringLiteral("Ready!");
    r.hasvideo = probe.VideoStreamIndex() >= 0;
    if (v.Width != 0 && v.Height != 0)
        r.resolution = QStringLiteral("%1x%2").arg(v.Width).arg(v.Height);
    for (int i = 0; i < audioCount; ++i) {
        const TAudioInfo a = probe.AudioStream(i);
        // "<language> <codec> <channels>", leaving out what the file does not state.
        QStringList parts;
        for (const QString &s : {a.Lang, a.Codec, a.ChannelLayoutName})
            if (!s.isEmpty())
                parts << s;
        r.audio << parts.join(QLatin1Char(' '));
    }
    for (int i = 0; i < probe.TextStreamsCount(); ++i) {
        const TTextInfo t = probe.TextStream(i);
        r.subtitle << t.Title + t.Lang;
    }
    r.audioindex = 0;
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

CThread::CThread(QStringList pendingFolders, QStringList pendingFiles, bool recurse,
                 std::atomic_bool &cancelled, QObject *gui, QObject *parent)
    : QThread(parent), m_pendingFolders(std::move(pendingFolders)),
      m_pendingFiles(std::move(pendingFiles)), m_recurse(recurse), m_cancelled(cancelled),
      m_gui(gui)
{
    setObjectName(QStringLiteral("CThread"));
}

CThread::~CThread()
{
    // The cancel flag is shared with the next run: touch it only when this
    // worker still runs.
    if (isRunning()) {
        abandon();
        wait();
    }
}

void CThread::abandon()
{
    m_abandoned = true;
    m_cancelled = true;
}

void CThread::synchronize(std::function<void()> fn)
{
    if (m_abandoned || !m_gui)
        return;
    auto done = std::make_shared<QSemaphore>(0);
    QMetaObject::invokeMethod(
        m_gui, [fn = std::move(fn), done] {
            fn();
            done->release();
        },
        Qt::QueuedConnection);
    // Wait for the GUI thread, but let an owner that is about to join us go.
    while (!done->tryAcquire(1, 50))
        if (m_abandoned)
            return;
}

void CThread::run()
{
    FException = nullptr;
    try {
        m_results.clear();
        m_names.clear();
        m_visitedFolders.clear();
        for (const QString &folder : std::as_const(m_pendingFolders))
            ScanFolder(fullPath(folder), m_recurse);
        m_pendingFolders.clear();

        while (!m_pendingFiles.isEmpty() && !cancelled()) {
            const QString path = fullPath(m_pendingFiles.first());
            // One bad file never stops the run: its entry is dropped quietly.
            try {
                if (IsVideoFile(path))
                    addfile(path);
            } catch (...) {
            }
            m_pendingFiles.removeFirst();
        }
    } catch (...) {
        FException = std::current_exception();
        HandleException();
    }
}

void CThread::HandleException()
{
    QString message;
    try {
        std::rethrow_exception(FException);
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = tr("An unexpected error stopped adding files.");
    }
    synchronize([message] {
        if (QWidget *grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), message);
    });
    FException = nullptr;
}

void CThread::ScanFolder(const QString &folder, bool recurse)
{
    if (cancelled())
        return;
    // A folder reached twice (links to a parent, the same folder named twice)
    // is walked once: no endless recursion through symbolic links.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || m_visitedFolders.contains(canonical))
        return;
    m_visitedFolders.insert(canonical);

    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // Hidden and system entries too; by name, as a file manager lists them,
    // so the order does not depend on the file system's hashing.
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (cancelled())
            break;
        const QString path = dir + entry.fileName();
        if (entry.isDir()) {
            if (recurse)
                ScanFolder(path, recurse);
        } else if (IsVideoFile(entry.fileName())) {
            try {
                addfile(path);
            } catch (...) {
                synchronize([path] {
                    QMessageBox::critical(nullptr, QStringLiteral("Error!"),
                                          QStringLiteral("Could not add file: ") + path);
                });
            }
        }
    }
}

void CThread::addfile(const QString &path)
{
    if (m_names.contains(path))
        return;
    // Regular files only: a pipe or device with a video name would block the probe.
    const QFileInfo info(path);
    if (!info.isFile())
        return;
    emit fileStarted(info.fileName());

    TFileInfo record;
    {
        TFFGetInfo probe;
        if (!probe.GetInfo(path))
            return;
        record = BuildFileInfo(path, probe);
    }
    record.image = MakeThumbnail(path);
    m_names.insert(path);
    m_results.append(std::move(record));
}
