#pragma once

// Update check: the program's own version record and the query of the latest
// published version on the maker's site, with the download offer.

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class UpdateCheck;

// Raised before the comparison with the published version just fetched and
// the current download address.
using VersionFetchedHandler =
    std::function<void(QObject *Sender, QString CurrentVersion, QString DownloadURL)>;

// Worker of one check: fetches the published version text and hands the
// result to its owner on the GUI thread. Freed by its owner, never by itself.
class VersionDownload : public QThread
{
    Q_OBJECT
public:
    VersionDownload(UpdateCheck *owner, const QString &uri, bool failureDlg, int timeoutMs);
    ~VersionDownload() override;

    // Fetches the published version through the maker's query script for the
    // version-description file `address`. 0 on success, -1 on failure.
    // Gives up after `timeoutMs` or when `abortFlag` turns true.
    static int downloadVersion(const QString &address, QString &version, int timeoutMs,
                               const std::atomic<bool> *abortFlag = nullptr);

    // The query address asked for the version of `address`.
    static QString queryUrl(const QString &address);

    QString fetchedVersion() const { return m_version; }
    bool failed() const { return m_failure; }
    bool failureDialog() const { return m_failureDialog; }
    QString uri() const { return m_uri; }

    // Lets a worker blocked in its hand-over go without the report and ends
    // its download early. Used when the owner goes away.
    void abandon();

protected:
    void run() override;

private:
    friend class UpdateCheck;

    UpdateCheck *m_owner;
    QString m_uri;
    QString m_version;
    bool m_failure = false;
    bool m_failureDialog = false;
    int m_timeoutMs;

    std::atomic<bool> m_abandoned{false};
    std::atomic<bool> m_reported{false};
};

class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    // A request that gets no answer gives up after this long.
    static constexpr int DefaultTimeoutMs = 15000;

    explicit UpdateCheck(QObject *AOwner = nullptr);
    // Waits for a running check (its report is dropped), then frees the worker.
    ~UpdateCheck() override;

    // Starts one check in the background; first waits for the worker of an
    // earlier check to end (its report is shown before the new check starts).
    void execute();

    // True while a check's worker exists and has not ended.
    bool isRunning() const;

    // Published version against own version: true only when the published
    // weight is greater. `valid` is false when either text is not a dotted
    // version of at least four integer parts (no dialog is shown then).
    static bool isNewerVersion(const QString &published, const QString &own, bool *valid = nullptr);

    // The path part of an address, unsafe characters escaped.
    static QString urlPath(const QString &address);

    QString versionFileUrl() const { return m_versionFileUrl; }
    void setVersionFileUrl(const QString &v) { m_versionFileUrl = v; }
    QString siteName() const { return m_siteName; }
    void setSiteName(const QString &v) { m_siteName = v; }
    QString downloadUrl() const { return m_downloadUrl; }
    void setDownloadUrl(const QString &v) { m_downloadUrl = v; }
    bool failureDialog() const { return m_failureDialog; }
    void setFailureDialog(bool v) { m_failureDialog = v; }
    bool downloadDialog() const { return m_downloadDialog; }
    void setDownloadDialog(bool v) { m_downloadDialog = v; }
    bool noUpdatesDialog() const { return m_noUpdatesDialog; }
    void setNoUpdatesDialog(bool v) { m_noUpdatesDialog = v; }
    VersionFetchedHandler onGetUrl() const { return m_onGetUrl; }
    void setOnGetUrl(VersionFetchedHandler v) { m_onGetUrl = std::move(v); }
    int timeout() const { return m_timeoutMs; }
    void setTimeout(int ms) { m_timeoutMs = ms; }

    bool hasVersionInfo() const { return m_versionInfoPresent; }
    QString fileVersion() const { return m_fileVersion; }
    QString productName() const { return m_productName; }
    QString productDescription() const { return m_productDescription; }

signals:
    // Emitted on the GUI thread after each check's result has been handled
    // (dialogs closed). Lets callers and tests follow a background check.
    void checkFinished();

protected:
    // Reads the version record built into the program; result goes to fpresent.
    bool readVersionInfo();
    void checkVersion(const QString &v);
    // Runs on the GUI thread with the result of `worker`.
    void reportResult(VersionDownload *worker);

    VersionDownload *m_worker = nullptr;
    bool m_failureDialog = false;
    QString m_versionFileUrl;
    QString m_siteName;
    VersionFetchedHandler m_onGetUrl;
    bool m_downloadDialog = true;
    bool m_noUpdatesDialog = true;
    bool m_versionInfoPresent = false;
    QString m_fileVersion = QStringLiteral("0.0.0.0");
    QString m_productName = QStringLiteral("Unknown");
    QString m_productDescription = QStringLiteral("Unknown");
    QString m_downloadUrl;
    int m_timeoutMs = DefaultTimeoutMs;

private:
    friend class VersionDownload;
    // Waits for the current worker to end; false when this checker was
    // destroyed meanwhile.
    bool waitForWorker();
    bool m_waiting = false;
    bool m_destroying = false;
    bool m_reporting = false;
};
