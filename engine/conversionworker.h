#pragma once

// The thread of one conversion job (see ConversionJob): runs the encoder once
// per step of its request, follows its output and ends with an outcome.
//
// Steps, in order, each skipped when the request does not ask for it:
//   cover    one frame into a JPEG in a private temporary folder; a failure
//            only drops the cover (no video, a frame past the end...)
//   measure  the loudness of the track (progress 0-30 %; 0-15 % when the
//            request measures it in this process)
//   encode   the conversion itself (30-100 %, or 0-100 % alone)
//   verify   the request's own check of the finished output
// The temporary folder goes with the run, whatever way it ends. A cancel ends
// the running encoder (SIGTERM, then SIGKILL), skips the rest and ends the
// run with ConversionResult::Cancelled.

#include "conversionrequest.h"
#include "encoderlog.h"
#include "sandbox.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <optional>

// Worker of one job. Made by ConversionJob::start; frees itself after its
// run (freeOnTerminate). Can be made directly to feed the chunk handler.
//
// It reports by signals only and never waits for the thread that receives
// them: connected to an object of another thread they arrive queued, and
// are dropped when that object has gone meanwhile.
class ConversionWorker : public QThread
{
    Q_OBJECT

public:
    // A one-step job: <ffmpegPath> -nostdin -y -i file:<inFile> <profile...> file:<outFile>.
    ConversionWorker(const QString &inFile, const QString &outFile, const QString &ffmpegPath,
                     const QStringList &profile, QObject *parent = nullptr);
    explicit ConversionWorker(const ConversionRequest &request, QObject *parent = nullptr);
    // One encoder run for several requests of different inputs (see
    // ConversionJob::startShared); at least two.
    explicit ConversionWorker(const QList<ConversionRequest> &requests, QObject *parent = nullptr);
    ~ConversionWorker() override;

    // Parses one piece of the encoder's output: reads the duration (the first
    // input's; a cover picture's later one does not count), reports progress
    // through progressChanged. Runs on the worker during a job.
    void handleChunk(QByteArrayView piece);

    // Duration of the input in whole seconds, 0 until read.
    double duration() const { return m_duration; }
    // Text carried over while a cut duration line waits for its end.
    QByteArray carriedText() const { return m_carried; }
    // Bound of the carried text.
    static constexpr qsizetype MaxBuf = 64 * 1024;

    // A worker made by hand to feed handleChunk is freed by its maker.
    void setFreeOnTerminate(bool value) { m_freeOnTerminate = value; }

    // The encode step's command for display and messages (quoted); never
    // executed as text.
    QString commandLineText() const;

signals:
    // Emitted on the worker's thread (on the calling thread for a worker
    // made by hand that is fed through handleChunk).
    void progressChanged(int minimum, int maximum, int current);
    // The encoder could not be started; `message` says why.
    void startFailed(const Reason &reason);
    // The encode has done its work: the encoder printed its final report
    // (it only closes its file and exits now) or has exited cleanly. What is
    // left of the job (the exit, the output check) needs little processor
    // time. Once per run.
    void encoderDone();
    // The outcome of each request of a shared run, in their order; comes
    // just before jobFinished.
    void sharedRunFinished(const QList<ConversionOutcome> &outcomes);
    // The last signal of a run.
    void jobFinished(const ConversionOutcome &outcome);

protected:
    void run() override;

private:
    struct StepRun
    {
        bool started = false;
        bool cancelled = false;
        bool exitedCleanly = false; // exit code 0 (or the tolerated "output buffer too small")
        int exitCode = -1;
        Reason startError;
    };

    bool cancelRequested() const;

    ConversionOutcome runSteps();
    // After a clean encode of m_request: the tag frames moved, the output checked.
    ConversionOutcome finishOutput(const PrepareReport &prepared);
    QList<ConversionOutcome> runShared();
    // Progress of loudness measured in this process (`done`: 0..1 of all
    // it measures); false when the job is to stop.
    bool measureProgress(double done);
    // The progress bar's share of such a measure: a sixth of the encode's time.
    static constexpr int OwnMeasureSharePercent = 15;
    // One encoder run; its progress covers [progressFrom, progressFrom + progressSpan].
    // The encoder may write nothing but what `sandbox` allows.
    StepRun runStep(const QStringList &arguments, int progressFrom, int progressSpan, const SandboxPolicy &sandbox);
    // The sandbox of a step of m_request that writes `writable`.
    SandboxPolicy sandboxFor(const QStringList &writable) const;
    void announceEnd();
    QString extractCover(const QString &folder, Reason &startError);
    std::optional<double> measureLoudness(StepRun &step);

    ConversionRequest m_request;
    // The cover for a tag written after the encode (Cover::Id3Chunk).
    QByteArray m_tagPicture;
    // The requests of a shared run (empty for one request).
    QList<ConversionRequest> m_shared;
    // The length the progress goes by when the requests say it (seconds).
    double m_knownDuration = 0;
    // No encoderDone yet: more encodes of the job follow.
    bool m_holdEnd = false;
    EncoderLog m_log;
    QByteArray m_carried;
    int m_min = 0;
    int m_max = 100;
    int m_cur = 0;
    double m_duration = 0;
    // Progress range of the running step.
    int m_stepBase = 0;
    int m_stepSpan = 100;
    bool m_freeOnTerminate = true;
    // The running step is the encode, whose end is announced (encoderDone).
    bool m_announceEnd = false;
    bool m_endAnnounced = false;
};
