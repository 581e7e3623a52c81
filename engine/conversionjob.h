#pragma once

// One conversion job: runs the encoder (ffmpeg) on one input file, turns its
// diagnostic output into a percentage and ends with a result.
//
// Typical use from the batch driver (GUI thread):
//
//     Converter = new ConversionJob(this);
//     Converter->OnStatus = [this](ConversionJob *, JobStatus, int, int, int cur) { ... };
//     Converter->OnFinished = [this](ConversionJob *, ConversionResult r) { ... next row ... };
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
// Notifications run on the GUI thread (the thread that owns the ConversionJob)
// while the worker waits for them to return; OnFinished may call DoConvert
// again at once. Cancel asks the worker to end the encoder; the job then
// reports ConversionOk (the caller tells a cancel apart by its own state). Destroying a
// ConversionJob cancels a running job and waits for it; no notification is
// delivered after destruction has begun. To drop the converter from inside
// one of its own notifications, use deleteLater().
//
// All members of ConversionJob are for the thread that owns it.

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

enum JobStatus {
    JobInit, JobStatusChange, JobFinished, JobError, JobDownStart, JobDownEnd, JobProgress, JobDebug
};

enum ConversionResult { ConversionOk, ConversionError, ConversionSkipped };

class ConversionWorker;
class ConversionJob;

using WorkerProgressHandler = std::function<void(ConversionWorker *Sender, int AMin, int AMax, int ACur)>;
using JobFinishedHandler = std::function<void(ConversionJob *Sender, ConversionResult AResult)>;
using JobStatusHandler = std::function<void(ConversionJob *Sender, JobStatus ThreadStatus,
                                            int AMin, int AMax, int ACur)>;
using WorkerStartHandler = std::function<void(ConversionWorker *Sender)>;
using WorkerErrorHandler = std::function<void(ConversionWorker *Sender, const QString &msg)>;
using WorkerFinishedHandler = std::function<void(ConversionWorker *Sender, ConversionResult AResult)>;

// The encoder beside the program when present and executable, else the one
// on PATH, else an empty string.
QString encoderPath();

// The per-item options: "-map_metadata 0:g -id3v2_version 3 -map 0:a:<index>
// -vn" followed by the audio options. The text form splits the audio options
// (e.g. BuildAudioArgs' "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k") at
// blanks, honouring double quotes; it must not hold file names.
QStringList convertProfile(int audioIndex, const QStringList &audioArgs);
QStringList ConvertProfile(int audioIndex, const QString &audioArgs);

// A path as one encoder argument that can only mean that local file.
QString encoderFileArgument(const QString &path);

// The encoder's arguments after its own name, as the job passes them.
QStringList convertArguments(const QString &InFile, const QString &OutFile, const QStringList &Profile);

// Shared between a ConversionJob and its workers; lets the owner go away while
// a worker waits for the GUI thread.
struct ConversionLink;

// Worker of one job. Made by ConversionJob::DoConvert; frees itself after its
// run (FreeOnTerminate). Can be made directly to feed the chunk handler.
class ConversionWorker : public QThread
{
    Q_OBJECT

public:
    ConversionWorker(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                   const QStringList &Profile, QObject *parent = nullptr);
    ~ConversionWorker() override;

    // Parses one piece of the encoder's output: reads the duration, sends
    // progress through OnProgress. Runs on the worker during a job.
    void handleChunk(QByteArrayView piece);

    // Duration of the input in whole seconds, 0 until read.
    double duration() const { return m_duration; }
    // Text carried over while a cut duration line waits for its end.
    QByteArray carriedText() const { return m_carried; }
    // Bound of the carried text.
    static constexpr qsizetype MaxBuf = 64 * 1024;

    bool freeOnTerminate() const { return m_freeOnTerminate; }
    void setFreeOnTerminate(bool value) { m_freeOnTerminate = value; }

    QString inFile() const { return m_inFile; }
    QString outFile() const { return m_outFile; }
    QString ffmpegPath() const { return m_ffmpegPath; }
    QStringList profile() const { return m_profile; }
    // The command for display and messages (quoted); never executed as text.
    QString commandLineText() const;

    // Called on the GUI thread of the receiver set by ConversionJob (directly
    // when there is none, as for a thread made by hand).
    WorkerStartHandler onStart;
    WorkerProgressHandler onProgress;
    WorkerFinishedHandler onFinished;
    WorkerErrorHandler onError;

protected:
    void run() override;

private:
    friend class ConversionJob;
    // Runs fn on the receiver's thread and waits; returns at once when the
    // owner is being destroyed.
    void synchronize(const std::function<void()> &fn);
    bool cancelRequested() const;

    QByteArray m_carried;
    QString m_inFile;
    QString m_outFile;
    QString m_ffmpegPath;
    QStringList m_profile;
    ConversionResult m_status = ConversionError;
    int m_min = 0;
    int m_max = 100;
    int m_cur = 0;
    double m_duration = 0;
    bool m_freeOnTerminate = true;

    QObject *m_receiver = nullptr;
    std::shared_ptr<ConversionLink> m_link;
};

class ConversionJob : public QObject
{
    Q_OBJECT

public:
    explicit ConversionJob(QObject *parent = nullptr);
    // Cancels a running job and waits for its worker.
    ~ConversionJob() override;

    // Starts a job and returns at once. OutFile is the output path, passed to
    // the encoder as the last argument; Profile holds the options between the
    // input and the output (see ConvertProfile). An empty or missing
    // FFmpegPath ends the job with ConversionError.
    void start(const QString &InFile, const QString &OutFile, const QString &FFmpegPath,
                   const QStringList &Profile);
    // Asks the running job to end the encoder; nothing when no job runs.
    void cancel();

    bool isRunning() const { return !m_workerFinished; }
    QString errorMessage() const { return m_errorMessage; }
    ConversionResult result() const { return m_result; }
    JobStatus status() const { return m_status; }
    ConversionWorker *worker() const { return m_worker.data(); }

    // Receives a ConversionError result when assigned.
    JobFinishedHandler onError;
    // Receives every other result (and ConversionError when OnError is not assigned).
    JobFinishedHandler onFinished;
    // Receives progress (JobProgress, 0, 100, percent).
    JobStatusHandler onStatus;

private:
    void workerStarted(ConversionWorker *Sender);
    void workerProgress(ConversionWorker *Sender, int AMin, int AMax, int ACur);
    void workerFinished(ConversionWorker *Sender, ConversionResult AResult);
    void workerError(ConversionWorker *Sender, const QString &msg);

    JobStatus m_status = JobInit;
    int m_min = 0;
    int m_max = 0;
    int m_cur = 0;
    bool m_workerFinished = true;
    ConversionResult m_result = ConversionOk;
    QString m_errorMessage;
    QPointer<ConversionWorker> m_worker;
    QList<QPointer<ConversionWorker>> m_workers;
    std::shared_ptr<ConversionLink> m_link;
};
