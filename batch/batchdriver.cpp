#include "batch/batchdriver.h"

#include "runs/applog.h"
#include "batch/batchrunning.h"
#include "batch/lyricsstep.h"
#include "batch/outputclaim.h"
#include "batch/outputpaths.h"
#include "batch/outputset.h"
#include "batch/outputtags.h"
#include "batch/overwriteprompt.h"
#include "batch/partfile.h"
#include "engine/conversionjob.h"
#include "engine/localpath.h"
#include "list/conversionlistmodel.h"
#include "presets/presettables.h"
#include "media/coverframe.h"
#include "media/filtergraph.h"
#include "media/loudnessmeter.h"
#include "media/outputcheck.h"
#include "media/pcmcompare.h"
#include "settings/namepattern.h"
#include "settings/settings.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The status line is rewritten at most this often.
constexpr qint64 StatusIntervalMs = 250;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

bool sameExistingFile(const QString &a, const QString &b)
{
    const QString ca = LocalPath::canonical(a);
    return !ca.isEmpty() && ca == LocalPath::canonical(b);
}

bool exists(const QString &path)
{
    return LocalPath::exists(path);
}

} // namespace

QString BatchDriver::Summary::text() const
{
    return QStringLiteral("%1 converted, %2 skipped, %3 failed").arg(converted).arg(skipped).arg(failed);
}

QString BatchDriver::Summary::shownText() const
{
    //: A summary of counts; a form like "Converted: %1, skipped: %2, failed: %3" keeps it free of plurals.
    return BatchDriver::tr("%1 converted, %2 skipped, %3 failed").arg(converted).arg(skipped).arg(failed);
}

QString BatchDriver::Summary::interruptedText() const
{
    return text() + QStringLiteral(", %1 stopped, %2 not started").arg(stopped).arg(notStarted.size());
}

BatchDriver::BatchDriver(ConversionListModel *model, Settings &settings, QObject *parent)
    : QObject(parent), m_model(model), m_settings(settings)
{
}

BatchDriver::~BatchDriver()
{
    for (const auto &r : m_running)
        if (r->job)
            r->job->cancel();
    // Every encoder ends before any temporary file goes, also those of the
    // rows of a shared run that another row's entry owns.
    for (const auto &r : m_running)
        r->job.reset();
    m_running.clear();
}

void BatchDriver::setMaxJobs(int jobs)
{
    m_maxJobs = qMax(1, jobs);
}

QList<ConversionJob *> BatchDriver::runningJobs() const
{
    QList<ConversionJob *> jobs;
    for (const auto &r : m_running)
        if (r->encoding && r->job)
            jobs << r->job.get();
    return jobs;
}

int BatchDriver::encodingJobs() const
{
    // A shared run is one job, its first row's; gathered rows run nothing yet.
    return int(std::count_if(m_running.begin(), m_running.end(),
                             [](const auto &r) { return r->encoding && r->job; }));
}

QString BatchDriver::refusalText(StartCheck check)
{
    switch (check) {
    case StartCheck::NoOutputFolder:
        return tr("Output folder does not exists! Please select another folder.");
    case StartCheck::EmptyList:
        return tr("Conversion list is empty. Please add files before start conversion.");
    case StartCheck::AlreadyRunning:
        return tr("Conversion already started");
    case StartCheck::Ready:
        break;
    }
    return {};
}

BatchDriver::StartCheck BatchDriver::check(bool busyElsewhere) const
{
    if (!m_settings.sameFolder && !m_dryRun && !QFileInfo(m_settings.outputFolder).isDir())
        return StartCheck::NoOutputFolder;
    if (m_model->count() == 0)
        return StartCheck::EmptyList;
    if (m_active || busyElsewhere)
        return StartCheck::AlreadyRunning;
    return StartCheck::Ready;
}

bool BatchDriver::start()
{
    if (check() != StartCheck::Ready)
        return false;

    m_active = true;
    m_stopRequested = false;
    m_nextRow = 0;
    m_encoder = encoderPath();
    m_summary = Summary();
    m_claimed.clear();
    m_cleanedFolders.clear();
    m_lastFolder.clear();
    m_peakJobs = 0;
    QList<qint64> lengths;
    for (int r = 0; r < m_model->count(); ++r) {
        const MediaEntry &e = m_model->row(r);
        lengths << e.durationMs;
    }
    m_model->clearProgressAndDetails();
    planOutputs();
    m_progress.begin(lengths);
    m_clock.start();
    m_lastStatusAt = -1;
    m_lastPosition = -1;
    emit started();
    fillSlots();
    return true;
}

void BatchDriver::stop()
{
    m_stopRequested = true;
    for (const auto &r : m_running)
        if (r->job)
            r->job->cancel();
}

void BatchDriver::fillSlots()
{
    // A job may end while a question about the next row is open (its event
    // loop runs): that row is handled first, then the filling goes on here.
    if (m_filling) {
        m_refill = true;
        return;
    }
    m_filling = true;
    do {
        m_refill = false;
        // Rows start in their order: each is made ready (its output named and
        // claimed), then the first ready one runs when a slot is free,
        // together with the next ready ones that share its encoder run.
        while (m_active && !m_stopRequested && encodingJobs() < m_maxJobs) {
            if (wantsMoreRows()) {
                if (m_nextRow < m_model->count()) {
                    startRow(m_nextRow++);
                    continue;
                }
                if (m_waiting.empty())
                    break;
            }
            startWaiting();
        }
        if (m_stopRequested && !m_waiting.empty())
            startWaiting();
    } while (m_refill);
    m_filling = false;

    if (m_active && m_running.empty() && (m_stopRequested || m_nextRow >= m_model->count()))
        endBatch();
}

QString BatchDriver::wantedTarget(int row, Reason *problem) const
{
    const MediaEntry &entry = m_model->row(row);
    const int audioIndex = m_track >= 0 ? m_track : entry.audioIndex;
    // "Original audio" takes its container from the track's own codec.
    const QString extension = outputExtension(m_settings.preset, entry.audioCodecs.value(audioIndex));
    const auto refuse = [problem](const Reason &why) {
        if (problem)
            *problem = why;
        return QString();
    };
    QString folder = OutputPaths::folderFor(entry.fileName, m_settings.outputFolder, m_settings.sameFolder);
    if (m_settings.keepTree && !m_settings.sameFolder && !entry.root.isEmpty()) {
        const std::optional<QString> below = OutputPaths::relativeFolder(entry.fileName, entry.root);
        if (!below)
            return refuse(Reason(ReasonKind::FolderOutsideAdded));
        folder = OutputPaths::below(folder, *below);
    }
    const QString pattern = m_settings.namePattern;
    if (pattern.isEmpty() || pattern == NamePattern::Default || !NamePattern::problem(pattern).isEmpty()) {
        const QString classic = OutputPaths::pathFor(entry.fileName, folder, false, extension);
        return absolute(classic);
    }
    // Room is left for the temporary file's and the "(incomplete)" marks.
    constexpr int Room = 32;
    const QString name = NamePattern::safeFileName(
        NamePattern::expand(pattern, OutputTags::fieldsOf(entry, audioIndex)), extension,
        NamePattern::MaxNameBytes - Room);
    if (name.isEmpty())
        return refuse(Reason(ReasonKind::EmptyName));
    return absolute(OutputPaths::below(folder, name));
}

bool BatchDriver::isKeptDone(int row) const
{
    const MediaEntry &entry = m_model->row(row);
    if (!m_keepDone || entry.state != RowState::Done || entry.output.isEmpty() || !exists(entry.output))
        return false;
    const QFileInfo made(entry.output), wanted(wantedTarget(row));
    return made.absolutePath() == wanted.absolutePath() && made.suffix() == wanted.suffix();
}

bool BatchDriver::outputPasses(int row, const QString &target, int audioIndex, const QString &sourceCodec) const
{
    const QString input = m_model->fileName(row);
    const LocalPath::ReadableName source(input), made(target);
    const OutputCheck check = checkOutput(made.path(), expectedOutputCodec(m_settings.preset, sourceCodec),
                                          audioTrackSeconds(source.path(), audioIndex));
    if (!check.ok)
        qCInfo(lcApp) << "the existing" << target << "is converted again:" << check.reason.english();
    return check.ok;
}

void BatchDriver::planOutputs()
{
    // Every row that can make an output takes part, so that the numbers do
    // not depend on which rows a stop or a failure left out.
    QList<OutputPlan::Item> items;
    // A row of several outputs takes the names that are free as it starts.
    for (int r = 0; r < m_model->count() && !m_settings.allTracks; ++r) {
        const MediaEntry &entry = m_model->row(r);
        const QString wanted = entry.hasAudio && chapterPlan(r).pieces.isEmpty() ? wantedTarget(r) : QString();
        if (!wanted.isEmpty())
            items.append({r, entry.fileName, wanted, OutputPlan::sourceOf(entry.fileName)});
    }
    m_plan.assign(items);
}

QString BatchDriver::nameBesideOther(const QString &taken, const QString &wanted, const QString &source,
                                     int row) const
{
    const QString recorded = OutputPlan::recordedSource(taken);
    if (recorded.isEmpty() || recorded == source)
        return {};
    for (int n = 2;; ++n) {
        const QString candidate = OutputPaths::numbered(wanted, n);
        if (candidate == taken || m_claimed.contains(candidate) || m_plan.takenByOther(candidate, row))
            continue;
        if (!exists(candidate))
            return candidate;
        // This input's output from an earlier run, under a number.
        if (OutputPlan::recordedSource(candidate) == source)
            return {};
    }
}

QString BatchDriver::freeTarget(const QString &target) const
{
    // An output made earlier in this batch is never replaced by a later row;
    // neither is a file of the numbered name that existed before.
    if (!m_claimed.contains(target))
        return target;
    return numberedFreeName(target);
}

QString BatchDriver::numberedFreeName(const QString &target) const
{
    for (int n = 2;; ++n) {
        const QString candidate = OutputPaths::numbered(target, n);
        if (!m_claimed.contains(candidate) && !m_plan.takenByOther(candidate, -1) && !exists(candidate))
            return candidate;
    }
}

bool BatchDriver::startRow(int row)
{
    const MediaEntry &entry = m_model->row(row);
    const QString input = entry.fileName;
    const int audioIndex = m_track >= 0 ? m_track : entry.audioIndex;
    // "Original audio" takes its container from the track's own codec (and,
    // for Opus, the file's); an encode fits its filter chain to the track.
    const QString sourceCodec = entry.audioCodecs.value(audioIndex);
    const SourceAudio source = entry.hasAudio ? sourceAudioOf(entry, audioIndex, sourceCodec) : SourceAudio{sourceCodec};
    const Preset &preset = m_settings.preset;
    const QString extension = outputExtension(preset, source);
    if (isKeptDone(row)) {
        // Counted as skipped; the row keeps its status and its output.
        RowOutcome o;
        o.row = row;
        o.state = RowState::Done;
        o.input = input;
        o.output = entry.output;
        o.keptBefore = true;
        rowEnded(std::move(o));
        return false;
    }
    // Nothing to take from a file without sound: the row is not started.
    if (!m_model->row(row).hasAudio) {
        endRowAtOnce(row, RowState::NoAudio, Reason(ReasonKind::NoAudioTrack));
        return false;
    }
    const ChapterSplit::Plan chapters = chapterPlan(row);
    if (m_settings.allTracks) {
        if (m_encoder.isEmpty() && !m_dryRun) {
            endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::FfmpegNotFound), FailureKind::Transient);
            return false;
        }
        if (!chapters.pieces.isEmpty()) {
            endRowAtOnce(row, RowState::Failed, Reason::text(QStringLiteral("\"Split by chapters\" and \"Every audio track to its own file\" cannot be combined")));
            return false;
        }
        return startTrackSet(row);
    }
    if (m_track >= 0 && m_track >= m_model->row(row).audioTracks.size()) {
        endRowAtOnce(row, RowState::Failed, Reason::numbered(ReasonKind::NoAudioTrackNumbered, m_track + 1));
        return false;
    }
    if (m_encoder.isEmpty() && !m_dryRun) {
        endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::FfmpegNotFound), FailureKind::Transient);
        return false;
    }
    if (!chapters.pieces.isEmpty())
        return startChapterSet(row, chapters);

    Reason problem;
    const QString wanted = wantedTarget(row, &problem);
    if (wanted.isEmpty()) {
        endRowAtOnce(row, RowState::Failed, problem);
        return false;
    }
    const QString folder = QFileInfo(wanted).absolutePath();
    const QString planned = m_plan.nameFor(row);
    QString target = freeTarget(planned.isEmpty() ? wanted : planned);
    const QString sourceRecord = OutputPlan::sourceOf(input);
    // Temporary files a killed run left where this batch writes go first
    // (never those another running program still writes).
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (!m_cleanedFolders.contains(targetFolder) && !m_dryRun) {
        m_cleanedFolders.insert(targetFolder);
        PartFile::removeStale(targetFolder);
    }

    using Overwrite::Step;
    bool targetExists = exists(target);
    Step step = existingStep(targetExists, target,
                             [&] { return outputPasses(row, target, audioIndex, sourceCodec); });
    if (m_existing == ExistingOutput::Rename && targetExists)
        target = numberedFreeName(wanted);
    bool askedName = false;
    if (step == Step::AskNewName) {
        askedName = true;
        target = m_prompt ? m_prompt->askNewName(folder, extension, outputFilter(preset, source)) : QString();
        step = target.isEmpty() ? Step::Skip : Step::Proceed;
    }
    // Kept is only what this input made before (or what records no source):
    // an output of another input with the same name leaves this row to the
    // next free number.
    if (step == Step::Skip && targetExists && !askedName) {
        const QString beside = nameBesideOther(target, wanted, sourceRecord, row);
        if (!beside.isEmpty()) {
            target = beside;
            step = Step::Proceed;
        }
    }
    if (step == Step::Skip) {
        endRowAtOnce(row, RowState::Skipped, targetExists ? Reason(ReasonKind::OutputExists) : Reason());
        return false;
    }
    // Never let the output land on the file being read.
    if (sameExistingFile(input, target)) {
        endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::OutputReplacesInput));
        return false;
    }

    if (m_dryRun) {
        // Later rows see this name as taken, as they would in a real run.
        m_claimed.insert(target);
        RowOutcome o;
        o.row = row;
        o.state = RowState::Ready;
        o.input = input;
        o.output = target;
        rowEnded(std::move(o));
        return false;
    }

    Reason error;
    // The sub-folders of a kept folder structure, made as they are needed
    // and only ever inside the output folder.
    QStringList createdFolders;
    const QString outputRoot = absolute(m_settings.outputFolder);
    const QString finalFolder = QFileInfo(target).absolutePath();
    if (m_settings.keepTree && !m_settings.sameFolder && finalFolder.startsWith(outputRoot + QLatin1Char('/'))
        && !OutputClaim::makeFolders(outputRoot, finalFolder, &createdFolders, &error)) {
        endRowAtOnce(row, RowState::Failed, error);
        return false;
    }
    std::unique_ptr<PartFile> part = PartFile::create(target, &error);
    if (!part) {
        OutputClaim::removeEmptyFolders(createdFolders);
        endRowAtOnce(row, RowState::Failed, error, FailureKind::Transient);
        return false;
    }

    auto running = std::make_unique<Running>();
    running->row = row;
    running->input = input;
    running->target = target;
    running->wanted = wanted;
    running->source = sourceRecord;
    running->targetExisted = exists(target);
    running->part = std::move(part);
    running->createdFolders = createdFolders;
    running->clock.start();
    Running *r = running.get();
    m_claimed.insert(target);
    m_model->setState(row, RowState::Processing);
    m_running.push_back(std::move(running));

    ConversionRequest request = requestFor(entry, audioIndex, target, r->part->path(), r->check);
    request.durationMs = entry.durationMs;
    std::shared_ptr<LyricsStep::Source> lyrics;
    addLyrics(*r, entry, audioIndex, request, target, nullptr, lyrics);
    r->shareable = mayShare(entry, request);
    r->waiting = std::move(request);
    m_waiting.push_back(r);
    return true;
}

void BatchDriver::connectJob(Running *r)
{
    const int row = r->row;
    connect(r->job.get(), &ConversionJob::statusChanged, this,
            [this, row](JobStatus status, int, int, int current) {
                if (status == JobProgress)
                    jobProgress(row, current);
            });
    // The next row need not wait for this one's output check.
    connect(r->job.get(), &ConversionJob::encoderDone, this, [this, r] {
        r->encoding = false;
        fillSlots();
    });
    connect(r->job.get(), &ConversionJob::finished, this,
            [this, r](ConversionResult result) { jobFinished(r, result); });
}

OutputClaim::IfTaken BatchDriver::ifTaken(bool targetExisted) const
{
    using OutputClaim::IfTaken;
    // Replacing the file that was there was settled before the row started.
    if (targetExisted)
        return IfTaken::Replace;
    // A file that appeared while the encoder ran meets the same policy;
    // nobody is asked after the fact, so only a remembered "overwrite all"
    // replaces it.
    switch (m_existing) {
    case ExistingOutput::Overwrite:
        return IfTaken::Replace;
    case ExistingOutput::Skip:
    case ExistingOutput::Verify:
        return IfTaken::Skip;
    case ExistingOutput::Rename:
        return IfTaken::Rename;
    case ExistingOutput::FromSettings:
        if (!m_settings.askOverwrite)
            return IfTaken::Replace;
        break;
    case ExistingOutput::Ask:
        break;
    }
    const bool overwriteAll = m_prompt && m_prompt->applyToAll() && m_overwriteChoice == Overwrite::Choice::Overwrite;
    return overwriteAll ? IfTaken::Replace : IfTaken::Skip;
}

void BatchDriver::endRowAtOnce(int row, RowState state, const Reason &reason, FailureKind kind)
{
    RowOutcome o;
    o.row = row;
    o.state = state;
    o.input = m_model->fileName(row);
    o.reason = reason;
    if (state != RowState::Done && state != RowState::Skipped)
        o.kind = kind;
    rowEnded(std::move(o));
}

void BatchDriver::jobFinished(Running *running, int result)
{
    rowJobEnded(running, result, running->job->outcome());
}

void BatchDriver::rowJobEnded(Running *running, int result, const ConversionOutcome &outcome)
{
    const auto it = std::find_if(m_running.begin(), m_running.end(),
                                 [running](const auto &r) { return r.get() == running; });
    if (it == m_running.end())
        return;
    std::unique_ptr<Running> r = std::move(*it);
    m_running.erase(it);
    if (r->job) {
        // This runs inside the job's own signal: it goes once the signal is
        // over (the other rows of a shared run still read their outcomes).
        ConversionJob *job = r->job.release();
        disconnect(job, nullptr, this, nullptr);
        job->deleteLater();
    }

    if (r->set) {
        setFinished(std::move(r), result, outcome);
        return;
    }
    RowState status = RowState::Failed;
    Reason reason;
    QString output;
    FailureKind kind = outcome.kind == FailureKind::None ? FailureKind::Permanent : outcome.kind;
    if (m_stopRequested || result == ConversionCancelled) {
        r->part->discard();
        status = RowState::Stopped;
        kind = FailureKind::Transient;
    } else if (result == ConversionOk && r->part->size() > 0) {
        output = r->target;
        OutputClaim::IfTaken taken = ifTaken(r->targetExisted);
        std::function<QString()> nextName = [this, r = r.get()] { return numberedFreeName(r->wanted); };
        if (taken == OutputClaim::IfTaken::Skip) {
            // What appeared meanwhile is kept; if it is another input's
            // output, this one goes beside it.
            taken = OutputClaim::IfTaken::Rename;
            nextName = [this, r = r.get(), &output] { return nameBesideOther(output, r->wanted, r->source, r->row); };
        }
        switch (OutputClaim::commit(*r->part, output, taken, nextName, &reason)) {
        case OutputClaim::Outcome::Done: {
            status = r->check->notIdentical ? RowState::NotIdentical : RowState::Done;
            const Reason lyricsNote = commitLyrics(*r, 0, output);
            const Reason note = !lyricsNote.isEmpty() ? lyricsNote : outcome.note;
            reason = r->check->notIdentical ? r->check->difference : note;
            m_claimed.insert(output);
            if (!OutputPlan::recordSource(output, r->source))
                qCWarning(lcApp) << "could not record the source of" << output;
            m_lastFolder = QFileInfo(output).absolutePath();
            break;
        }
        case OutputClaim::Outcome::Skipped:
            status = RowState::Skipped;
            reason = Reason(ReasonKind::OutputAppeared);
            output.clear();
            break;
        case OutputClaim::Outcome::Failed:
            status = RowState::Failed;
            kind = FailureKind::Transient;
            output.clear();
            break;
        }
    } else if (outcome.incomplete && r->check->incomplete) {
        // Shorter than the track: maybe all the sound a damaged file holds,
        // so it is kept, but never where a file was before, and beside the
        // output's own name so that a run skipping existing outputs tries
        // this video again.
        status = RowState::Incomplete;
        reason = outcome.reason;
        output = OutputPaths::incomplete(r->target);
        const auto nextName = [this, first = output] { return numberedFreeName(first); };
        using OutputClaim::IfTaken;
        if (r->targetExisted
            || OutputClaim::commit(*r->part, output, IfTaken::Rename, nextName) != OutputClaim::Outcome::Done) {
            r->part->discard();
            output.clear();
        }
    } else {
        // Said in terms of the file the user asked for, not the temporary one.
        reason = outcome.reason.replaced(QStringLiteral("file:") + r->part->path(), r->target)
                     .replaced(r->part->path(), r->target);
        r->part->discard();
        status = RowState::Failed;
        if (reason.isEmpty())
            reason = result == ConversionOk ? Reason(ReasonKind::EncoderWroteNothing)
                                            : Reason(ReasonKind::ConversionFailed);
    }
    // Lyrics not put in place go first, or their folder would not be empty.
    r->lyricsParts.clear();
    if (status != RowState::Done)
        OutputClaim::removeEmptyFolders(r->createdFolders);
    RowOutcome o;
    o.row = r->row;
    o.state = status;
    o.input = r->input;
    o.output = output;
    o.reason = reason;
    if (status != RowState::Done && status != RowState::Skipped)
        o.kind = kind;
    o.outputSeconds = r->check->outputSeconds;
    o.elapsedSeconds = double(r->clock.elapsed()) / 1000.0;
    o.log = outcome.log;
    rowEnded(std::move(o));
    fillSlots();
}

void BatchDriver::rowEnded(RowOutcome o)
{
    const int row = o.row;
    const RowState status = o.state;
    if (o.keptBefore)
        ++m_summary.skipped;
    else if (status == RowState::Done)
        ++m_summary.converted;
    else if (status == RowState::Skipped)
        ++m_summary.skipped;
    else if (status == RowState::Stopped)
        ++m_summary.stopped;
    else if (status == RowState::Ready)
        ++m_summary.planned;
    else
        ++m_summary.failed;
    if (status != RowState::Done && status != RowState::Skipped && status != RowState::Stopped
        && o.kind == FailureKind::Transient)
        ++m_summary.transient;
    const qint64 durationMs = m_model->row(row).durationMs;
    o.sourceSeconds = durationMs > 0 ? double(durationMs) / 1000.0 : -1;
    m_progress.finishRow(row);
    m_model->setState(row, status);
    if (!o.reason.isEmpty())
        m_model->setStatusDetail(row, o.reason);
    // A skipped row keeps the output it had (that is the file it skipped).
    if (status != RowState::Skipped)
        m_model->setOutput(row, o.output);
    publishProgress(false);
    emit rowOutcome(o);
    emit rowFinished(row, status, o.input, o.output, o.reason);
}

void BatchDriver::jobProgress(int row, int percent)
{
    m_model->setProgress(row, percent);
    m_progress.setRowPercent(row, percent);
    publishProgress(false);
}

void BatchDriver::publishProgress(bool force)
{
    const int position = m_progress.position();
    if (position != m_lastPosition || force) {
        m_lastPosition = position;
        emit progressChanged(position);
    }
    const qint64 now = m_clock.elapsed();
    if (force || m_lastStatusAt < 0 || now - m_lastStatusAt >= StatusIntervalMs) {
        m_lastStatusAt = now;
        emit statusTextChanged(m_progress.statusText(now));
    }
}

void BatchDriver::endBatch()
{
    m_active = false;
    m_summary.interrupted = m_stopRequested;
    if (m_stopRequested)
        for (int row = m_nextRow; row < m_model->count(); ++row)
            m_summary.notStarted << m_model->fileName(row);
    m_claimed.clear();
    m_plan.clear();
    m_progress.clear();
    m_lastPosition = 0;
    emit progressChanged(0);
    emit statusTextChanged(QString());
    if (m_prompt)
        m_prompt->setApplyToAll(false);
    emit finished(m_summary.interrupted);
}

ConversionRequest BatchDriver::requestFor(const MediaEntry &entry, int audioIndex, const QString &target,
                                          const QString &partPath, const std::shared_ptr<OutputCheck> &check,
                                          const ChapterSplit::Piece *piece, int pieces) const
{
    const QString &input = entry.fileName;
    const QString sourceCodec = entry.audioCodecs.value(audioIndex);
    const SourceAudio source = sourceAudioOf(entry, audioIndex, sourceCodec);
    const Preset &preset = m_settings.preset;
    ConversionRequest request;
    request.input = input;
    request.output = partPath;
    request.encoder = m_encoder;
    const bool normalize = normalizesLoudness(preset, m_settings.outputOptions);
    request.options = convertProfile(audioIndex, buildAudioArgList(preset, source, normalize));
    // The file's own title, else its name; -map_metadata would copy only the first.
    request.title = entry.titleTag.isEmpty() ? QFileInfo(input).completeBaseName() : entry.titleTag;
    request.tags = OutputTags::tagsFor(entry, audioIndex, outputExtension(preset, source));
    if (piece) {
        request.startMs = piece->startMs;
        request.spanMs = piece->lengthMs();
        // A chapter's file is one track of an album: the video.
        request.tags = OutputTags::chapterTags(entry, audioIndex, outputExtension(preset, source), request.title,
                                               piece->number, pieces);
        request.title = piece->title;
    }
    request.trackLanguage = OutputTags::languageOf(entry, audioIndex);
    const OutputPlan::Tag sourceTag = OutputPlan::sourceTag(target, OutputPlan::sourceOf(input));
    request.extraTagKey = sourceTag.key;
    request.extraTagValue = sourceTag.value;
    const CoverKind cover = coverKindForExtension(outputExtension(preset, source));
    if (m_settings.outputOptions.coverArt && entry.hasVideo && cover != CoverKind::None) {
        request.cover = cover == CoverKind::AttachedPicture ? ConversionRequest::Cover::AttachedPicture
                                                             : ConversionRequest::Cover::VorbisComment;
        // Where the thumbnail comes from: a tenth of the way in.
        request.coverAtMs = entry.durationMs > 0 ? entry.durationMs / 10 : 0;
        if (m_inProcess && FilterLibrary::get().loaded)
            request.coverPicture = [](const ConversionRequest &r) { return coverFrameJpeg(r.input, r.coverAtMs); };
    }
    if (normalize) {
        request.normalizeLoudness = true;
        request.loudnessPrefilter = loudnessPrefilter(preset, source);
        request.audioTrack = audioIndex;
        if (m_inProcess && FilterLibrary::get().loaded)
            request.measureLoudness = [](const ConversionRequest &r, const std::function<bool(double)> &progress) {
                return measureTrackLoudness(r.input, r.audioTrack, r.startMs, r.spanMs, r.loudnessPrefilter,
                                            progress);
            };
    }
    // The finished file must hold the whole track in the asked codec, and a
    // lossless one the track's own samples (a few seconds of each part).
    // A chapter's file is checked against the chapter's length; its samples
    // are not compared with the whole track's.
    const double pieceSeconds = piece ? double(piece->lengthMs()) / 1000.0 : 0;
    request.verify = [input, audioIndex, codec = expectedOutputCodec(preset, sourceCodec), check, pieceSeconds,
                      tolerance = piece ? std::optional<double>() : sampleExactTolerance(preset, source, normalize)](
                         const QString &output) {
        // Names that are not UTF-8 are read through a descriptor.
        const LocalPath::ReadableName source(input), made(output);
        *check = checkOutput(made.path(), codec,
                             pieceSeconds > 0 ? pieceSeconds : audioTrackSeconds(source.path(), audioIndex));
        if (check->ok && tolerance) {
            const PcmComparison same = comparePcm(source.path(), audioIndex, made.path(), *tolerance);
            check->notIdentical = same.compared && !same.identical;
            check->difference = same.reason;
        }
        return check->ok ? Reason() : check->reason;
    };
    return request;
}

Overwrite::Step BatchDriver::existingStep(bool targetExists, const QString &target,
                                          const std::function<bool()> &existingPasses)
{
    using Overwrite::Step;
    Step step = Step::Proceed;
    switch (m_existing) {
    case ExistingOutput::FromSettings:
    case ExistingOutput::Ask: {
        const bool ask = m_existing == ExistingOutput::Ask || m_settings.askOverwrite;
        step = Overwrite::stepBefore(targetExists, ask, m_prompt && m_prompt->applyToAll(), m_overwriteChoice);
        break;
    }
    case ExistingOutput::Skip:
        step = targetExists ? Step::Skip : Step::Proceed;
        break;
    case ExistingOutput::Overwrite:
    case ExistingOutput::Rename:
        break;
    case ExistingOutput::Verify:
        step = targetExists && existingPasses && existingPasses() ? Step::Skip : Step::Proceed;
        break;
    }
    if (step == Step::AskQuestion) {
        const Overwrite::Answer answer = m_prompt ? m_prompt->ask(target) : Overwrite::Answer::No;
        m_overwriteChoice = Overwrite::choiceForAnswer(answer, m_overwriteChoice);
        step = Overwrite::stepForAnswer(answer);
    }
    return step;
}
