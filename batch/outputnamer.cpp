#include "batch/outputnamer.h"

#include "batch/outputpaths.h"
#include "batch/outputtags.h"
#include "batch/partfile.h"
#include "batch/portablenames.h"
#include "batch/sourceaudio.h"
#include "engine/localpath.h"
#include "list/conversionlistmodel.h"
#include "media/mediareader.h"
#include "presets/presettables.h"
#include "batch/batchlog.h"
#include "settings/namepattern.h"
#include "settings/settings.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The name of a chapter's file when the name pattern names no chapter.
const QString ChapterPattern = QStringLiteral("{track} - {chapter_title}");

// Room left in a file name for the temporary file's, the numbers' and the
// "(incomplete)" marks.
constexpr int NameRoom = 32;

bool usesChapterField(const QString &pattern)
{
    return pattern.contains(QLatin1String("{chapter}")) || pattern.contains(QLatin1String("{chapter_title}"));
}

QString absolutePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// `path` with its file name cut to `maxBytes` as the system counts them,
// whole characters off the end of the name, the extension kept: a video's
// own name may take every byte a name can have, and the output's would not
// fit once its extension, a number or the temporary file's marks are added.
QString fitted(const QString &path, int maxBytes)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (LocalPath::encode(name).size() <= maxBytes)
        return path;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = dot <= 0 ? name : name.left(dot);
    const QString extension = dot <= 0 ? QString() : name.mid(dot);
    while (!base.isEmpty() && LocalPath::encode(base + extension).size() > maxBytes) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    return path.left(slash + 1) + base + extension;
}

} // namespace

OutputNamer::OutputNamer(ConversionListModel *model, const Settings &settings)
    : m_model(model)
    , m_settings(settings)
{
}

int OutputNamer::audioIndexOf(const MediaEntry &entry) const
{
    return m_track >= 0 ? m_track : entry.audioIndex;
}

void OutputNamer::begin()
{
    m_claimed.clear();
    m_portableIn.clear();
    m_cleanedFolders.clear();
    planOutputs();
}

void OutputNamer::end()
{
    m_claimed.clear();
    m_plan.clear();
    if (m_prompt)
        m_prompt->setApplyToAll(false);
}

QString OutputNamer::wantedTarget(int row, Reason *problem) const
{
    const MediaEntry &entry = m_model->row(row);
    const int audioIndex = audioIndexOf(entry);
    // "Original audio" takes its container from the track's own codec.
    const QString extension = outputExtension(m_settings.preset, entry.audioCodecs.value(audioIndex));
    const auto refuse = [problem](const Reason &why) {
        if (problem)
            *problem = why;
        return QString();
    };
    QString folder = OutputPaths::folderFor(entry.fileName, m_settings.outputFolder, m_settings.sameFolder);
    const bool portable = portableIn(folder);
    if (m_settings.keepTree && !m_settings.sameFolder && !entry.root.isEmpty()) {
        const std::optional<QString> below = OutputPaths::relativeFolder(entry.fileName, entry.root);
        if (!below)
            return refuse(Reason(ReasonKind::FolderOutsideAdded));
        folder = OutputPaths::below(folder, portable ? PortableNames::relativePath(*below) : *below);
    }
    const QString pattern = m_settings.namePattern;
    if (pattern.isEmpty() || pattern == NamePattern::Default || !NamePattern::problem(pattern).isEmpty()) {
        const QString classic = OutputPaths::pathFor(entry.fileName, folder, false, extension);
        // Shortened as a pattern's names are.
        const QString shortened = fitted(classic, NamePattern::MaxNameBytes - NameRoom);
        if (portable)
            return absolutePath(OutputPaths::below(folder, PortableNames::name(QFileInfo(shortened).fileName())));
        return absolutePath(shortened);
    }
    QString name = NamePattern::safeFileName(NamePattern::expand(pattern, OutputTags::fieldsOf(entry, audioIndex)),
                                             extension, NamePattern::MaxNameBytes - NameRoom);
    if (name.isEmpty())
        return refuse(Reason(ReasonKind::EmptyName));
    if (portable)
        name = PortableNames::name(name);
    return absolutePath(OutputPaths::below(folder, name));
}

bool OutputNamer::isKeptDone(int row) const
{
    const MediaEntry &entry = m_model->row(row);
    if (!m_keepDone || entry.state != RowState::Done || entry.output.isEmpty() || !LocalPath::exists(entry.output))
        return false;
    const QFileInfo made(entry.output), wanted(wantedTarget(row));
    return made.absolutePath() == wanted.absolutePath() && made.suffix() == wanted.suffix();
}

ChapterSplit::Plan OutputNamer::chapterPlan(int row) const
{
    const MediaEntry &entry = m_model->row(row);
    if (!m_settings.splitChapters || entry.chapters.isEmpty())
        return {};
    return ChapterSplit::plan(entry.chapters, entry.durationMs);
}

void OutputNamer::planOutputs()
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

OutputNamer::RowPlan OutputNamer::planRow(int row, const ChapterSplit::Plan &chapters) const
{
    if (m_settings.allTracks)
        return trackSet(row);
    if (!chapters.pieces.isEmpty())
        return chapterSet(row, chapters);
    RowPlan plan;
    Planned own;
    own.wanted = wantedTarget(row, &plan.problem);
    own.audioIndex = audioIndexOf(m_model->row(row));
    if (own.wanted.isEmpty())
        return plan;
    plan.outputs.push_back(own);
    // The sub-folders of a kept folder structure, made as they are needed
    // and only ever inside the output folder.
    if (m_settings.keepTree && !m_settings.sameFolder)
        plan.folderRoot = absolutePath(m_settings.outputFolder);
    return plan;
}

OutputNamer::RowPlan OutputNamer::trackSet(int row) const
{
    const MediaEntry &entry = m_model->row(row);
    const int count = int(entry.audioTracks.size());
    QStringList languages = entry.audioLanguages;
    languages.resize(count);
    const QStringList suffixes = OutputPaths::trackSuffixes(languages);
    // The set's files take the folder and name the row's single output
    // would have, each with its track's mark before the extension.
    RowPlan plan;
    const QString base = wantedTarget(row, &plan.problem);
    if (base.isEmpty())
        return plan;
    const QFileInfo baseInfo(base);
    const QString stem = baseInfo.absolutePath() + QLatin1Char('/') + baseInfo.completeBaseName();
    for (int i = 0; i < count; ++i) {
        const SourceAudio source = sourceAudioOf(entry, i, entry.audioCodecs.value(i));
        Planned item;
        item.wanted = stem + suffixes.at(i) + outputExtension(m_settings.preset, source);
        item.audioIndex = i;
        item.label = Reason::numbered(ReasonKind::Track, i + 1);
        plan.outputs.push_back(item);
    }
    plan.several = true;
    if (m_settings.keepTree && !m_settings.sameFolder)
        plan.folderRoot = absolutePath(m_settings.outputFolder);
    return plan;
}

OutputNamer::RowPlan OutputNamer::chapterSet(int row, const ChapterSplit::Plan &chapters) const
{
    const MediaEntry &entry = m_model->row(row);
    const int audioIndex = audioIndexOf(entry);
    const SourceAudio source = sourceAudioOf(entry, audioIndex, entry.audioCodecs.value(audioIndex));
    const QString extension = outputExtension(m_settings.preset, source);
    // The chapters' files go into a folder named after the video, where the
    // row's single output would have gone.
    RowPlan plan;
    const QString single = wantedTarget(row, &plan.problem);
    if (single.isEmpty())
        return plan;
    const QString base = QFileInfo(single).absolutePath();
    const bool portable = portableIn(base);
    QString folderName = NamePattern::safeFileName(QFileInfo(entry.fileName).completeBaseName(), QString(),
                                                   NamePattern::MaxNameBytes - NameRoom);
    if (portable && !folderName.isEmpty())
        folderName = PortableNames::name(folderName);
    if (folderName.isEmpty()) {
        plan.problem = Reason(ReasonKind::NoFolderName);
        return plan;
    }
    const QString folder = OutputPaths::below(base, folderName);
    const QString pattern = usesChapterField(m_settings.namePattern) ? m_settings.namePattern : ChapterPattern;
    const int count = int(chapters.pieces.size());
    QSet<QString> names;
    for (const ChapterSplit::Piece &piece : chapters.pieces) {
        NamePattern::Fields fields = OutputTags::fieldsOf(entry, audioIndex);
        fields.track = QStringLiteral("%1/%2").arg(piece.number).arg(count);
        fields.chapter = QString::number(piece.number);
        fields.chapterTitle = piece.title;
        QString name = NamePattern::safeFileName(NamePattern::expand(pattern, fields), extension,
                                                 NamePattern::MaxNameBytes - NameRoom);
        if (name.isEmpty())
            name = NamePattern::safeFileName(NamePattern::twoDigitTrack(fields.track), extension);
        if (portable)
            name = PortableNames::name(name);
        // Chapters of the same title must not share a file.
        QString wanted = OutputPaths::below(folder, name);
        for (int n = 2; names.contains(wanted); ++n)
            wanted = OutputPaths::numbered(OutputPaths::below(folder, name), n);
        names.insert(wanted);
        plan.outputs.push_back({wanted, audioIndex, piece, count, Reason::numbered(ReasonKind::Chapter, piece.number)});
    }
    for (const Reason &note : chapters.notes)
        qCWarning(lcBatch).noquote() << entry.fileName << note.english();
    plan.several = true;
    plan.notes = Reason::joined(chapters.notes);
    const bool tree = m_settings.keepTree && !m_settings.sameFolder;
    plan.folderRoot = tree ? absolutePath(m_settings.outputFolder) : base;
    return plan;
}

bool OutputNamer::portableIn(const QString &folder) const
{
    if (m_settings.portableNames)
        return true;
    const auto known = m_portableIn.constFind(folder);
    if (known != m_portableIn.constEnd())
        return *known;
    const bool needed = PortableNames::neededIn(folder);
    m_portableIn.insert(folder, needed);
    return needed;
}

void OutputNamer::cleanFolderOnce(const QString &folder)
{
    if (!m_cleanedFolders.contains(folder) && !m_dryRun) {
        m_cleanedFolders.insert(folder);
        PartFile::removeStale(folder);
    }
}

bool OutputNamer::settle(int row, const RowPlan &plan, OutputSet &set, Reason *skipReason)
{
    // The row's own output takes the name planned for it.
    const QString planned = plan.several ? QString() : m_plan.nameFor(row);
    for (const Planned &p : plan.outputs)
        set.add(p.wanted, freeTarget(planned.isEmpty() ? p.wanted : planned), p.label);
    cleanFolderOnce(QFileInfo(set.outputs().front().target).absolutePath());
    // Only a file can be kept or asked about; anything in the way is
    // numbered around by Rename.
    QString firstExisting;
    bool anyTaken = false;
    for (const OutputSet::Output &o : set.outputs()) {
        anyTaken = anyTaken || o.targetExisted;
        if (o.holdsFile && firstExisting.isEmpty())
            firstExisting = o.target;
    }
    const bool anyExists = !firstExisting.isEmpty();

    // One answer for the whole set: its files are kept or replaced together.
    using Overwrite::Step;
    Step step = anyExists && replacesOwn(row, set)
                    ? Step::Proceed
                    : existingStep(anyExists, firstExisting, [&] { return setPasses(row, plan, set); });
    bool askedName = false;
    if (step == Step::AskNewName && !plan.several) {
        askedName = true;
        step = askNewName(row, set.outputs().front()) ? Step::Proceed : Step::Skip;
    } else if (step == Step::AskNewName || (m_existing == Existing::Rename && anyTaken)) {
        // A new name cannot be asked for a set: its files are numbered instead.
        for (OutputSet::Output &o : set.outputs())
            if (o.targetExisted)
                o.target = numberedFreeName(o.wanted);
        step = Step::Proceed;
    }
    // A set with some of its files missing keeps those that are there and
    // makes the rest.
    if (step == Step::Skip && anyExists && plan.several
        && !std::all_of(set.outputs().cbegin(), set.outputs().cend(), [](const auto &o) { return o.holdsFile; })) {
        for (OutputSet::Output &o : set.outputs())
            o.kept = o.holdsFile;
        step = Step::Proceed;
    }
    // Kept is only what this input made before (or what records no source):
    // an output of another input with the same name leaves this row to the
    // next free number.
    if (step == Step::Skip && anyExists && !askedName && !plan.several) {
        OutputSet::Output &own = set.outputs().front();
        const QString beside =
            nameBesideOther(own.target, own.wanted, OutputPlan::sourceOf(m_model->fileName(row)), row);
        if (!beside.isEmpty()) {
            own.target = beside;
            step = Step::Proceed;
        }
    }
    if (step == Step::Skip) {
        *skipReason = anyExists ? Reason(ReasonKind::OutputExists) : Reason();
        return false;
    }
    for (OutputSet::Output &o : set.outputs())
        o.targetExisted = LocalPath::exists(o.target);
    return true;
}

bool OutputNamer::replacesOwn(int row, const OutputSet &set) const
{
    if (m_replaceable.isEmpty())
        return false;
    const QString input = m_model->fileName(row);
    for (const OutputSet::Output &o : set.outputs())
        if (o.targetExisted && m_replaceable.value(o.target) != input)
            return false;
    return true;
}

bool OutputNamer::askNewName(int row, OutputSet::Output &output)
{
    const MediaEntry &entry = m_model->row(row);
    const int audioIndex = audioIndexOf(entry);
    const QString sourceCodec = entry.audioCodecs.value(audioIndex);
    const SourceAudio source = sourceAudioOf(entry, audioIndex, sourceCodec);
    const Preset &preset = m_settings.preset;
    const QString folder = QFileInfo(output.wanted).absolutePath();
    const QString extension = outputExtension(preset, source);
    output.target = m_prompt ? m_prompt->askNewName(folder, extension, outputFilter(preset, source)) : QString();
    return !output.target.isEmpty();
}

bool OutputNamer::setPasses(int row, const RowPlan &plan, const OutputSet &set) const
{
    // Kept as it is only when every one of the files is there and whole.
    const MediaEntry &entry = m_model->row(row);
    for (size_t i = 0; i < plan.outputs.size(); ++i) {
        const OutputSet::Output &o = set.outputs().at(i);
        const Planned &item = plan.outputs.at(i);
        const QString codec = entry.audioCodecs.value(item.audioIndex);
        if (!o.targetExisted)
            return false;
        if (item.piece) {
            const LocalPath::ReadableName made(o.target);
            if (!MediaReader::checkOutput(made.path(), expectedOutputCodec(m_settings.preset, codec),
                                          double(item.piece->lengthMs()) / 1000.0)
                     .value.ok)
                return false;
        } else if (!outputPasses(row, o.target, item.audioIndex, codec)) {
            return false;
        }
    }
    return true;
}

bool OutputNamer::outputPasses(int row, const QString &target, int audioIndex, const QString &sourceCodec) const
{
    const QString input = m_model->fileName(row);
    const LocalPath::ReadableName source(input), made(target);
    // A reader that crashes on either file gives no check that passes.
    const OutputCheck check = MediaReader::checkOutput(made.path(), expectedOutputCodec(m_settings.preset, sourceCodec),
                                                       MediaReader::audioTrackSeconds(source.path(), audioIndex).value)
                                  .value;
    if (!check.ok)
        qCInfo(lcBatch) << "the existing" << target << "is converted again:" << check.reason.english();
    return check.ok;
}

Overwrite::Step OutputNamer::existingStep(bool targetExists, const QString &target,
                                          const std::function<bool()> &existingPass)
{
    using Overwrite::Step;
    Step step = Step::Proceed;
    switch (m_existing) {
    case Existing::FromSettings:
    case Existing::Ask: {
        const bool ask = m_existing == Existing::Ask || m_settings.askOverwrite;
        step = Overwrite::stepBefore(targetExists, ask, m_prompt && m_prompt->applyToAll(), m_overwriteChoice);
        break;
    }
    case Existing::Skip: step = targetExists ? Step::Skip : Step::Proceed; break;
    case Existing::Overwrite:
    case Existing::Rename: break;
    case Existing::Verify: step = targetExists && existingPass && existingPass() ? Step::Skip : Step::Proceed; break;
    }
    if (step == Step::AskQuestion) {
        const Overwrite::Answer answer = m_prompt ? m_prompt->ask(target) : Overwrite::Answer::No;
        m_overwriteChoice = Overwrite::choiceForAnswer(answer, m_overwriteChoice);
        step = Overwrite::stepForAnswer(answer);
    }
    return step;
}

void OutputNamer::claim(const QStringList &targets)
{
    for (const QString &t : targets)
        m_claimed.insert(t);
}

void OutputNamer::recordMade(const QString &made, const QString &source)
{
    m_claimed.insert(made);
    if (!OutputPlan::recordSource(made, source))
        qCWarning(lcBatch) << "could not record the source of" << made;
}

QString OutputNamer::nameBesideOther(const QString &taken, const QString &wanted, const QString &source, int row) const
{
    const QString recorded = OutputPlan::recordedSource(taken);
    if (recorded.isEmpty() || OutputPlan::sameSource(recorded, source))
        return {};
    for (int n = 2;; ++n) {
        const QString candidate = OutputPaths::numbered(wanted, n);
        if (candidate == taken || m_claimed.contains(candidate) || m_plan.takenByOther(candidate, row))
            continue;
        if (!LocalPath::exists(candidate))
            return candidate;
        // This input's output from an earlier run, under a number.
        if (OutputPlan::sameSource(OutputPlan::recordedSource(candidate), source))
            return {};
    }
}

QString OutputNamer::freeTarget(const QString &target) const
{
    // An output made earlier in this batch is never replaced by a later row;
    // neither is a file of the numbered name that existed before.
    if (!m_claimed.contains(target))
        return target;
    return numberedFreeName(target);
}

QString OutputNamer::numberedFreeName(const QString &target) const
{
    for (int n = 2;; ++n) {
        const QString candidate = OutputPaths::numbered(target, n);
        if (!m_claimed.contains(candidate) && !m_plan.takenByOther(candidate, -1) && !LocalPath::exists(candidate))
            return candidate;
    }
}

OutputSet::Claim OutputNamer::claimFor(const OutputSet::Output &output, int row, const QString &source) const
{
    OutputSet::Claim claim;
    claim.ifTaken = ifTaken(output.targetExisted);
    const QString wanted = output.wanted;
    claim.nextName = [this, wanted](const QString &) { return numberedFreeName(wanted); };
    if (claim.ifTaken == OutputClaim::IfTaken::Skip) {
        // What appeared meanwhile is kept; if it is another input's output,
        // this one goes beside it.
        claim.ifTaken = OutputClaim::IfTaken::Rename;
        claim.nextName = [this, wanted, source, row](const QString &taken) {
            return nameBesideOther(taken, wanted, source, row);
        };
    }
    return claim;
}

OutputClaim::IfTaken OutputNamer::ifTaken(bool targetExisted) const
{
    using OutputClaim::IfTaken;
    // Replacing the file that was there was settled before the row started.
    if (targetExisted)
        return IfTaken::Replace;
    // A file that appeared while the encoder ran meets the same policy;
    // nobody is asked after the fact, so only a remembered "overwrite all"
    // replaces it.
    switch (m_existing) {
    case Existing::Overwrite: return IfTaken::Replace;
    case Existing::Skip:
    case Existing::Verify: return IfTaken::Skip;
    case Existing::Rename: return IfTaken::Rename;
    case Existing::FromSettings:
        if (!m_settings.askOverwrite)
            return IfTaken::Replace;
        break;
    case Existing::Ask: break;
    }
    const bool overwriteAll = m_prompt && m_prompt->applyToAll() && m_overwriteChoice == Overwrite::Choice::Overwrite;
    return overwriteAll ? IfTaken::Replace : IfTaken::Skip;
}
