#pragma once

// Update check: the program's own version record and the query of the latest
// published version on the maker's site, with the download offer.

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// Worker of one check: fetches the published version text and reports it
// with `downloaded`, a signal that reaches the owner queued; it never waits
// for the owner's thread. Freed by its owner, never by itself.
class VersionDownload : public QThread
{
    Q_OBJECT
public:
    VersionDownload(const QString &uri, bool failureDlg, int timeoutMs);
    // Ends a download under way early (without a report) and waits for the thread.
    ~VersionDownload() override;

    // Fetches the published version through the maker's query script for the
    // version-description file `address`. 0 on success, -1 on failure.
    // Gives up after `timeoutMs` or when `abortFlag` turns true.
    static int downloadVersion(const QString &address, QString &version, int timeoutMs,
                               const std::atomic<bool> *abortFlag = nullptr);

    // The query address asked for the version of `address`.
    static QString queryUrl(const QString &address);

    bool failureDialog() const { return m_failureDialog; }
    QString uri() const { return m_uri; }

    // Ends the download early; no report is sent then. Used when the owner
    // goes away. Any thread.
    void abandon() { m_abandoned = true; }

signals:
    // Once per run, from the worker's thread, unless abandoned: the fetched
    // version text, or `failed` when there is none.
    void downloaded(const QString &version, bool failed);

protected:
    void run() override;

private:
    const QString m_uri;
    const bool m_failureDialog;
    const int m_timeoutMs;

    // Written by the owner's thread, read by the worker.
    std::atomic<bool> m_abandoned{false};
};

class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    // A request that gets no answer gives up after this long.
    static constexpr int DefaultTimeoutMs = 15000;

    explicit UpdateCheck(QObject *AOwner = nullptr);
    // Ends a running check (its report is dropped), then frees the worker.
    ~UpdateCheck() override;

    // Starts one check in the background; while an earlier check's report is
    // still to come, first waits for it (serving events), so that report is
    // shown before the new check starts.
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
    int timeout() const { return m_timeoutMs; }
    void setTimeout(int ms) { m_timeoutMs = ms; }

    bool hasVersionInfo() const { return m_versionInfoPresent; }
    QString fileVersion() const { return m_fileVersion; }
    QString productName() const { return m_productName; }
    QString productDescription() const { return m_productDescription; }

signals:
    // The published version has been fetched; emitted before it is compared
    // with the own one, with the current download address.
    void versionFetched(const QString &publishedVersion, const QString &downloadUrl);
    // Emitted on the GUI thread after each check's result has been handled
    // (dialogs closed). Lets callers and tests follow a background check.
    void checkFinished();

protected:
    // Reads the version record built into the program; result goes to fpresent.
    bool readVersionInfo();
    void checkVersion(const QString &v);
    // Runs on the GUI thread with the result of `worker`.
    void reportResult(VersionDownload *worker, const QString &version, bool failed);

    VersionDownload *m_worker = nullptr;
    bool m_failureDialog = false;
    QString m_versionFileUrl;
    QString m_siteName;
    bool m_downloadDialog = true;
    bool m_noUpdatesDialog = true;
    bool m_versionInfoPresent = false;
    QString m_fileVersion = QStringLiteral("0.0.0.0");
    QString m_productName = QStringLiteral("Unknown");
    QString m_productDescription = QStringLiteral("Unknown");
    QString m_downloadUrl;
    int m_timeoutMs = DefaultTimeoutMs;

private:
    // Serves events until the current check has been reported; false when
    // this checker was destroyed meanwhile.
    bool waitForReport();
    bool m_waiting = false;
    bool m_reporting = false;
    // The current worker's report has not been handled yet.
    bool m_reportPending = false;
};
