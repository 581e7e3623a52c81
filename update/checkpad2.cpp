#include "checkpad2.h"

#include "versioninfo.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWaitCondition>
#include <QWidget>

#include <cstdint>

namespace {

// At most this much of the reply is looked at.
constexpr qsizetype MaxReplyBytes = 1024;

const QString kLineBreak = QStringLiteral("\r\n");

// Only web addresses are fetched or opened: the checker must never be
// turned into a way to read local files or launch other handlers.
bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Blanks and control characters off both ends (everything up to the space).
QByteArray trimControl(const QByteArray &bytes)
{
    qsizetype b = 0;
    qsizetype e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 0x20)
        --e;
    return bytes.mid(b, e - b);
}

// Four integer parts as one number: major*1,000,000 + minor*10,000 +
// release*100 + build, wrapping like 32-bit signed arithmetic does.
bool versionWeight(const QString &text, std::int32_t &weight)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return false;
    static constexpr std::uint32_t factors[4] = {1000000u, 10000u, 100u, 1u};
    std::uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int part = parts[i].toInt(&ok, 10);
        if (!ok)
            return false;
        sum += static_cast<std::uint32_t>(part) * factors[i];
    }
    weight = static_cast<std::int32_t>(sum);
    return true;
}

QWidget *dialogParent(QObject *owner)
{
    for (QObject *o = owner; o; o = o->parent()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->window();
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// TVInfoDownload

namespace {
// Hand-over between a worker and the GUI thread: the worker waits here until
// its report has run (or it was let go).
QMutex handoverMutex;
QWaitCondition handoverDone;
} // namespace

TVInfoDownload::TVInfoDownload(TVersionCheck *owner, const QString &uri, bool failureDlg,
                               int timeoutMs)
    : fOwner(owner), fURI(uri), fFailureDlg(failureDlg), fTimeoutMs(timeoutMs)
{
}

TVInfoDownload::~TVInfoDownload()
{
    abandon();
    wait();
}

void TVInfoDownload::abandon()
{
    QMutexLocker lock(&handoverMutex);
    fAbandoned = true;
    handoverDone.wakeAll();
}

void TVInfoDownload::run()
{
    fver.clear();
    fFailure = DownloadVersion(fURI, fver, fTimeoutMs, &fAbandoned) != 0;
    if (fAbandoned)
        return;

    // Hand the result to the GUI thread and wait until it has been reported.
    // A queued call (instead of a blocking one) lets the owner's destructor
    // drop the report and release this thread without serving events.
    QPointer<TVersionCheck> owner(fOwner);
    QMetaObject::invokeMethod(
        fOwner, [owner, this] {
            if (owner)
                owner->ReportResult(this);
        },
        Qt::QueuedConnection);

    QMutexLocker lock(&handoverMutex);
    while (!fReported && !fAbandoned)
        handoverDone.wait(&handoverMutex);
}

QString TVInfoDownload::QueryURL(const QString &address)
{
    const QUrl file(address, QUrl::TolerantMode);
    if (!isWebUrl(file))
        return QString();
    QUrl query;
    query.setScheme(file.scheme());
    query.setAuthority(file.authority(QUrl::FullyEncoded), QUrl::StrictMode);
    query.setPath(QStringLiteral("/pad/getpad.php"));
    query.setQuery(QStringLiteral("pad=") + TVersionCheck::GetURLPath(address)
                       + QStringLiteral("&field=version"),
                   QUrl::StrictMode);
    return query.toString(QUrl::FullyEncoded);
}

int TVInfoDownload::DownloadVersion(const QString &address, QString &version, int timeoutMs,
                                    const std::atomic<bool> *abortFlag)
{
    version.clear();
    const QString target = QueryURL(address);
    if (target.isEmpty())
        return -1;

    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(target, QUrl::StrictMode)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Check updates"));

    QEventLoop loop;
    QByteArray body;
    bool gotEnough = false;
    bool timedOut = false;

    QNetworkReply *reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(MaxReplyBytes - body.size());
        if (body.size() >= MaxReplyBytes) {
            gotEnough = true;
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    deadline.start(timeoutMs);

    QTimer poll;
    if (abortFlag) {
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (abortFlag->load())
                loop.quit();
        });
        poll.start(50);
    }

    if (!reply->isFinished())
        loop.exec();

    bool ok = false;
    if (!timedOut && !(abortFlag && abortFlag->load())) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (gotEnough) {
            ok = status < 400;
        } else if (reply->isFinished()) {
            if (body.size() < MaxReplyBytes)
                body += reply->read(MaxReplyBytes - body.size());
            ok = reply->error() == QNetworkReply::NoError && status < 400;
        }
    }
    reply->disconnect(&loop);
    if (!reply->isFinished())
        reply->abort();
    delete reply;

    if (!ok)
        return -1;
    const QByteArray text = trimControl(body);
    if (text.isEmpty())
        return -1;
    version = QString::fromUtf8(text);
    return 0;
}

// ---------------------------------------------------------------------------
// TVersionCheck

TVersionCheck::TVersionCheck(QObject *AOwner) : QObject(AOwner)
{
    fpresent = ReadVersionInfo();
}

TVersionCheck::~TVersionCheck()
{
    // The report of a check still under way is dropped: its window is going.
    fDestroying = true;
    if (thread) {
        thread->abandon();
        thread->wait();
        delete thread;
        thread = nullptr;
    }
}

bool TVersionCheck::ReadVersionInfo()
{
    // The record is compiled into the program from the build's project version.
    const QString version = QString::fromUtf8(VersionInfo::FileVersion);
    const QString product = QString::fromUtf8(VersionInfo::ProductName);
    const QString description = QString::fromUtf8(VersionInfo::FileDescription);
    if (!version.isEmpty())
        fFileversion = version;
    if (!product.isEmpty())
        fproductname = product;
    if (!description.isEmpty())
        fProductDescription = description;
    return true;
}

bool TVersionCheck::isRunning() const
{
    return thread && !thread->isFinished();
}

bool TVersionCheck::waitForWorker()
{
    QPointer<TVersionCheck> self(this);
    QPointer<TVInfoDownload> worker(thread);
    if (!worker)
        return true;
    if (!worker->isFinished()) {
        // Keep serving events (but not user input) so that the worker's
        // report can run on this thread; otherwise both threads would wait
        // for each other.
        QEventLoop loop;
        connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (!worker->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!self)
        return false; // destroyed meanwhile; its destructor freed the worker
    if (worker)
        worker->wait();
    return true;
}

void TVersionCheck::Execute()
{
    if (fReporting) {
        // Asked from inside a report (e.g. from OnGetURL): that worker cannot
        // end before the report returns, so start the next check afterwards.
        QTimer::singleShot(0, this, &TVersionCheck::Execute);
        return;
    }
    if (fWaiting)
        return; // a check is already queued behind the running one
    if (thread) {
        fWaiting = true;
        if (!waitForWorker())
            return;
        fWaiting = false;
        delete thread;
        thread = nullptr;
    }
    thread = new TVInfoDownload(this, fURLCurrVerFile, fFailureDlg, fTimeoutMs);
    thread->start();
}

QString TVersionCheck::GetURLPath(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString path = url.path(QUrl::FullyDecoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool TVersionCheck::IsNewerVersion(const QString &published, const QString &own, bool *valid)
{
    std::int32_t publishedWeight = 0;
    std::int32_t ownWeight = 0;
    const bool ok = published.contains(QLatin1Char('.')) && own.contains(QLatin1Char('.'))
                    && versionWeight(published, publishedWeight)
                    && versionWeight(own, ownWeight);
    if (valid)
        *valid = ok;
    return ok && ownWeight < publishedWeight;
}

void TVersionCheck::ReportResult(TVInfoDownload *worker)
{
    if (worker != thread)
        return;
    QPointer<TVersionCheck> self(this);
    fReporting = true;
    if (!fDestroying) {
        if (!worker->fFailure) {
            CheckVersion(worker->fver);
        } else if (worker->fFailureDlg) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                            QStringLiteral("Could not download file version information from: ")
                                + kLineBreak + worker->fURI,
                            QMessageBox::Ok, dialogParent(this));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }
    if (!self)
        return; // destroyed while a dialog was open; it has let the worker go
    fReporting = false;
    {
        QMutexLocker lock(&handoverMutex);
        worker->fReported = true;
        handoverDone.wakeAll();
    }
    emit checkFinished();
}

void TVersionCheck::CheckVersion(const QString &v)
{
    if (!fpresent)
        return;
    QPointer<TVersionCheck> self(this);
    if (fOnGetURL) {
        fOnGetURL(this, v, fDownloadURL);
        if (!self)
            return;
    }

    bool valid = false;
    const bool newer = IsNewerVersion(v.trimmed(), fFileversion, &valid);
    if (!valid)
        return; // not a version we can compare: say nothing

    if (newer) {
        if (!fDownloadDlg)
            return;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                        QStringLiteral("There is a new version ") + v + QStringLiteral(" of this program")
                            + kLineBreak + QStringLiteral("available at ") + fSiteName + kLineBreak
                            + QStringLiteral("Do you want to download it now?"),
                        QMessageBox::Yes | QMessageBox::No, dialogParent(this));
        box.setTextFormat(Qt::PlainText);
        const int answer = box.exec();
        if (!self || answer != QMessageBox::Yes)
            return;
        // Only the program's own download address is ever opened.
        const QUrl url(fDownloadURL, QUrl::TolerantMode);
        if (isWebUrl(url))
            QDesktopServices::openUrl(url);
    } else if (fNoUpdatesDlg) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                        QStringLiteral("You already have the latest version ") + fFileversion
                            + QStringLiteral(" of this program"),
                        QMessageBox::Ok, dialogParent(this));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
