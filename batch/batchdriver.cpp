#include "batch/batchdriver.h"

#include "batch/lyricsstep.h"
#include "batch/outputclaim.h"
#include "batch/outputpaths.h"
#include "batch/outputplan.h"
#include "batch/partfile.h"
#include "batch/rowrun.h"
#include "engine/conversionjob.h"
#include "engine/localpath.h"
#include "list/conversionlistmodel.h"
#include "presets/presettables.h"
#include "settings/settings.h"

#include <QFileInfo>


namespace {

// The status line is rewritten at most this often.
constexpr qint64 StatusIntervalMs = 250;

bool sameExistingFile(const QString &a, const QString &b)
{
    const QString ca = LocalPath::canonical(a);
    return !ca.isEmpty() && ca == LocalPath::canonical(b);
}

// A message about one output of a set names it ("track 2: ...").
Reason labelled(const Reason &label, const Reason &reason)
{
    return label.isEmpty() ? reason : label.holding(reason);
}

// A failure's kind as its reason tells it, else `otherwise`: a folder in the
// output's place is there again on the next try, a full disk may not be.
FailureKind kindFor(const Reason &reason, FailureKind otherwise)
{
    switch (reason.retryHint()) {
    case RetryHint::CannotHelp: return FailureKind::Permanent;
    case RetryHint::MayHelp: return FailureKind::Transient;
    case RetryHint::Unknown: break;
    }
    return otherwise;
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
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_namer(model, settings)
    , m_requests(settings)
{
    connect(&m_scheduler, &JobScheduler::rowProgress, this, &BatchDriver::jobProgress);
    connect(&m_scheduler, &JobScheduler::slotFreed, this, &BatchDriver::fillSlots);
    connect(&m_scheduler, &JobScheduler::rowEnded, this, &BatchDriver::runEnded);
}

BatchDriver::~BatchDriver() = default;

QString BatchDriver::refusalText(StartCheck check)
{
    switch (check) {
    case StartCheck::NoOutputFolder: return tr("Output folder does not exists! Please select another folder.");
    case StartCheck::EmptyList: return tr("Conversion list is empty. Please add files before start conversion.");
    case StartCheck::AlreadyRunning: return tr("Conversion already started");
    case StartCheck::Ready: break;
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
    m_requests.setEncoder(encoderPath());
    m_summary = Summary();
    m_lastFolder.clear();
    m_scheduler.begin();
    QList<qint64> lengths;
    for (int r = 0; r < m_model->count(); ++r) {
        const MediaEntry &e = m_model->row(r);
        lengths << e.durationMs;
    }
    m_model->clearProgressAndDetails();
    m_namer.begin();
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
    m_scheduler.cancelAll();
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
        // Rows start in their order: each is made ready (its outputs named
        // and claimed), then the first ready one runs when a slot is free,
        // together with the next ready ones that share its encoder run.
        while (m_active && !m_stopRequested && m_scheduler.encodingJobs() < m_scheduler.maxJobs()) {
            if (m_scheduler.wantsMoreRows(m_model->count() - m_nextRow)) {
                if (m_nextRow < m_model->count()) {
                    startRow(m_nextRow++);
                    continue;
                }
                if (!m_scheduler.hasReady())
                    break;
            }
            m_scheduler.startReady(m_model->count() - m_nextRow);
        }
        if (m_stopRequested && m_scheduler.hasReady())
            m_scheduler.stopReady();
    } while (m_refill);
    m_filling = false;

    if (m_active && m_scheduler.isIdle() && (m_stopRequested || m_nextRow >= m_model->count()))
        endBatch();
}

Reason BatchDriver::refusal(int row, const ChapterSplit::Plan &chapters, FailureKind *kind) const
{
    const MediaEntry &entry = m_model->row(row);
    const bool noEncoder = m_requests.encoder().isEmpty() && !m_dryRun;
    *kind = FailureKind::Permanent;
    if (m_settings.allTracks) {
        if (noEncoder) {
            *kind = FailureKind::Transient;
            return Reason(ReasonKind::FfmpegNotFound);
        }
        if (!chapters.pieces.isEmpty())
            return Reason::text(
                QStringLiteral("\"Split by chapters\" and \"Every audio track to its own file\" cannot be combined"));
    } else if (m_namer.track() >= 0 && m_namer.track() >= entry.audioTracks.size()) {
        return Reason::numbered(ReasonKind::NoAudioTrackNumbered, m_namer.track() + 1);
    }
    if (noEncoder) {
        *kind = FailureKind::Transient;
        return Reason(ReasonKind::FfmpegNotFound);
    }
    return {};
}

bool BatchDriver::startRow(int row)
{
    const MediaEntry &entry = m_model->row(row);
    if (m_namer.isKeptDone(row)) {
        // Counted as skipped; the row keeps its status and its output.
        RowOutcome o;
        o.row = row;
        o.state = RowState::Done;
        o.input = entry.fileName;
        o.output = entry.output;
        o.keptBefore = true;
        rowEnded(std::move(o));
        return false;
    }
    // The reader crashed on the video when it was added: a retry does not help.
    if (entry.unread) {
        endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::ReaderCrashed), FailureKind::Permanent);
        return false;
    }
    // Nothing to take from a file without sound: the row is not started.
    if (!entry.hasAudio) {
        endRowAtOnce(row, RowState::NoAudio, Reason(ReasonKind::NoAudioTrack));
        return false;
    }
    const ChapterSplit::Plan chapters = m_namer.chapterPlan(row);
    FailureKind kind = FailureKind::Permanent;
    if (const Reason why = refusal(row, chapters, &kind); !why.isEmpty()) {
        endRowAtOnce(row, RowState::Failed, why, kind);
        return false;
    }
    OutputNamer::RowPlan plan = m_namer.planRow(row, chapters);
    if (plan.outputs.empty()) {
        endRowAtOnce(row, RowState::Failed, plan.problem, kindFor(plan.problem, FailureKind::Permanent));
        return false;
    }
    auto run = std::make_unique<RowRun>();
    run->row = row;
    run->input = entry.fileName;
    run->source = OutputPlan::sourceOf(entry.fileName);
    run->several = plan.several;
    run->notes = plan.notes;
    // Claimed before anything is looked at, so that what another run made
    // of this video meanwhile is seen as it is.
    const bool keepsExisting = keepsExistingOutputs();
    if (keepsExisting && !m_dryRun) {
        const QString &wanted = plan.outputs.front().wanted;
        const QString folder = plan.folderRoot.isEmpty() ? QFileInfo(wanted).absolutePath() : plan.folderRoot;
        if (VideoClaim::take(folder, run->source, wanted, &run->claim) == VideoClaim::Result::HeldElsewhere) {
            endRowAtOnce(row, RowState::Skipped, Reason(ReasonKind::ClaimedElsewhere));
            return false;
        }
    }
    Reason skipped;
    if (!m_namer.settle(row, plan, run->outputs, &skipped)) {
        endRowAtOnce(row, RowState::Skipped, skipped);
        return false;
    }
    // A set's outputs that are there stay as they are; the rest are made.
    const std::vector<bool> kept = run->outputs.dropKept();
    for (size_t i = kept.size(); i-- > 0;)
        if (kept[i])
            plan.outputs.erase(plan.outputs.begin() + qsizetype(i));
    // A folder is no output: it can be neither kept nor replaced.
    if (const OutputSet::Output *blocked = run->outputs.folderInTheWay()) {
        endRowAtOnce(row, RowState::Failed, labelled(blocked->label, Reason(ReasonKind::OutputNameIsFolder)),
                     FailureKind::Permanent);
        return false;
    }
    if (keepsExisting && !m_dryRun && !run->several && madeElsewhere(*run, plan.outputs.front().wanted)) {
        endRowAtOnce(row, RowState::Skipped, Reason(ReasonKind::OutputExists));
        return false;
    }
    // Never let an output land on the file being read.
    const QStringList targets = run->outputs.targets();
    for (const QString &target : targets)
        if (sameExistingFile(run->input, target)) {
            endRowAtOnce(row, RowState::Failed, Reason(ReasonKind::OutputReplacesInput));
            return false;
        }
    if (m_dryRun) {
        endDryRun(*run);
        return false;
    }
    if (!makeRoom(*run, plan.folderRoot))
        return false;
    m_namer.claim(targets);
    run->requests = m_requests.requestsFor(entry, plan.outputs, run->outputs);
    run->shareable =
        !run->several && run->requests.size() == 1 && JobScheduler::mayShare(entry.durationMs, run->requests.front());
    if (!run->notes.isEmpty())
        m_model->setStatusDetail(row, run->notes);
    m_model->setState(row, RowState::Processing);
    run->clock.start();
    m_scheduler.add(std::move(run));
    return true;
}

bool BatchDriver::keepsExistingOutputs() const
{
    return m_namer.existing() == ExistingOutput::Skip || m_namer.existing() == ExistingOutput::Verify;
}

bool BatchDriver::madeElsewhere(const RowRun &run, const QString &wanted) const
{
    const QString &target = run.outputs.outputs().front().target;
    if (OutputSet::holdsOutput(target))
        return false;
    // Another run given this video may have made it under a number of its
    // own, which this row's name does not tell; numbers have gaps where
    // outputs are still being made.
    constexpr int Gap = 16;
    int missing = 0;
    for (int n = 1; missing < Gap; ++n) {
        const QString candidate = n == 1 ? wanted : OutputPaths::numbered(wanted, n);
        if (!LocalPath::exists(candidate)) {
            ++missing;
            continue;
        }
        missing = 0;
        if (candidate != target && OutputSet::holdsOutput(candidate)
            && OutputPlan::recordedSource(candidate) == run.source)
            return true;
    }
    return false;
}

void BatchDriver::endDryRun(const RowRun &run)
{
    // Later rows see these names as taken, as they would in a real run.
    const QStringList targets = run.outputs.targets();
    m_namer.claim(targets);
    RowOutcome o;
    o.row = run.row;
    o.state = RowState::Ready;
    o.input = run.input;
    o.output = targets.value(0);
    if (run.several)
        o.outputs = targets;
    o.reason = run.notes;
    rowEnded(std::move(o));
}

bool BatchDriver::makeRoom(RowRun &run, const QString &folderRoot)
{
    Reason error;
    // Folders are made as they are needed and only ever inside the root.
    const QString folder = QFileInfo(run.outputs.outputs().front().target).absolutePath();
    if (!folderRoot.isEmpty() && folder.startsWith(folderRoot + QLatin1Char('/'))
        && !OutputClaim::makeFolders(folderRoot, folder, &run.createdFolders, &error)) {
        endRowAtOnce(run.row, RowState::Failed, error, kindFor(error, FailureKind::Permanent));
        return false;
    }
    if (!run.outputs.createParts(&error)) {
        OutputClaim::removeEmptyFolders(run.createdFolders);
        endRowAtOnce(run.row, RowState::Failed, error, kindFor(error, FailureKind::Transient));
        return false;
    }
    return true;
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

void BatchDriver::runEnded(RowRun *running, const ConversionOutcome &outcome, const QList<ConversionOutcome> &each)
{
    std::unique_ptr<RowRun> r = m_scheduler.take(running);
    if (!r)
        return;
    RowOutcome o;
    o.row = r->row;
    o.input = r->input;
    o.state = RowState::Failed;
    FailureKind kind = outcome.kind == FailureKind::None ? FailureKind::Permanent : outcome.kind;
    if (m_stopRequested || outcome.result == ConversionResult::Cancelled) {
        r->outputs.discardAll();
        o.state = RowState::Stopped;
        kind = FailureKind::Transient;
    } else if (outcome.result == ConversionResult::Ok && r->outputs.allWritten()) {
        commitOutputs(*r, outcome, each, o, kind);
    } else if (!r->several && outcome.incomplete && outcome.verdict.cutShort) {
        keepIncomplete(*r, outcome, o);
    } else {
        failOutputs(*r, outcome, o);
    }
    // A set's files each have a length of their own: its row records only
    // that of the one that failed.
    if (!r->several)
        o.outputSeconds = outcome.verdict.seconds;
    if (o.state != RowState::Done && o.state != RowState::Skipped)
        o.kind = kind;
    // Lyrics not put in place go first, or their folder would not be empty.
    r->outputs.dropLyrics();
    if (o.state != RowState::Done && o.state != RowState::NotIdentical)
        OutputClaim::removeEmptyFolders(r->createdFolders);
    o.elapsedSeconds = double(r->clock.elapsed()) / 1000.0;
    o.log = outcome.log;
    rowEnded(std::move(o));
    fillSlots();
}

void BatchDriver::commitOutputs(RowRun &r, const ConversionOutcome &outcome, const QList<ConversionOutcome> &each,
                                RowOutcome &o, FailureKind &kind)
{
    OutputSet &set = r.outputs;
    const auto claimFor = [this, &r](const OutputSet::Output &out) { return m_namer.claimFor(out, r.row, r.source); };
    switch (set.commitAll(claimFor, &o.reason)) {
    case OutputClaim::Outcome::Done: break;
    case OutputClaim::Outcome::Skipped:
        o.state = RowState::Skipped;
        o.reason = Reason(ReasonKind::OutputAppeared);
        return;
    case OutputClaim::Outcome::Failed: kind = kindFor(o.reason, FailureKind::Transient); return;
    }
    o.state = RowState::Done;
    const QStringList made = set.targets();
    o.output = made.value(0);
    if (r.several)
        o.outputs = made;
    for (const QString &path : made)
        m_namer.recordMade(path, r.source);
    m_lastFolder = QFileInfo(o.output).absolutePath();
    QList<Reason> notes;
    if (!r.notes.isEmpty())
        notes << r.notes;
    for (size_t i = 0; i < set.outputs().size(); ++i) {
        const Reason note = LyricsStep::commit(set.outputs()[i].lyricsPart, set.outputs()[i].target,
                                               each.value(qsizetype(i), outcome).written);
        if (!note.isEmpty() && !notes.contains(note))
            notes << note;
    }
    if (!outcome.note.isEmpty() && !notes.contains(outcome.note))
        notes << outcome.note;
    o.reason = Reason::joined(notes);
    for (size_t i = 0; i < set.outputs().size(); ++i) {
        const OutputVerdict verdict = each.value(qsizetype(i), outcome).verdict;
        if (verdict.differs) {
            o.state = RowState::NotIdentical;
            o.reason = labelled(set.outputs()[i].label, verdict.difference);
            break;
        }
    }
}

void BatchDriver::keepIncomplete(RowRun &r, const ConversionOutcome &outcome, RowOutcome &o)
{
    // Shorter than the track: maybe all the sound a damaged file holds,
    // so it is kept, but never where a file was before, and beside the
    // output's own name so that a run skipping existing outputs tries
    // this video again.
    OutputSet::Output &own = r.outputs.outputs().front();
    o.state = RowState::Incomplete;
    o.reason = outcome.reason;
    QString output = OutputPaths::incomplete(own.target);
    const auto nextName = [this, first = output] { return m_namer.numberedFreeName(first); };
    using OutputClaim::IfTaken;
    if (own.targetExisted
        || OutputClaim::commit(*own.part, output, IfTaken::Rename, nextName) != OutputClaim::Outcome::Done) {
        own.part->discard();
        output.clear();
    }
    o.output = output;
}

void BatchDriver::failOutputs(RowRun &r, const ConversionOutcome &outcome, RowOutcome &o)
{
    OutputSet &set = r.outputs;
    // A clean run that left an output empty, else the request that failed.
    const bool ranClean = outcome.result == ConversionResult::Ok;
    const size_t failed =
        ranClean ? set.firstUnwritten() : size_t(qBound(0, outcome.request, int(set.outputs().size()) - 1));
    const OutputSet::Output &bad = set.outputs().at(qMin(failed, set.outputs().size() - 1));
    // Said in terms of the file the user asked for, not the temporary one.
    Reason reason = outcome.reason;
    if (bad.part)
        reason = reason.replaced(QStringLiteral("file:") + bad.part->path(), bad.target)
                     .replaced(bad.part->path(), bad.target);
    if (reason.isEmpty())
        reason = ranClean ? Reason(ReasonKind::EncoderWroteNothing) : Reason(ReasonKind::ConversionFailed);
    o.reason = labelled(bad.label, reason);
    o.outputSeconds = outcome.verdict.seconds;
    set.discardAll();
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
    m_progress.clear();
    m_lastPosition = 0;
    emit progressChanged(0);
    emit statusTextChanged(QString());
    m_namer.end();
    emit finished(m_summary.interrupted);
}
