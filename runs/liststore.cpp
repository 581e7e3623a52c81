#include "runs/liststore.h"

#include "runs/applog.h"
#include "runs/liststate.h"
#include "engine/localpath.h"
#include "list/conversionlistmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kFileName = "list.state";

} // namespace

QString ListStore::defaultFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // The XDG base directory rules ignore relative paths.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/free-quillstone");
}

ListStore::ListStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_file(QDir(folder).filePath(QLatin1String(kFileName)))
    , m_lock(QDir(folder).filePath(QStringLiteral("list.lock")))
{
    QDir().mkpath(folder);
    // Only a dead owner makes the lock stale, never its age: a window may
    // stay open for days.
    m_lock.setStaleLockTime(0);
    m_writer = m_lock.tryLock(0);
    if (!m_writer)
        qCInfo(lcApp) << "another window keeps the list in" << folder << "- this one does not save it";
    m_timer.setSingleShot(true);
    m_timer.setInterval(SaveIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ListStore::startWrite);
}

ListStore::~ListStore()
{
    m_writes.waitForDone();
    if (m_writer && m_dirty && m_model)
        saveNow();
}

ListStore::Loaded ListStore::load()
{
    Loaded loaded;
    QFile file(m_file);
    if (!file.exists())
        return loaded;
    Reason error;
    std::optional<MediaEntryList> rows;
    if (!file.open(QIODevice::ReadOnly))
        error = Reason::text(file.errorString());
    else
        rows = ListState::read(file, &error);
    file.close();
    if (!rows) {
        // Moved aside so that the next save starts a fresh list and the bad
        // file stays for a look.
        const QString aside = m_file + QStringLiteral(".bad");
        // Only the window that saves the list moves it.
        if (m_writer && (QFile::remove(aside) || !QFile::exists(aside)) && QFile::rename(m_file, aside))
            loaded.notice =
                tr("The saved list could not be read (%1); it was moved to %2").arg(error.translated(), aside);
        else
            loaded.notice = tr("The saved list could not be read (%1)").arg(error.translated());
        qCWarning(lcApp) << loaded.notice;
        return loaded;
    }
    loaded.rows.reserve(rows->size());
    for (MediaEntry &e : *rows) {
        if (!QFileInfo::exists(e.fileName)) {
            ++loaded.gone;
            continue;
        }
        // The program ended while this row converted: its temporary file is
        // removed by the next batch that writes into that folder.
        if (e.state == RowState::Processing) {
            e.state = RowState::Ready;
            e.statusDetail = Reason();
        }
        loaded.rows.append(std::move(e));
    }
    if (loaded.gone == 1)
        loaded.notice = tr("1 video of the saved list is gone; it was left out");
    else if (loaded.gone > 1)
        loaded.notice = tr("%n videos of the saved list are gone; they were left out", nullptr, loaded.gone);
    return loaded;
}

void ListStore::watch(ConversionListModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (!model || !m_writer)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListStore::changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListStore::changed);
    connect(model, &QAbstractItemModel::modelReset, this, &ListStore::changed);
    connect(model, &QObject::destroyed, this, [this] { m_model = nullptr; });
    // Rows taken in before the watch began (the command line's) are saved too.
    if (model->count() > 0)
        changed();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                // Progress moves many times a second and is not kept.
                for (int role : roles)
                    if (role == ConversionListModel::StatusRole || role == ConversionListModel::StatusDetailRole
                        || role == ConversionListModel::AudioIndexRole || role == ConversionListModel::OutputRole) {
                        changed();
                        return;
                    }
            });
}

void ListStore::changed()
{
    m_dirty = true;
    if (!m_timer.isActive() && !m_writing)
        m_timer.start();
}

void ListStore::startWrite()
{
    if (!m_model || !m_writer || !m_dirty)
        return;
    if (m_writing) {
        m_timer.start();
        return;
    }
    m_dirty = false;
    m_writing = true;
    // The copy shares every row's strings: cheap here, and a pool thread
    // encodes and writes it while the window goes on.
    std::vector<MediaEntry> snapshot = m_model->rows();
    const QString path = m_file;
    m_writes.start([this, snapshot = std::move(snapshot), path] {
        Reason error;
        const bool ok = writeFile(path, ListState::encode(snapshot), &error);
        QMetaObject::invokeMethod(
            this, [this, ok, error] { writeEnded(ok, error); }, Qt::QueuedConnection);
    });
}

void ListStore::writeEnded(bool ok, const Reason &error)
{
    m_writing = false;
    if (!ok) {
        // The file on disk is still the previous whole list; try again.
        qCWarning(lcApp) << "could not save the list:" << error.english();
        m_dirty = true;
    }
    if (m_dirty && !m_timer.isActive())
        m_timer.start();
    emit saved(ok);
}

void ListStore::saveNow()
{
    m_writes.waitForDone();
    m_timer.stop();
    if (!m_model || !m_writer)
        return;
    m_dirty = false;
    Reason error;
    if (!writeFile(m_file, ListState::encode(m_model->rows()), &error))
        qCWarning(lcApp) << "could not save the list:" << error.english();
}

bool ListStore::writeFile(const QString &path, const QByteArray &bytes, Reason *error)
{
    // Written beside the file, synced, and renamed over the old one only when
    // every byte went out. Not QSaveFile: Qt 6.4's commits an empty file when
    // the disk fills up during its write (the failed flush goes unnoticed).
    const auto fail = [error](const Reason &why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(Reason::text(QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st = {};
    ::fchmod(fd, ::stat(target.constData(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    int failure = 0;
    while (left > 0 && !failure) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n > 0) {
            data += n;
            left -= n;
        }
    }
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure && ::rename(temporary.constData(), target.constData()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temporary.constData());
        return fail(Reason::text(QString::fromLocal8Bit(std::strerror(failure))));
    }
    if (LocalPath::syncFolder(QFileInfo(path).absolutePath()) != 0)
        return fail(Reason(ReasonKind::CannotSyncFolder));
    return true;
}
