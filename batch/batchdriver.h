#pragma once

// The batch: converts the rows of the conversion list with up to maxJobs()
// encoder jobs at a time, starting rows in list order. For each row it works
// out the output file, settles an output that already exists (through an
// OverwritePrompt, one question at a time and in row order), lets the job
// write a temporary file and puts it in place only when the job succeeded.
// It drives the rows' statuses and signals what the window shows; it never
// touches a widget.

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "batch/batchprogress.h"
#include "batch/chaptersplit.h"
#include "batch/outputplan.h"
#include "batch/overwriteprompt.h"
#include "batch/sourceaudio.h"
#include "engine/conversionrequest.h"
#include "list/rowstate.h"
#include "presets/presettables.h"

class ConversionJob;
class ConversionListModel;
class OutputSet;
class OverwritePrompt;
class PartFile;
namespace LyricsStep {
class Source;
}
struct MediaEntry;
struct OutputCheck;
namespace OutputClaim {
enum class IfTaken;
}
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
        int stopped = 0;           // cancelled while converting
        QStringList notStarted;    // inputs of the rows an interruption never reached
        int planned = 0; // dry run: rows that would be converted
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
        bool keptBefore = false;   // Done before this batch and left as it was
    };

    BatchDriver(ConversionListModel *model, Settings &settings, QObject *parent = nullptr);
    // Cancels running jobs and waits for them; their temporary files go.
    ~BatchDriver() override;

    // What happens to an output file that existed before the batch.
    enum class ExistingOutput {
        FromSettings, // ask when "ask before overwriting" is on, else overwrite
        Ask,          // always ask
        Skip,         // keep the file; the row is skipped
        Overwrite,    // replace it once the new file is complete
        Rename,       // write "name (2).ext" (the first free number) instead
        Verify,       // keep it when it holds the video's whole sound, else replace it
    };
    void setExistingOutput(ExistingOutput policy) { m_existing = policy; }
    ExistingOutput existingOutput() const { return m_existing; }

    // Asked about existing outputs (FromSettings and Ask); without one the
    // row is skipped.
    void setPrompt(OverwritePrompt *prompt) { m_prompt = prompt; }
    // Converts audio track `track` (from 0) of every row instead of the
    // row's own choice; -1 for the row's own. A row without it fails.
    void setTrack(int track) { m_track = track; }
    // Works out every row's output with the policies applied and ends it
    // as Ready with that output, converting and writing nothing.
    void setDryRun(bool on) { m_dryRun = on; }
    // Rows already Done whose output is still where this batch would write
    // it are left as they are (a list kept across runs resumes); off: every
    // row is converted again.
    void setKeepDone(bool on) { m_keepDone = on; }
    // Covers and loudness measures made in this process with the FFmpeg
    // libraries (the default), or by the encoder. A long-lived folder
    // watcher converts a file now and then and stays lean without the
    // filter library in its memory.
    void setWorkInProcess(bool on) { m_inProcess = on; }
    // Jobs at once (at least 1).
    void setMaxJobs(int jobs);
    int maxJobs() const { return m_maxJobs; }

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
    QList<ConversionJob *> runningJobs() const;
    int peakJobs() const { return m_peakJobs; }

signals:
    void started();
    // Overall bar position, 0..100.
    void progressChanged(int percent);
    // "3 of 20 · 41× real time · about 0:25 left", at most four times a second.
    void statusTextChanged(const QString &text);
    // A row has ended: it becomes the list's focused row.
    void rowFinished(int row, RowState state, const QString &input, const QString &output,
                     const Reason &reason);
    // The same row's end in full, just before rowFinished.
    void rowOutcome(const BatchDriver::RowOutcome &outcome);
    void finished(bool interrupted);

private:
    struct Running;

    void fillSlots();
    int encodingJobs() const;
    // Prepares and starts one row; false when the row ended at once.
    bool startRow(int row);
    // One output of a row that writes several (batch/outputsets.cpp).
    struct SetItem
    {
        QString wanted;      // its own name, before any number
        int audioIndex = 0;
        std::optional<ChapterSplit::Piece> piece; // the chapter it holds; none: the whole track
        int pieces = 0;      // chapters in the set
        Reason label;        // how messages name it: "track 2", "chapter 3"
    };
    // The same for a row whose every audio track goes to its own file.
    bool startTrackSet(int row);
    // The same for a row split into its chapters (`plan` has pieces).
    bool startChapterSet(int row, const ChapterSplit::Plan &plan);
    // Starts the outputs of a set; folders are made below `folderRoot`
    // when it is not empty. `notes` end up in the row's details.
    bool startSet(int row, const std::vector<SetItem> &items, const QString &folderRoot, const Reason &notes);
    // Where lyrics are wanted and the video has subtitles: makes `request`
    // write the .lrc of `target` (only the span of `piece` when given) into
    // a temporary file kept in `running`; `source` reads the subtitles once
    // for all outputs of the row.
    void addLyrics(Running &running, const MediaEntry &entry, int audioIndex, ConversionRequest &request,
                   const QString &target, const ChapterSplit::Piece *piece,
                   std::shared_ptr<LyricsStep::Source> &source) const;
    // Puts output `index`'s .lrc in place beside `audio`, or drops it when
    // it is empty; a note when it could not be.
    Reason commitLyrics(Running &running, size_t index, const QString &audio) const;
    // How the row is split into chapters: no pieces when it is not.
    ChapterSplit::Plan chapterPlan(int row) const;
    // The request that makes `audioIndex` of `entry` (or only the chapter
    // `piece` of `pieces`) into `partPath`, the temporary file of `target`;
    // its check lands in `check`.
    ConversionRequest requestFor(const MediaEntry &entry, int audioIndex, const QString &target,
                                 const QString &partPath, const std::shared_ptr<OutputCheck> &check,
                                 const ChapterSplit::Piece *piece = nullptr, int pieces = 0) const;
    // Where a row is asked about outputs that exist: the step its policy
    // gives for `targetExists` (asking about `target` when it must).
    // What to do about an existing output; `existingPasses` tells, for
    // --on-exists verify, whether what is there is whole.
    Overwrite::Step existingStep(bool targetExists, const QString &target,
                                 const std::function<bool()> &existingPasses);
    void endRowAtOnce(int row, RowState state, const Reason &reason = Reason(),
                      FailureKind kind = FailureKind::Permanent);
    // Follows a started row's job: its progress, its encoder's end, its end.
    void connectJob(Running *running);
    void jobFinished(Running *running, int result);
    // The end of a started row's job (for a row of a shared encoder run,
    // its own request's outcome).
    void rowJobEnded(Running *running, int result, const ConversionOutcome &outcome);
    // Short videos share one encoder run (see ConversionJob::startShared):
    // whether this row's request may, how many rows a run takes now, and
    // the start of the rows gathered for one.
    bool mayShare(const MediaEntry &entry, const ConversionRequest &request) const;
    int sharedRunSize() const;
    // Whether to make the next row ready before starting the first ready one.
    bool wantsMoreRows() const;
    // Starts the first ready row (and those that share its run); with a stop
    // asked for, ends every ready row as stopped.
    void startWaiting();
    void setFinished(std::unique_ptr<Running> running, int result, const ConversionOutcome &outcome);
    void rowEnded(RowOutcome outcome);
    void jobProgress(int row, int percent);
    void publishProgress(bool force);
    void endBatch();
    // Names every row's output before any row starts.
    void planOutputs();
    // The output's own name, before any number; empty with `problem` set
    // when the row can have none (a name pattern that gives nothing, a
    // folder outside the output folder).
    QString wantedTarget(int row, Reason *problem = nullptr) const;
    // A Done row whose output is still there and still what this batch
    // would make (same folder, same kind of file).
    bool isKeptDone(int row) const;
    // Whether the existing `target` holds the whole of the row's track.
    bool outputPasses(int row, const QString &target, int audioIndex, const QString &sourceCodec) const;
    QString freeTarget(const QString &target) const;
    QString numberedFreeName(const QString &target) const;
    // For an output that is kept rather than replaced: empty when `taken` is
    // this input's own output (or records no source: it is kept as it is),
    // else the next free numbered name after `wanted`, so that one input's
    // output never stands in for another's.
    QString nameBesideOther(const QString &taken, const QString &wanted, const QString &source, int row) const;
    // What the commit does when the output's name was taken meanwhile.
    OutputClaim::IfTaken ifTaken(bool targetExisted) const;

    ConversionListModel *m_model;
    Settings &m_settings;
    OverwritePrompt *m_prompt = nullptr;
    ExistingOutput m_existing = ExistingOutput::FromSettings;
    int m_track = -1;
    bool m_dryRun = false;
    bool m_keepDone = false;
    bool m_inProcess = true;
    int m_maxJobs = 1;
    QSet<QString> m_cleanedFolders; // output folders rid of stale temporary files

    std::vector<std::unique_ptr<Running>> m_running;
    // Rows made ready (output named and claimed), in their order, not yet running.
    std::vector<Running *> m_waiting;
    int m_nextRow = 0;
    QString m_encoder; // looked up once per batch
    bool m_active = false;
    bool m_stopRequested = false;
    bool m_filling = false;
    bool m_refill = false;
    Overwrite::Choice m_overwriteChoice = Overwrite::Choice::None;
    QSet<QString> m_claimed; // outputs this batch made or is making
    OutputPlan m_plan;
    QString m_lastFolder;
    Summary m_summary;
    int m_peakJobs = 0;

    BatchProgress m_progress;
    QElapsedTimer m_clock;
    qint64 m_lastStatusAt = -1;
    int m_lastPosition = -1;
};
