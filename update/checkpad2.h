#pragma once

// Update check: the program's own version record and the query of the latest
// published version on the maker's site, with the download offer.

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class TVersionCheck;

// Raised before the comparison with the published version just fetched and
// the current download address.
using TOnGetURLEvent =
    std::function<void(QObject *Sender, QString CurrentVersion, QString DownloadURL)>;

// Worker of one check: fetches the published version text and hands the
// result to its owner on the GUI thread. Freed by its owner, never by itself.
class TVInfoDownload : public QThread
{
    Q_OBJECT
public:
    TVInfoDownload(TVersionCheck *owner, const QString &uri, bool failureDlg, int timeoutMs);
    ~TVInfoDownload() override;

    // Fetches the published version through the maker's query script for the
    // version-description file `address`. 0 on success, -1 on failure.
    // Gives up after `timeoutMs` or when `abortFlag` turns true.
    static int DownloadVersion(const QString &address, QString &version, int timeoutMs,
                               const std::atomic<bool> *abortFlag = nullptr);

    // The query address asked for the version of `address`.
    static QString QueryURL(const QString &address);

    QString fetchedVersion() const { return fver; }
    bool failed() const { return fFailure; }
    bool failureDialog() const { return fFailureDlg; }
    QString uri() const { return fURI; }

    // Lets a worker blocked in its hand-over go without the report and ends
    // its download early. Used when the owner goes away.
    void abandon();

protected:
    void run() override;

private:
    friend class TVersionCheck;

    TVersionCheck *fOwner;
    QString fURI;
    QString fver;
    bool fFailure = false;
    bool fFailureDlg = false;
    int fTimeoutMs;

    std::atomic<bool> fAbandoned{false};
    std::atomic<bool> fReported{false};
};

class TVersionCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString URLCurrVerFile READ URLCurrVerFile WRITE setURLCurrVerFile)
    Q_PROPERTY(QString SiteName READ SiteName WRITE setSiteName)
    Q_PROPERTY(QString DownloadURL READ DownloadURL WRITE setDownloadURL)
    Q_PROPERTY(bool FailureDlg READ FailureDlg WRITE setFailureDlg)
    Q_PROPERTY(bool DownloadDlg READ DownloadDlg WRITE setDownloadDlg)
    Q_PROPERTY(bool NoUpdatesDlg READ NoUpdatesDlg WRITE setNoUpdatesDlg)
    Q_PROPERTY(int Timeout READ Timeout WRITE setTimeout)
    Q_PROPERTY(bool VersioInfoPresent READ VersioInfoPresent)
    Q_PROPERTY(QString FileVersion READ FileVersion)
    Q_PROPERTY(QString ProductName READ ProductName)
    Q_PROPERTY(QString ProductDescription READ ProductDescription)

public:
    // A request that gets no answer gives up after this long.
    static constexpr int DefaultTimeoutMs = 15000;

    explicit TVersionCheck(QObject *AOwner = nullptr);
    // Waits for a running check (its report is dropped), then frees the worker.
    ~TVersionCheck() override;

    // Starts one check in the background; first waits for the worker of an
    // earlier check to end (its report is shown before the new check starts).
    void Execute();

    // True while a check's worker exists and has not ended.
    bool isRunning() const;

    // Published version against own version: true only when the published
    // weight is greater. `valid` is false when either text is not a dotted
    // version of at least four integer parts (no dialog is shown then).
    static bool IsNewerVersion(const QString &published, const QString &own, bool *valid = nullptr);

    // The path part of an address, unsafe characters escaped.
    static QString GetURLPath(const QString &address);

    QString URLCurrVerFile() const { return fURLCurrVerFile; }
    void setURLCurrVerFile(const QString &v) { fURLCurrVerFile = v; }
    QString SiteName() const { return fSiteName; }
    void setSiteName(const QString &v) { fSiteName = v; }
    QString DownloadURL() const { return fDownloadURL; }
    void setDownloadURL(const QString &v) { fDownloadURL = v; }
    bool FailureDlg() const { return fFailureDlg; }
    void setFailureDlg(bool v) { fFailureDlg = v; }
    bool DownloadDlg() const { return fDownloadDlg; }
    void setDownloadDlg(bool v) { fDownloadDlg = v; }
    bool NoUpdatesDlg() const { return fNoUpdatesDlg; }
    void setNoUpdatesDlg(bool v) { fNoUpdatesDlg = v; }
    TOnGetURLEvent OnGetURL() const { return fOnGetURL; }
    void setOnGetURL(TOnGetURLEvent v) { fOnGetURL = std::move(v); }
    int Timeout() const { return fTimeoutMs; }
    void setTimeout(int ms) { fTimeoutMs = ms; }

    bool VersioInfoPresent() const { return fpresent; }
    QString FileVersion() const { return fFileversion; }
    QString ProductName() const { return fproductname; }
    QString ProductDescription() const { return fProductDescription; }

signals:
    // Emitted on the GUI thread after each check's result has been handled
    // (dialogs closed). Lets callers and tests follow a background check.
    void checkFinished();

protected:
    // Reads the version record built into the program; result goes to fpresent.
    bool ReadVersionInfo();
    void CheckVersion(const QString &v);
    // Runs on the GUI thread with the result of `worker`.
    void ReportResult(TVInfoDownload *worker);

    TVInfoDownload *thread = nullptr;
    bool fFailureDlg = false;
    QString fURLCurrVerFile;
    QString fSiteName;
    TOnGetURLEvent fOnGetURL;
    bool fDownloadDlg = true;
    bool fNoUpdatesDlg = true;
    bool fpresent = false;
    QString fFileversion = QStringLiteral("0.0.0.0");
    QString fproductname = QStringLiteral("Unknown");
    QString fProductDescription = QStringLiteral("Unknown");
    QString fDownloadURL;
    int fTimeoutMs = DefaultTimeoutMs;

private:
    friend class TVInfoDownload;
    // Waits for the current worker to end; false when this checker was
    // destroyed meanwhile.
    bool waitForWorker();
    bool fWaiting = false;
    bool fDestroying = false;
    bool fReporting = false;
};
