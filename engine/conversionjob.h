#pragma once

// One conversion job: runs the encoder (ffmpeg) on one input file, turns its
// diagnostic output into a percentage and ends with an outcome.
//
// Typical use from the batch driver (GUI thread):
//
//     auto *job = new ConversionJob(this);
//     connect(job, &ConversionJob::progressChanged, this, [](int percent) { ... });
//     connect(job, &ConversionJob::finished, this, [job](ConversionResult) {
//         const ConversionOutcome o = job->outcome();   // result, reason, incomplete
//         ... next row ...
//     });
//     ConversionRequest r;
//     r.input = inputPath;
//     r.output = temporaryPath;                        // its extension picks the muxer
//     r.encoder = encoderPath();                       // may be empty: the job then fails
//     r.options = convertProfile(row.audioindex, buildAudioArgs(Settings.preset));
//     r.title = ...; r.cover = ...; r.normalizeLoudness = ...; r.verify = ...;
//     job->start(r);
//
// The older start(input, output, encoder, profile) is the one-step request.
//
// The encoder is started from an argument vector, never through a shell:
//     <encoder> -nostdin -y -i file:<input> <profile...> file:<output>
// The input and output paths are whole arguments of their own, prefixed with
// "file:" so that no name (a leading '-', "pipe:", "http:", quotes, blanks,
// newlines, "$()", any characters) can become an option, a protocol or
// another output. The profile holds options only, never a file name.
//
// A job succeeds only when the encoder exits with 0 and printed no write
// error (ffmpeg 5.1 exits 0 when its disk fills while it closes the file),
// and the request's verify finds nothing wrong with the output.
//
// Notifications run on the thread that owns the ConversionJob (the GUI
// thread): the worker's reports reach it queued, in order, and the worker
// never waits for them. finished may call start again at once. Cancel asks
// the worker to end the encoder; the job then reports ConversionResult::Cancelled.
// Destroying a ConversionJob cancels a running job and waits for it; reports
// still on their way are dropped with it, so no notification is delivered
// after destruction has begun. To drop the converter from inside one of its
// own notifications, use deleteLater().
//
// All members of ConversionJob are for the thread that owns it.

#include "conversionrequest.h"
#include "conversionworker.h"
#include "encoderarguments.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class ConversionJob : public QObject
{
    Q_OBJECT

public:
    explicit ConversionJob(QObject *parent = nullptr);
    // Cancels a running job and waits for its worker.
    ~ConversionJob() override;

    // Starts a job and returns at once. `outFile` is the output path, passed
    // to the encoder as the last argument; `profile` holds the options between
    // the input and the output (see convertProfile). An empty or missing
    // `ffmpegPath` ends the job with ConversionResult::Error.
    void start(const QString &inFile, const QString &outFile, const QString &ffmpegPath, const QStringList &profile);
    // Starts the steps of `request` (see ConversionWorker) and returns at once.
    void start(const ConversionRequest &request);
    // Runs `requests` one after another as one job (several outputs of one
    // input, each with its own streams, span and tags): the progress covers
    // all of them, encoderDone comes with the last encode, and the first
    // request that does not end with ConversionResult::Ok ends the job with its
    // outcome (ConversionOutcome::request says which). At least one request.
    void start(const QList<ConversionRequest> &requests);
    // Runs `requests` of different inputs (at least two, each one canShare
    // takes) in one encoder run: its progress and encoderDone are the run's,
    // and the job ends once, with an outcome per request (outcomes()). A run
    // that fails is done again one request at a time.
    void startShared(const QList<ConversionRequest> &requests);
    // Whether a request can share an encoder run: the whole of its input,
    // its tags as arguments, and its cover and gain (if any) made in this
    // process.
    static bool canShare(const ConversionRequest &request);
    // Asks the running job to end the encoder; nothing when no job runs.
    void cancel();

    bool isRunning() const { return !m_workerFinished; }
    // Why the last job's encoder could not start; empty when it did.
    Reason errorMessage() const { return m_errorMessage; }
    ConversionResult result() const { return m_result; }
    // How the last job ended; valid in and after finished.
    ConversionOutcome outcome() const { return m_outcome; }
    // How each request of the last job ended, in their order; valid in and
    // after finished. A job of requests run one after another has those of
    // the requests that ran, the last being the outcome above.
    QList<ConversionOutcome> outcomes() const { return m_outcomes; }
    // Why the last job failed; empty on success (and after a cancel).
    Reason failureReason() const { return m_outcome.reason; }
    ConversionWorker *worker() const { return m_worker.data(); }

signals:
    // Progress of the running job, 0..100 (a little more when the encoder
    // runs past the length it was told).
    void progressChanged(int percent);
    // The job has ended. A receiver may start the next job or delete this
    // object with deleteLater().
    void finished(ConversionResult result);
    // The encoder of the running job has done its work (see
    // ConversionWorker::encoderDone); the job ends soon. Comes before finished,
    // at most once per job.
    void encoderDone();

private:
    void workerFinished(ConversionWorker *worker, const ConversionOutcome &outcome);
    // A new job's state: its requests, no outcome yet.
    void begin(const QList<ConversionRequest> &requests, bool shared);
    void startWorker(ConversionWorker *worker);

    QList<ConversionRequest> m_requests; // the job's requests
    int m_current = 0;                   // the one running now
    bool m_shared = false;               // all in one encoder run
    QList<ConversionOutcome> m_outcomes;
    bool m_cancelRequested = false;

    bool m_workerFinished = true;
    ConversionResult m_result = ConversionResult::Ok;
    ConversionOutcome m_outcome;
    Reason m_errorMessage;
    QPointer<ConversionWorker> m_worker;
    QList<QPointer<ConversionWorker>> m_workers;
};
