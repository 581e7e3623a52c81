// The rows that write several outputs, kept together or not at all: every
// audio track to its own file, and a video split into its chapters.

#include "batch/batchdriver.h"

#include "runs/applog.h"
#include "batch/batchrunning.h"
#include "batch/lyricsstep.h"
#include "batch/outputclaim.h"
#include "batch/outputpaths.h"
#include "batch/outputplan.h"
#include "batch/outputset.h"
#include "batch/outputtags.h"
#include "batch/partfile.h"
#include "engine/localpath.h"
#include "list/conversionlistmodel.h"
#include "presets/presettables.h"
#include "media/outputcheck.h"
#include "settings/namepattern.h"
#include "settings/settings.h"

#include <QFileInfo>

namespace {

// The name of a chapter's file when the name pattern names no chapter.
const QString ChapterPattern = QStringLiteral("{track} - {chapter_title}");

// True when the pattern names a chapter by number or by title. Otherwise every chapter's file
// falls back to ChapterPattern, so chapters are not all given the video's single name.
bool usesChapterField(const QString &pattern)
{
    return pattern.contains(QLatin1String("{chapter}")) || pattern.contains(QLatin1String("{chapter_title}"));
}

// A path whose canonical form comes back empty never counts as the same file, so two files that do
// not exist never match.
bool sameExistingFile(const QString &a, const QString &b)
{
    const QString ca = LocalPath::canonical(a);
    return !ca.isEmpty() && ca == LocalPath::canonical(b);
}

} // namespace

// Each call pushes exactly one entry onto running.lyricsParts, a null one when no lyrics file is
// made, so entry i stays lined up with output i of the set, as commitLyrics needs. The source is
// made on first use and shared through the reference; the caller resets it to get a source in
// another track's language. A whole track gets the range 0 to -1, a chapter gets its piece's
// times.
void BatchDriver::addLyrics(Running &running, const MediaEntry &entry, int audioIndex, ConversionRequest &request,
                            const QString &target, const ChapterSplit::Piece *piece,
                            std::shared_ptr<LyricsStep::Source> &source) const
{
    std::unique_ptr<PartFile> part;
    if (m_settings.lyrics && !entry.subtitles.isEmpty()) {
        if (!source)
            source = std::make_shared<LyricsStep::Source>(entry.fileName, OutputTags::languageOf(entry, audioIndex));
        Reason error;
        part = PartFile::create(LyricsStep::lrcPathFor(target), &error);
        if (part)
            LyricsStep::add(request, source, part->path(), piece ? piece->startMs : 0, piece ? piece->endMs : -1);
        else
            qCWarning(lcApp).noquote() << "no lyrics for" << target << "-" << error.english();
    }
    running.lyricsParts.push_back(std::move(part));
}

Reason BatchDriver::commitLyrics(Running &running, size_t index, const QString &audio) const
{
    // Returns an empty Reason when there is nothing to do: the index is out of range or no lyrics
    // part was made for this output.
    if (index >= running.lyricsParts.size() || !running.lyricsParts[index])
        return {};
    // Moving the part out leaves a null slot, so a second call for the same index does nothing.
    std::unique_ptr<PartFile> part = std::move(running.lyricsParts[index]);
    // A part that is empty, or whose size cannot be read (-1), is removed rather than put beside
    // the audio.
    if (part->size() <= 0) {
        part->discard();
        return {};
    }
    // The .lrc belongs to the audio file beside it: an older one goes.
    Reason error;
    if (!part->commitTo(LyricsStep::lrcPathFor(audio), &error))
        return Reason(ReasonKind::NoLrcWritten, {}, error);
    return {};
}

ChapterSplit::Plan BatchDriver::chapterPlan(int row) const
{
    const MediaEntry &entry = m_model->row(row);
    // An empty Plan means the row is converted as a single output.
    if (!m_settings.splitChapters || entry.chapters.isEmpty())
        return {};
    return ChapterSplit::plan(entry.chapters, entry.durationMs);
}

bool BatchDriver::startTrackSet(int row)
{
    const MediaEntry &entry = m_model->row(row);
    const int count = int(entry.audioTracks.size());
    QStringList languages = entry.audioLanguages;
    // Pads or trims the languages to one per track, so trackSuffixes is asked about every track.
    // Example: two tracks with languages ["eng"] become ["eng", ""].
    languages.resize(count);
    const QStringList suffixes = OutputPaths::trackSuffixes(languages);
    // The set's files take the folder and name the row's single output
    // would have, each with its track's mark before the extension.
    Reason problem;
    const QString base = wantedTarget(row, &problem);
    if (base.isEmpty()) {
        endRowAtOnce(row, RowState::Failed, problem);
        return false;
    }
    const QFileInfo baseInfo(base);
    // Example: "/music/Film.mp3" gives the stem "/music/Film". Each item's name is then the stem,
    // its track's suffix and its own extension.
    const QString stem = baseInfo.absolutePath() + QLatin1Char('/') + baseInfo.completeBaseName();
    std::vector<SetItem> items;
    for (int i = 0; i < count; ++i) {
        // The extension is worked out from each track's own codec, so tracks of one video may end
        // in different extensions.
        const SourceAudio source = sourceAudioOf(entry, i, entry.audioCodecs.value(i));
        SetItem item;
        item.wanted = stem + suffixes.at(i) + outputExtension(m_settings.preset, source);
        item.audioIndex = i;
        item.label = Reason::numbered(ReasonKind::Track, i + 1);
        items.push_back(item);
    }
    // The root lets startSet make missing folders inside the output tree. An empty root means
    // startSet makes no folders.
    const bool tree = m_settings.keepTree && !m_settings.sameFolder;
    return startSet(row, items, tree ? QFileInfo(m_settings.outputFolder).absoluteFilePath() : QString(), Reason());
}

bool BatchDriver::startChapterSet(int row, const ChapterSplit::Plan &plan)
{
    const MediaEntry &entry = m_model->row(row);
    // A track chosen for the whole batch (m_track >= 0) overrides the row's own audio track.
    const int audioIndex = m_track >= 0 ? m_track : entry.audioIndex;
    const SourceAudio source = sourceAudioOf(entry, audioIndex, entry.audioCodecs.value(audioIndex));
    const QString extension = outputExtension(m_settings.preset, source);
    // The chapters' files go into a folder named after the video, where the
    // row's single output would have gone.
    Reason problem;
    const QString single = wantedTarget(row, &problem);
    if (single.isEmpty()) {
        endRowAtOnce(row, RowState::Failed, problem);
        return false;
    }
    const QString base = QFileInfo(single).absolutePath();
    // Room is left for the temporary file's and the numbers' marks.
    constexpr int Room = 32;
    const QString folderName = NamePattern::safeFileName(QFileInfo(entry.fileName).completeBaseName(), QString(),
                                                         NamePattern::MaxNameBytes - Room);
    if (folderName.isEmpty()) {
        endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::NoFolderName));
        return false;
    }
    const QString folder = OutputPaths::below(base, folderName);
    const QString pattern = usesChapterField(m_settings.namePattern) ? m_settings.namePattern : ChapterPattern;
    const int count = int(plan.pieces.size());
    std::vector<SetItem> items;
    QSet<QString> names;
    for (const ChapterSplit::Piece &piece : plan.pieces) {
        NamePattern::Fields fields = OutputTags::fieldsOf(entry, audioIndex);
        // Example: chapter 3 of 12 gives the track field "3/12".
        fields.track = QStringLiteral("%1/%2").arg(piece.number).arg(count);
        fields.chapter = QString::number(piece.number);
        fields.chapterTitle = piece.title;
        QString name = NamePattern::safeFileName(NamePattern::expand(pattern, fields), extension,
                                                 NamePattern::MaxNameBytes - Room);
        // When the pattern leaves nothing usable, the name comes from the track field alone.
        if (name.isEmpty())
            name = NamePattern::safeFileName(NamePattern::twoDigitTrack(fields.track), extension);
        // Chapters of the same title must not share a file.
        QString wanted = OutputPaths::below(folder, name);
        // Only names within this set are checked here; files already on disk are dealt with by
        // freeTarget in startSet. Example: the second chapter titled "Intro" gets
        // OutputPaths::numbered(..., 2).
        for (int n = 2; names.contains(wanted); ++n)
            wanted = OutputPaths::numbered(OutputPaths::below(folder, name), n);
        names.insert(wanted);
        SetItem item;
        item.wanted = wanted;
        item.audioIndex = audioIndex;
        item.piece = piece;
        item.pieces = count;
        item.label = Reason::numbered(ReasonKind::Chapter, piece.number);
        items.push_back(item);
    }
    // The plan's notes are logged here and also carried into the row as one joined Reason.
    for (const Reason &note : plan.notes)
        qCWarning(lcApp).noquote() << entry.fileName << note.english();
    const bool tree = m_settings.keepTree && !m_settings.sameFolder;
    // When the tree is not kept, the root is the single output's folder, so the folder named after
    // the video can be made below it.
    return startSet(row, items, tree ? QFileInfo(m_settings.outputFolder).absoluteFilePath() : base,
                    Reason::joined(plan.notes));
}

// Returns true only when the job has started. Every false return has already ended the row,
// through endRowAtOnce or rowEnded. The steps run in this order: choose free targets, clean stale
// parts, decide on existing files once for the whole set, refuse to replace the input, claim the
// targets, report a dry run, make folders, reserve part files, then build the requests and start
// the job.
bool BatchDriver::startSet(int row, const std::vector<SetItem> &items, const QString &folderRoot,
                           const Reason &notes)
{
    const MediaEntry &entry = m_model->row(row);
    const QString input = entry.fileName;
    auto set = std::make_unique<OutputSet>();
    bool anyExists = false;
    QString firstExisting;
    for (const SetItem &item : items) {
        set->add(item.wanted, freeTarget(item.wanted));
        // The first target that already exists is the one existingStep is given, so any question
        // names that file.
        if (set->outputs().back().targetExisted && !anyExists) {
            anyExists = true;
            firstExisting = set->outputs().back().target;
        }
    }
    // Every item from both callers lies in one folder, so the first output's folder stands for the
    // whole set.
    const QString folder = QFileInfo(set->outputs().front().target).absolutePath();
    // Stale part files are removed once per folder for this driver; a dry run removes nothing.
    if (!m_cleanedFolders.contains(folder) && !m_dryRun) {
        m_cleanedFolders.insert(folder);
        PartFile::removeStale(folder);
    }

    // One answer for the whole set: its files are kept or replaced together.
    // A new name cannot be asked for a set: its files are numbered instead.
    using Overwrite::Step;
    // A set is kept as it is only when every one of its files is there and whole.
    const auto setPasses = [&] {
        // Any file that is missing fails the check at once. A chapter is checked against the
        // expected codec and its piece's length in seconds (90000 ms gives 90.0). A whole track
        // goes through outputPasses.
        for (size_t i = 0; i < items.size(); ++i) {
            const OutputSet::Output &o = set->outputs().at(i);
            const SetItem &item = items.at(i);
            const QString codec = entry.audioCodecs.value(item.audioIndex);
            if (!o.targetExisted)
                return false;
            if (item.piece) {
                const LocalPath::ReadableName made(o.target);
                if (!checkOutput(made.path(), expectedOutputCodec(m_settings.preset, codec),
                                 double(item.piece->lengthMs()) / 1000.0).ok)
                    return false;
            } else if (!outputPasses(row, o.target, item.audioIndex, codec)) {
                return false;
            }
        }
        return true;
    };
    Step step = existingStep(anyExists, firstExisting, setPasses);
    // Only the files that exist get a numbered free name; the others keep the names chosen above.
    // After that the set goes ahead.
    if (step == Step::AskNewName || (m_existing == ExistingOutput::Rename && anyExists)) {
        for (OutputSet::Output &o : set->outputs())
            if (o.targetExisted) {
                o.target = numberedFreeName(o.wanted);
                o.targetExisted = false;
            }
        step = Step::Proceed;
    }
    if (step == Step::Skip) {
        endRowAtOnce(row, RowState::Skipped, Reason(ReasonKind::OutputExists));
        return false;
    }
    // This runs after renaming, so a numbered name is never the input. One output that would
    // replace the input fails the whole row.
    for (const OutputSet::Output &o : set->outputs())
        if (sameExistingFile(input, o.target)) {
            endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::OutputReplacesInput));
            return false;
        }
    const QStringList targets = set->targets();
    // The targets are claimed in a dry run too.
    for (const QString &t : targets)
        m_claimed.insert(t);
    // A dry run reports the row as Ready with all its targets and notes, and returns false because
    // no job runs.
    if (m_dryRun) {
        RowOutcome o;
        o.row = row;
        o.state = RowState::Ready;
        o.input = input;
        o.output = targets.value(0);
        o.outputs = targets;
        o.reason = notes;
        rowEnded(std::move(o));
        return false;
    }
    Reason error;
    // Folders are made as they are needed and only ever inside the root.
    QStringList createdFolders;
    // Folders are made only when the set's folder lies strictly below the root: "/out/Film" below
    // "/out" is made, "/out" itself is not. createdFolders records the new folders so a failure
    // can remove them again.
    if (!folderRoot.isEmpty() && folder.startsWith(folderRoot + QLatin1Char('/'))
        && !OutputClaim::makeFolders(folderRoot, folder, &createdFolders, &error)) {
        endRowAtOnce(row, RowState::Failed, error);
        return false;
    }
    // Failing to reserve part files counts as Transient, and any folders made for the set are
    // removed first.
    if (!set->createParts(&error)) {
        OutputClaim::removeEmptyFolders(createdFolders);
        endRowAtOnce(row, RowState::Failed, error, FailureKind::Transient);
        return false;
    }

    auto running = std::make_unique<Running>();
    running->row = row;
    running->input = input;
    running->target = targets.value(0);
    running->clock.start();
    running->job = std::make_unique<ConversionJob>();
    QList<ConversionRequest> requests;
    std::shared_ptr<LyricsStep::Source> lyrics;
    for (size_t i = 0; i < items.size(); ++i) {
        const OutputSet::Output &o = set->outputs().at(i);
        const SetItem &item = items.at(i);
        const ChapterSplit::Piece *piece = item.piece ? &*item.piece : nullptr;
        ConversionRequest request = requestFor(entry, item.audioIndex, o.target, o.part->path(), o.check, piece,
                                               item.pieces);
        // Every track's file gets the lyrics in its own language.
        if (!piece)
            lyrics.reset();
        addLyrics(*running, entry, item.audioIndex, request, o.target, piece, lyrics);
        requests << request;
        // setLabels is indexed like the set's outputs, so setFinished can name the output a
        // failure or difference belongs to.
        running->setLabels << item.label;
    }
    running->set = std::move(set);
    running->createdFolders = createdFolders;
    running->setNotes = notes;
    if (!notes.isEmpty())
        m_model->setStatusDetail(row, notes);
    Running *r = running.get();
    connectJob(r);
    m_model->setState(row, RowState::Processing);
    m_running.push_back(std::move(running));
    m_peakJobs = qMax(m_peakJobs, encodingJobs());
    r->job->start(requests);
    return true;
}

void BatchDriver::setFinished(std::unique_ptr<Running> r, int result, const ConversionOutcome &outcome)
{
    OutputSet &set = *r->set;
    RowOutcome o;
    o.row = r->row;
    o.input = r->input;
    o.state = RowState::Failed;
    // A failure that gives no kind is counted as permanent.
    FailureKind kind = outcome.kind == FailureKind::None ? FailureKind::Permanent : outcome.kind;
    // A stop request wins over any result: every part is discarded and the row ends as Stopped,
    // with a Transient kind.
    if (m_stopRequested || result == ConversionCancelled) {
        set.discardAll();
        o.state = RowState::Stopped;
        kind = FailureKind::Transient;
    } else if (result == ConversionOk) {
        const auto policy = [this](bool existed) { return ifTaken(existed); };
        const auto next = [this](const QString &wanted) { return numberedFreeName(wanted); };
        // commitAll asks ifTaken about each name that is already taken and, where needed, gets a
        // numbered free name from next.
        switch (set.commitAll(policy, next, &o.reason)) {
        case OutputClaim::Outcome::Done:
            o.state = RowState::Done;
            o.outputs = set.targets();
            o.output = o.outputs.value(0);
            // Each file made is claimed and its source recorded; a failure to record the source is
            // only logged.
            for (const QString &made : std::as_const(o.outputs)) {
                m_claimed.insert(made);
                if (!OutputPlan::recordSource(made, OutputPlan::sourceOf(r->input)))
                    qCWarning(lcApp) << "could not record the source of" << made;
            }
            m_lastFolder = QFileInfo(o.output).absolutePath();
            {
                // The set's notes come first, then each distinct lyrics note, then the job's own
                // note. Duplicates are dropped, so two tracks failing their .lrc for the same
                // reason give one note.
                QList<Reason> notes;
                if (!r->setNotes.isEmpty())
                    notes << r->setNotes;
                for (size_t i = 0; i < set.outputs().size(); ++i) {
                    const Reason note = commitLyrics(*r, i, set.outputs()[i].target);
                    if (!note.isEmpty() && !notes.contains(note))
                        notes << note;
                }
                if (!outcome.note.isEmpty() && !notes.contains(outcome.note))
                    notes << outcome.note;
                o.reason = Reason::joined(notes);
            }
            // The loop stops at the first output that is not identical: the row becomes
            // NotIdentical, with that output's label and difference as the reason. The files stay
            // in place.
            for (size_t i = 0; i < set.outputs().size() && o.state == RowState::Done; ++i)
                if (set.outputs()[i].check->notIdentical) {
                    o.state = RowState::NotIdentical;
                    o.reason = r->setLabels.value(int(i)).holding(set.outputs()[i].check->difference);
                }
            break;
        case OutputClaim::Outcome::Skipped:
            o.state = RowState::Skipped;
            break;
        case OutputClaim::Outcome::Failed:
            kind = FailureKind::Transient;
            break;
        }
    } else {
        // Said in terms of the file the user asked for, not the temporary one.
        const size_t failed = size_t(qBound(0, outcome.request, int(set.outputs().size()) - 1));
        const OutputSet::Output &bad = set.outputs().at(failed);
        o.reason = outcome.reason;
        if (bad.part)
            o.reason = o.reason.replaced(QStringLiteral("file:") + bad.part->path(), bad.target)
                           .replaced(bad.part->path(), bad.target);
        if (o.reason.isEmpty())
            o.reason = Reason(ReasonKind::ConversionFailed);
        o.reason = r->setLabels.value(int(failed)).holding(o.reason);
        o.outputSeconds = bad.check->outputSeconds;
        set.discardAll();
    }
    // Every state other than Done and Skipped carries a failure kind, NotIdentical included.
    if (o.state != RowState::Done && o.state != RowState::Skipped)
        o.kind = kind;
    // Lyrics not put in place go first, or their folder would not be empty.
    r->lyricsParts.clear();
    // Folders are kept whenever files were committed into them (Done or NotIdentical).
    if (o.state != RowState::Done && o.state != RowState::NotIdentical)
        OutputClaim::removeEmptyFolders(r->createdFolders);
    o.elapsedSeconds = double(r->clock.elapsed()) / 1000.0;
    o.log = outcome.log;
    rowEnded(std::move(o));
    fillSlots();
}
