/*
 * Checks in the background for a newer published version of the program and offers to download it.
 * UpdateCheck::execute starts a VersionDownload thread. That thread runs downloadVersion with its
 * own event loop and network manager and sends the trimmed reply text back through a queued
 * signal. On the owner's thread, reportResult passes the text to checkVersion, which compares
 * four-part weights and shows the offer or the "latest version" box; a failed download shows the
 * failure box instead. The flags m_reportPending, m_waiting and m_reporting make each report
 * finish before the next worker is made, and every dialog step checks again that the checker still
 * exists.
 */
#include "updatecheck.h"

#include "updatelog.h"
#include "versioninfo.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>

namespace {

// At most this much of the reply is looked at.
constexpr qsizetype MaxReplyBytes = 1024;

// The dialog texts use this as their line break, and the plain-text boxes show it as a new line.
const QString kLineBreak = QStringLiteral("\r\n");

// Only web addresses are fetched or opened: the checker must never be
// turned into a way to read local files or launch other handlers.
bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // A URL with an accepted scheme but no host still fails, so "https:" alone is refused, as is
    // every scheme other than http and https.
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

// Walks up from the owner to the first widget and returns that widget's top-level window. If the
// chain holds no widget it returns null, and the box then has no parent.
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
// VersionDownload

VersionDownload::VersionDownload(const QString &uri, bool failureDlg, int timeoutMs)
    : m_uri(uri)
    , m_failureDialog(failureDlg)
    , m_timeoutMs(timeoutMs)
{
}

// abandon sets the flag that downloadVersion polls every 50 ms, so wait() returns soon after
// instead of after the full timeout.
VersionDownload::~VersionDownload()
{
    abandon();
    wait();
}

void VersionDownload::run()
{
    QString version;
    // The same flag ends the network wait and, checked again just below, suppresses the signal.
    const bool failed = downloadVersion(m_uri, version, m_timeoutMs, &m_abandoned) != 0;
    if (m_abandoned)
        return;
    // Queued to the owner; dropped there should it go away first.
    emit downloaded(version, failed);
}

QString VersionDownload::queryUrl(const QString &address)
{
    const QUrl file(address, QUrl::TolerantMode);
    if (!isWebUrl(file))
        return QString();
    // The query keeps the file address's scheme and authority, swaps the path for the query
    // script, and puts the file's escaped path into pad. A file at /d/v.xml gives
    // pad=/d/v.xml&field=version. Any address that is not http or https with a host gives an empty
    // string.
    QUrl query;
    query.setScheme(file.scheme());
    query.setAuthority(file.authority(QUrl::FullyEncoded), QUrl::StrictMode);
    query.setPath(QStringLiteral("/pad/getpad.php"));
    query.setQuery(QStringLiteral("pad=") + UpdateCheck::urlPath(address) + QStringLiteral("&field=version"),
                   QUrl::StrictMode);
    return query.toString(QUrl::FullyEncoded);
}

int VersionDownload::downloadVersion(const QString &address, QString &version, int timeoutMs,
                                     const std::atomic<bool> *abortFlag)
{
    // Clearing first means every failure path leaves version empty.
    version.clear();
    const QString target = queryUrl(address);
    if (target.isEmpty())
        return -1;

    // This sets the proxy choice for the whole process, not only for this request.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(target, QUrl::StrictMode)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Check updates"));

    QEventLoop loop;
    QByteArray body;
    bool gotEnough = false;
    bool timedOut = false;

    qCDebug(lcUpdate).noquote() << "asking" << target;
    QNetworkReply *reply = manager.get(request);
    // Each read takes only what still fits under the 1024-byte cap. Once the cap is reached the
    // loop stops without waiting for the rest, and the reply is then judged by its HTTP status
    // alone.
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
        // An atomic cannot wake the loop, so the flag is polled, and an abort takes up to about 50
        // ms to be noticed.
        poll.start(50);
    }

    if (!reply->isFinished())
        loop.exec();

    bool ok = false;
    // A timeout is checked first, then an abort, which fails without a log line. A capped reply
    // needs only a status below 400. A finished reply first picks up any unread bytes and must
    // also have no network error. A reply that is neither capped nor finished stays failed.
    if (timedOut) {
        qCWarning(lcUpdate) << "no answer within" << timeoutMs << "ms";
    } else if (!(abortFlag && abortFlag->load())) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (gotEnough) {
            ok = status < 400;
        } else if (reply->isFinished()) {
            if (body.size() < MaxReplyBytes)
                body += reply->read(MaxReplyBytes - body.size());
            ok = reply->error() == QNetworkReply::NoError && status < 400;
        }
        if (!ok)
            qCWarning(lcUpdate).noquote() << "request failed: HTTP status" << status << "-" << reply->errorString();
    }
    // Disconnecting before abort() keeps the lambdas, which write to locals, from running while
    // the reply is torn down.
    reply->disconnect(&loop);
    if (!reply->isFinished())
        reply->abort();
    delete reply;

    if (!ok)
        return -1;
    // A reply that is empty after trimming counts as failure, so version is non-empty whenever 0
    // is returned.
    const QByteArray text = trimControl(body);
    if (text.isEmpty())
        return -1;
    version = QString::fromUtf8(text);
    return 0;
}

// ---------------------------------------------------------------------------
// UpdateCheck

UpdateCheck::UpdateCheck(QObject *AOwner)
    : QObject(AOwner)
{
    // readVersionInfo returns true in every case, so checkVersion always goes on past its first
    // test.
    m_versionInfoPresent = readVersionInfo();
}

UpdateCheck::~UpdateCheck()
{
    // The report of a check still under way is dropped: its window is going.
    // A report already queued for this object goes with it.
    delete m_worker;
    // Deleting the worker abandons its download and blocks until its thread ends. The queued
    // lambda, whose context is this object, is dropped along with it.
    m_worker = nullptr;
}

bool UpdateCheck::readVersionInfo()
{
    // The record is compiled into the program from the build's project version.
    const QString version = QString::fromUtf8(VersionInfo::FileVersion);
    const QString product = QString::fromUtf8(VersionInfo::ProductName);
    const QString description = QString::fromUtf8(VersionInfo::FileDescription);
    if (!version.isEmpty())
        m_fileVersion = version;
    if (!product.isEmpty())
        m_productName = product;
    if (!description.isEmpty())
        m_productDescription = description;
    return true;
}

bool UpdateCheck::isRunning() const
{
    // A worker that has ended but whose report is still queued counts as not running;
    // m_reportPending covers that case.
    return m_worker && !m_worker->isFinished();
}

bool UpdateCheck::waitForReport()
{
    if (!m_reportPending)
        return true;
    // Serve events (but not user input): the report arrives as one of them.
    QPointer<UpdateCheck> self(this);
    QEventLoop loop;
    connect(this, &UpdateCheck::checkFinished, &loop, &QEventLoop::quit);
    // A handler run inside this loop may delete the checker, so the loop also quits on destroyed,
    // and the QPointer then tells the caller.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Destroyed meanwhile: its destructor freed the worker.
    return !self.isNull();
}

void UpdateCheck::execute()
{
    if (m_reporting) {
        // Asked from inside a report (e.g. from versionFetched): that worker cannot
        // end before the report returns, so start the next check afterwards.
        QTimer::singleShot(0, this, &UpdateCheck::execute);
        return;
    }
    // Another execute arriving from inside waitForReport's nested loop returns here. Repeated
    // calls therefore collapse into the one check already queued.
    if (m_waiting)
        return; // a check is already queued behind the running one
    if (m_worker) {
        m_waiting = true;
        // Destroyed while waiting: no member may be touched.
        if (!waitForReport())
            return;
        m_waiting = false;
        // This worker has already reported, so deleting it only waits for a thread that has
        // finished emitting.
        delete m_worker;
        m_worker = nullptr;
    }
    auto *worker = new VersionDownload(m_versionFileUrl, m_failureDialog, m_timeoutMs);
    // Capturing the worker lets reportResult drop reports from a worker that is no longer current.
    // The queued connection carries the signal from the worker thread to this object's thread.
    connect(
        worker, &VersionDownload::downloaded, this,
        [this, worker](const QString &version, bool failed) { reportResult(worker, version, failed); },
        Qt::QueuedConnection);
    m_worker = worker;
    // This is set before start, so a following execute waits for this report even if the worker
    // has not emitted yet.
    m_reportPending = true;
    qCDebug(lcUpdate).noquote() << "checking for updates at" << m_versionFileUrl;
    worker->start();
}

QString UpdateCheck::urlPath(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString path = url.path(QUrl::FullyDecoded);
    // The path is decoded fully and re-encoded with '/' kept. Both "/d/a b.xml" and "/d/a%20b.xml"
    // give "/d/a%20b.xml", so an escaped path is not escaped twice.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool UpdateCheck::isNewerVersion(const QString &published, const QString &own, bool *valid)
{
    std::int32_t publishedWeight = 0;
    std::int32_t ownWeight = 0;
    // A failed parse makes valid false and the result false, so it never counts as newer. Equal
    // weights are not newer either.
    const bool ok = published.contains(QLatin1Char('.')) && own.contains(QLatin1Char('.'))
                    && versionWeight(published, publishedWeight) && versionWeight(own, ownWeight);
    if (valid)
        *valid = ok;
    return ok && ownWeight < publishedWeight;
}

void UpdateCheck::reportResult(VersionDownload *worker, const QString &version, bool failed)
{
    if (worker != m_worker)
        return;
    // A dialog below may outlive this checker and its worker.
    const bool failureDialog = worker->failureDialog();
    const QString uri = worker->uri();
    QPointer<UpdateCheck> self(this);
    // While this is set, execute posts itself for later instead of waiting on a worker whose
    // report is being handled.
    m_reporting = true;
    if (!failed) {
        qCDebug(lcUpdate).noquote() << "published version" << version << "own version" << m_fileVersion;
        checkVersion(version);
    } else {
        qCWarning(lcUpdate).noquote() << "update check failed for" << uri;
        if (failureDialog) {
            QMessageBox box(QMessageBox::Critical, tr("Error"),
                            tr("Could not download file version information from: %1").arg(kLineBreak + uri),
                            QMessageBox::Ok, dialogParent(this));
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }
    if (!self)
        return; // destroyed while a dialog was open
    // The flags are cleared before checkFinished, so a waitForReport loop quitting on it, or a
    // handler starting a new check, sees no pending report.
    m_reporting = false;
    m_reportPending = false;
    emit checkFinished();
}

void UpdateCheck::checkVersion(const QString &v)
{
    if (!m_versionInfoPresent)
        return;
    // A receiver may delete the checker.
    QPointer<UpdateCheck> self(this);
    emit versionFetched(v, m_downloadUrl);
    if (!self)
        return;

    bool valid = false;
    // Only the published text is trimmed; the own version is used as stored.
    const bool newer = isNewerVersion(v.trimmed(), m_fileVersion, &valid);
    if (!valid)
        return; // not a version we can compare: say nothing

    if (newer) {
        if (!m_downloadDialog)
            return;
        QMessageBox box(QMessageBox::Question, tr("Confirm"),
                        //: %3 is a line break.
                        tr("There is a new version %1 of this program%3available at %2%3"
                           "Do you want to download it now?")
                            .arg(v, m_siteName, kLineBreak),
                        QMessageBox::Yes | QMessageBox::No, dialogParent(this));
        box.setTextFormat(Qt::PlainText);
        const int answer = box.exec();
        // A "No", a closed box or a destroyed checker all end here without opening anything.
        if (!self || answer != QMessageBox::Yes)
            return;
        // Only the program's own download address is ever opened.
        const QUrl url(m_downloadUrl, QUrl::TolerantMode);
        if (isWebUrl(url))
            QDesktopServices::openUrl(url);
    } else if (m_noUpdatesDialog) {
        QMessageBox box(QMessageBox::Question, tr("Confirm"),
                        tr("You already have the latest version %1 of this program").arg(m_fileVersion),
                        QMessageBox::Ok, dialogParent(this));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
