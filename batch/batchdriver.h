#pragma once

// The batch: converts the rows of the conversion list with up to maxJobs()
// encoder jobs at a time, starting rows in list order. For each row it works
// out the output file, settles an output that already exists (through an
// OverwritePrompt, one question at a time and in row order), lets the job
// write a temporary file and puts it in place only when the job succeeded.
// It drives the rows' statuses and signals what the window shows; it never
// touches a widget. Every row goes the same way, whether it writes one
// output or a set of them (each audio track, each chapter): OutputNamer
// names and settles its outputs, RequestBuilder makes its requests, and
// JobScheduler runs them when a slot is free.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

#include "batch/batchprogress.h"
#include "batch/jobscheduler.h"
#include "batch/outputnamer.h"
#include "batch/requestbuilder.h"
#include "batch/sourceaudio.h"
#include "engine/conversionrequest.h"
#include "list/rowstate.h"
#include "presets/presettables.h"

class ConversionJob;
class ConversionListModel;
class OverwritePrompt;
struct RowRun;
struct Settings;


class BatchDriver : public QObject
{
    Q_OBJECT
public:
    enum class StartCheck { Ready, NoOutputFolder, EmptyList, AlreadyRunning };

    struct Summary
    {
        int converted = 0;
        int skipped = 0;
        int failed = 0;
        int stopped = 0;        // cancelled while converting
        QStringList notStarted; // inputs of the rows an interruption never reached
        int planned = 0;        // dry run: rows that would be converted
        // Of the failed rows, those that may go through when tried again.
        int transient = 0;
        bool interrupted = false;

        // "3 converted, 1 skipped, 2 failed"
        QString text() const;
        // "2 converted, 0 skipped, 0 failed, 1 stopped, 3 not started"
        QString interruptedText() const;
        // text() in the interface's language, for people (the automatic
        // mode's summary line stays as scripts read it).
        QString shownText() const;
    };

    // All that is known about a row once it has ended.
    struct RowOutcome
    {
        int row = -1;
        RowState state = RowState::Failed;
        QString input;
        QString output;
        Reason reason;
        // For a failed row: whether trying again may help.
        FailureKind kind = FailureKind::None;
        double sourceSeconds = -1; // the video's length, -1 unknown
        double outputSeconds = -1; // the checked output's length, -1 unknown
        double elapsedSeconds = 0; // from the row's start to its end
        QStringList log;           // the encoder's last lines when it failed
        // Every output of a row that writes several (each track to its own
        // file), in track order; `output` is then the first.
        QStringList outputs;
        bool keptBefore = false; // Done before this batch and left as it was
    };

    BatchDriver(ConversionListModel *model, Settings &settings, QObject *parent = nullptr);
    // Cancels running jobs and waits for them; their temporary files go.
    ~BatchDriver() override;

    // What happens to an output file that existed before the batch.
    using ExistingOutput = OutputNamer::Existing;
    void setExistingOutput(ExistingOutput policy) { m_namer.setExisting(policy); }
    ExistingOutput existingOutput() const { return m_namer.existing(); }
    // Outputs (→ the input that made them) that the same input's next
    // conversion replaces whatever the policy (see OutputNamer).
    void setReplaceable(const QHash<QString, QString> &outputs) { m_namer.setReplaceable(outputs); }

    // Asked about existing outputs (FromSettings and Ask); without one the
    // row is skipped.
    void setPrompt(OverwritePrompt *prompt) { m_namer.setPrompt(prompt); }
    // Converts audio track `track` (from 0) of every row instead of the
    // row's own choice; -1 for the row's own. A row without it fails.
    void setTrack(int track) { m_namer.setTrack(track); }
    // Works out every row's output with the policies applied and ends it
    // as Ready with that output, converting and writing nothing.
    void setDryRun(bool on)
    {
        m_dryRun = on;
        m_namer.setDryRun(on);
    }
    // Rows already Done whose output is still where this batch would write
    // it are left as they are (a list kept across runs resumes); off: every
    // row is converted again.
    void setKeepDone(bool on) { m_namer.setKeepDone(on); }
    // Covers and loudness measures made in this process with the FFmpeg
    // libraries (the default), or by the encoder. A long-lived folder
    // watcher converts a file now and then and stays lean without the
    // filter library in its memory.
    void setWorkInProcess(bool on) { m_requests.setWorkInProcess(on); }
    // Jobs at once (at least 1).
    void setMaxJobs(int jobs) { m_scheduler.setMaxJobs(jobs); }
    int maxJobs() const { return m_scheduler.maxJobs(); }

    // Whether a batch can start now, in the order the user is told:
    // output folder, list, another batch (or, with `busyElsewhere`, an
    // intake) running.
    StartCheck check(bool busyElsewhere = false) const;
    // The message for a refused start ("Output folder does not exists! ...").
    static QString refusalText(StartCheck check);
    // Starts a batch over every row when check() allows it. Every row may
    // end before this returns (all skipped).
    bool start();
    // Cancels every running job; rows not reached keep their status.
    void stop();

    bool isRunning() const { return m_active; }
    const Summary &summary() const { return m_summary; }
    int failures() const { return m_summary.failed; }
    // Folder of the last output written in this batch.
    QString lastOutputFolder() const { return m_lastFolder; }
    // The jobs whose encoder runs now, and the most that ran at once in this
    // batch. A job that only checks its finished file no longer counts.
    QList<ConversionJob *> runningJobs() const { return m_scheduler.runningJobs(); }
    int peakJobs() const { return m_scheduler.peakJobs(); }

signals:
    void started();
    // Overall bar position, 0..100.
    void progressChanged(int percent);
    // "3 of 20 · 41× real time · about 0:25 left", at most four times a second.
    void statusTextChanged(const QString &text);
    // A row has ended: it becomes the list's focused row.
    void rowFinished(int row, RowState state, const QString &input, const QString &output, const Reason &reason);
    // The same row's end in full, just before rowFinished.
    void rowOutcome(const BatchDriver::RowOutcome &outcome);
    void finished(bool interrupted);

private:
    void fillSlots();
    // Makes one row ready (its outputs named and claimed, its requests
    // built); false when the row ended at once.
    bool startRow(int row);
    // Why the row cannot start at all (empty: it can), and the kind of failure.
    Reason refusal(int row, const ChapterSplit::Plan &chapters, FailureKind *kind) const;
    // Whether the policy keeps an existing output of a video (and a video
    // another run is making is left to it).
    bool keepsExistingOutputs() const;
    // Whether another output than `run`'s target, under its `wanted` name
    // or a number of it, is this video's and there.
    bool madeElsewhere(const RowRun &run, const QString &wanted) const;
    // A dry run's row ends with the names its outputs would take.
    void endDryRun(const RowRun &run);
    // Makes the folders and temporary files of the row's outputs below
    // `folderRoot`; false when the row ended at once.
    bool makeRoom(RowRun &run, const QString &folderRoot);
    void endRowAtOnce(int row, RowState state, const Reason &reason = Reason(),
                      FailureKind kind = FailureKind::Permanent);
    // The end of a started row's job: `outcome` is the row's, `each` that of
    // each output's request that ran.
    void runEnded(RowRun *run, const ConversionOutcome &outcome, const QList<ConversionOutcome> &each);
    // The row's outputs take their names (all or none); fills `o`.
    void commitOutputs(RowRun &run, const ConversionOutcome &outcome, const QList<ConversionOutcome> &each,
                       RowOutcome &o, FailureKind &kind);
    // A row's only output shorter than its track is kept under a name of its own.
    void keepIncomplete(RowRun &run, const ConversionOutcome &outcome, RowOutcome &o);
    void failOutputs(RowRun &run, const ConversionOutcome &outcome, RowOutcome &o);
    void rowEnded(RowOutcome outcome);
    void jobProgress(int row, int percent);
    void publishProgress(bool force);
    void endBatch();

    ConversionListModel *m_model;
    Settings &m_settings;
    OutputNamer m_namer;
    RequestBuilder m_requests;
    bool m_dryRun = false;

    int m_nextRow = 0;
    bool m_active = false;
    bool m_stopRequested = false;
    bool m_filling = false;
    bool m_refill = false;
    QString m_lastFolder;
    Summary m_summary;

    BatchProgress m_progress;
    QElapsedTimer m_clock;
    qint64 m_lastStatusAt = -1;
    int m_lastPosition = -1;
    // Declared last so that it goes first: its jobs end before anything
    // they use.
    JobScheduler m_scheduler;
};
