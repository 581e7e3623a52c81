#pragma once

// One conversion job: runs the encoder (ffmpeg) on one input file, turns its
// diagnostic output into a percentage and ends with a result.
//
// Typical use from the batch driver (GUI thread):
//
//     Converter = new TPipeConvert(this);
//     Converter->OnStatus = [this](TPipeConvert *, TPortalStatus, int, int, int cur) { ... };
//     Converter->OnFinished = [this](TPipeConvert *, TConvertResult r) { ... next row ... };
//     ...
//     const QString encoder = EncoderPath();          // may be empty: the job then fails
//     Converter->DoConvert(inputPath, outputPath, encoder,
//                          ConvertProfile(row.audioindex, BuildAudioArgs(Settings.preset)));
//
// The encoder is started from an argument vector, never through a shell:
//     <encoder> -nostdin -y -i file:<input> <profile...> file:<output>
// The input and output paths are whole arguments of their own, prefixed with
// "file:" so that no name (a leading '-', "pipe:", "http:", quotes, blanks,
// newlines, "$()", any characters) can become an option, a protocol or
// another output. The profile holds options only, never a file name.
//
// Notifications run on the GUI thread (the thread that owns the TPipeConvert)
// while the worker waits for them to return; OnFinished may call DoConvert
// again at once. Cancel asks the worker to end the encoder; the job then
// reports cOk (the caller tells a cancel apart by its own state). Destroying a
// TPipeConvert cancels a running job and waits for it; no notification is
// delivered after destruction has begun. To drop the converter from inside
// one of its own notifications, use deleteLater().
//
// All members of TPipeConvert are for the thread that owns it.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

enum TPortalStatus {
    tpInit, tpStatusChange, tpFinished, tpError, tpDownStart, tpDownEnd, tpDownProgress, tpDebug
};

enum TConvertResult { cOk, cError, cSkipped };

class TConvertThread;
class TPipeConvert;

using TConvertOnProgress = std::function<void(TConvertThread *Sender, int AMin, int AMax, int ACur)>;
using TConvertOnFinished = std::function<void(TPipeConvert *Sender, TConvertResult AResult)>;
using TConvertCallback = std::function<void(TPipeConvert *Sender, TPortalStatus ThreadStatus,
                                            int AMin, int AMax, int ACur)>;
using TConvertOnStart = std::function<void(TConvertThread *Sender)>;
using TConvertOnError = std::function<void(TConvertThread *Sender, const QString &msg)>;
using TConvertThreadOnFinished = std::function<void(TConvertThread *Sender, TConvertResult AResult)>;

// The encoder beside the program when present and executable, else the one
// on PATH, else an empty string.
QString EncoderPath();

// The per-item options: "-map_metadata 0:g -id3v2_version 3 -map 0:a:<index>
// -vn" followed by the audio options. The text form splits the audio options
// (e.g. BuildAudioArgs' "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k") at
// blanks, honouring double quotes; it must not hold file names.
QStringList ConvertProfile(int audioIndex, const QStringList &audioArgs);
QStringList ConvertProfile(int audioIndex, const QString &audioArgs);

// A path as one encoder argument that can only mean that local file.
QString EncoderFileArgument(const QString &path);

// The encoder's arguments after its own name, as the job passes them.
QStringList ConvertArguments(const QString &InFile, const QString &OutFile, const QStringList &Profile);

// Shared between a TPipeConvert and its workers; lets the owner go away while
// a worker waits for the GUI thread.
struct TConvertLink;

// Worker of one job. Made by TPipeConvert::DoConvert; frees itself after its
// run (FreeOnTerminate). Can be made directly to feed the chunk handler.
class TConvertThread : public QThread
{
    Q_OBJECT

public:
    TConvertThread(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                   const QStringList &Profile, QObject *parent = nullptr);
    ~TConvertThread() override;

    // Parses one piece of the encoder's output: reads the duration, sends
    // progress through OnProgress. Runs on the worker during a job.
    void HandleChunk(QByteArrayView piece);

    // Duration of the input in whole seconds, 0 until read.
    double Duration() const { return FDuration; }
    // Text carried over while a cut duration line waits for its end.
    QByteArray Buf() const { return FBuf; }
    // Bound of the carried text.
    static constexpr qsizetype MaxBuf = 64 * 1024;

    bool FreeOnTerminate() const { return FFreeOnTerminate; }
    void SetFreeOnTerminate(bool value) { FFreeOnTerminate = value; }

    QString InFile() const { return FInFile; }
    QString OutFile() const { return FOutFile; }
    QString FFmpegPath() const { return FFFmpegPath; }
    QStringList Profile() const { return FProfile; }
    // The command for display and messages (quoted); never executed as text.
    QString CommandLineText() const;

    // Called on the GUI thread of the receiver set by TPipeConvert (directly
    // when there is none, as for a thread made by hand).
    TConvertOnStart OnStart;
    TConvertOnProgress OnProgress;
    TConvertThreadOnFinished OnFinished;
    TConvertOnError onError;

protected:
    void run() override;

private:
    friend class TPipeConvert;
    // Runs fn on the receiver's thread and waits; returns at once when the
    // owner is being destroyed.
    void Synchronize(const std::function<void()> &fn);
    bool cancelRequested() const;

    QByteArray FBuf;
    QString FInFile;
    QString FOutFile;
    QString FFFmpegPath;
    QStringList FProfile;
    TConvertResult FStatus = cError;
    int FMin = 0;
    int FMax = 100;
    int FCur = 0;
    double FDuration = 0;
    bool FFreeOnTerminate = true;

    QObject *FReceiver = nullptr;
    std::shared_ptr<TConvertLink> FLink;
};

class TPipeConvert : public QObject
{
    Q_OBJECT

public:
    explicit TPipeConvert(QObject *parent = nullptr);
    // Cancels a running job and waits for its worker.
    ~TPipeConvert() override;

    // Starts a job and returns at once. OutFile is the output path, passed to
    // the encoder as the last argument; Profile holds the options between the
    // input and the output (see ConvertProfile). An empty or missing
    // FFmpegPath ends the job with cError.
    void DoConvert(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                   const QStringList &Profile);
    // Asks the running job to end the encoder; nothing when no job runs.
    void Cancel();

    bool Running() const { return !FThreadFinished; }
    QString ErrorMessage() const { return FErr; }
    TConvertResult Result() const { return FResult; }
    TPortalStatus Status() const { return FStatus; }
    TConvertThread *Thread() const { return FThread.data(); }

    // Receives a cError result when assigned.
    TConvertOnFinished OnError;
    // Receives every other result (and cError when OnError is not assigned).
    TConvertOnFinished OnFinished;
    // Receives progress (tpDownProgress, 0, 100, percent).
    TConvertCallback OnStatus;

private:
    void DoOnStart(TConvertThread *Sender);
    void DoOnProgress(TConvertThread *Sender, int AMin, int AMax, int ACur);
    void DoOnFinished(TConvertThread *Sender, TConvertResult AResult);
    void DoOnError(TConvertThread *Sender, const QString &msg);

    TPortalStatus FStatus = tpInit;
    int FMin = 0;
    int FMax = 0;
    int FCur = 0;
    bool FThreadFinished = true;
    TConvertResult FResult = cOk;
    QString FErr;
    QPointer<TConvertThread> FThread;
    QList<QPointer<TConvertThread>> FWorkers;
    std::shared_ptr<TConvertLink> FLink;
};
