#pragma once

// The output names of a batch and its policy for outputs that exist: what
// every row writes and under which name, the answers given to the
// OverwritePrompt (one question at a time, in row order), the names this
// batch made or is making (so that no row replaces another's output), and
// how a finished output takes its name when that was taken meanwhile.

#include "batch/chaptersplit.h"
#include "batch/outputplan.h"
#include "batch/outputset.h"
#include "batch/overwriteprompt.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ConversionListModel;
class OverwritePrompt;
struct MediaEntry;
struct Settings;

class OutputNamer
{
public:
    // What happens to an output file that existed before the batch.
    enum class Existing {
        FromSettings, // ask when "ask before overwriting" is on, else overwrite
        Ask,          // always ask
        Skip,         // keep the file; the row is skipped
        Overwrite,    // replace it once the new file is complete
        Rename,       // write "name (2).ext" (the first free number) instead
        Verify,       // keep it when it holds the video's whole sound, else replace it
    };

    // One output a row is to write.
    struct Planned
    {
        QString wanted; // its own name, before any number
        int audioIndex = 0;
        std::optional<ChapterSplit::Piece> piece; // the chapter it holds; none: the whole track
        int pieces = 0;                           // chapters in the set
        Reason label;                             // how a set's messages name it: "track 2", "chapter 3"
    };
    // Every output of one row.
    struct RowPlan
    {
        std::vector<Planned> outputs; // none when the row can have none
        Reason problem;               // why it can have none
        // Several outputs named after the row's own (each audio track, each
        // chapter): numbered rather than asked about, kept together.
        bool several = false;
        // Folders are made as needed below this one (none when empty).
        QString folderRoot;
        Reason notes; // for the row's details
    };

    OutputNamer(ConversionListModel *model, const Settings &settings);

    void setExisting(Existing policy) { m_existing = policy; }
    Existing existing() const { return m_existing; }
    void setPrompt(OverwritePrompt *prompt) { m_prompt = prompt; }
    void setTrack(int track) { m_track = track; }
    int track() const { return m_track; }
    void setDryRun(bool on) { m_dryRun = on; }
    void setKeepDone(bool on) { m_keepDone = on; }
    // Outputs, each with the input that made them, that this input's new
    // conversion replaces whatever the policy: the folder watcher's file
    // converted while its writer paused, then written to.
    void setReplaceable(const QHash<QString, QString> &outputs) { m_replaceable = outputs; }

    // A new batch: every row's output is named before any row starts.
    void begin();
    // The batch is over: its names and the prompt's "apply to all" go.
    void end();

    // The audio track a row converts.
    int audioIndexOf(const MediaEntry &entry) const;
    // A Done row whose output is still there and still what this batch
    // would make (same folder, same kind of file).
    bool isKeptDone(int row) const;
    // How the row is split into chapters: no pieces when it is not.
    ChapterSplit::Plan chapterPlan(int row) const;
    // What the row writes: its own output, every audio track, or every
    // piece of `chapters`.
    RowPlan planRow(int row, const ChapterSplit::Plan &chapters) const;
    // Fills `set` with the outputs of `plan` under the names they take and
    // settles those that exist by the policy (asking where it says so).
    // False when the row is skipped; `skipReason` then says why.
    bool settle(int row, const RowPlan &plan, OutputSet &set, Reason *skipReason);
    // The names are this batch's from now on.
    void claim(const QStringList &targets);
    // A finished output took its name: it records `source`.
    void recordMade(const QString &made, const QString &source);
    // How `output` of `row` takes its name when that was taken meanwhile.
    OutputSet::Claim claimFor(const OutputSet::Output &output, int row, const QString &source) const;
    // The first free "name (n).ext" after `target`.
    QString numberedFreeName(const QString &target) const;

private:
    // Names every row's output before any row starts.
    void planOutputs();
    // The output's own name, before any number; empty with `problem` set
    // when the row can have none (a name pattern that gives nothing, a
    // folder outside the output folder).
    QString wantedTarget(int row, Reason *problem = nullptr) const;
    RowPlan trackSet(int row) const;
    RowPlan chapterSet(int row, const ChapterSplit::Plan &plan) const;
    // Temporary files a killed run left where this batch writes go first
    // (never those another running program still writes).
    void cleanFolderOnce(const QString &folder);
    // Whether names in `folder` are made portable (PortableNames): by the
    // setting, else by the folder's file system, asked once per batch.
    bool portableIn(const QString &folder) const;
    // What to do about existing outputs; `existingPass` tells, for
    // Existing::Verify, whether what is there is whole.
    Overwrite::Step existingStep(bool targetExists, const QString &target, const std::function<bool()> &existingPass);
    // Whether every output of `set` exists and holds the whole of its track
    // or chapter.
    bool setPasses(int row, const RowPlan &plan, const OutputSet &set) const;
    // Whether the existing `target` holds the whole of the row's track.
    bool outputPasses(int row, const QString &target, int audioIndex, const QString &sourceCodec) const;
    // The new name the user gives the row's own output; false: none.
    bool askNewName(int row, OutputSet::Output &output);
    QString freeTarget(const QString &target) const;
    // For an output that is kept rather than replaced: empty when `taken` is
    // this input's own output (or records no source: it is kept as it is),
    // else the next free numbered name after `wanted`, so that one input's
    // output never stands in for another's.
    QString nameBesideOther(const QString &taken, const QString &wanted, const QString &source, int row) const;
    // Whether every existing output of `set` is one this row's input made
    // and is to replace (setReplaceable).
    bool replacesOwn(int row, const OutputSet &set) const;
    // What the commit does when the output's name was taken meanwhile.
    OutputClaim::IfTaken ifTaken(bool targetExisted) const;

    ConversionListModel *m_model;
    const Settings &m_settings;
    OverwritePrompt *m_prompt = nullptr;
    Existing m_existing = Existing::FromSettings;
    int m_track = -1;
    bool m_dryRun = false;
    bool m_keepDone = false;
    mutable QHash<QString, bool> m_portableIn; // folder -> its names made portable
    Overwrite::Choice m_overwriteChoice = Overwrite::Choice::None;
    OutputPlan m_plan;
    QSet<QString> m_claimed;        // outputs this batch made or is making
    QSet<QString> m_cleanedFolders; // output folders rid of stale temporary files
    QHash<QString, QString> m_replaceable;
};
