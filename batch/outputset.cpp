/*
 * Keeps one row's outputs together: add() records each name and whether something already stands
 * there, createParts() gives every output its own PartFile, and commitAll() moves them into place
 * in order. When any step fails, the temporary files are discarded and names already placed are
 * unlinked again, so a set ends either complete or absent.
 */
#include "batch/outputset.h"

#include "batch/partfile.h"
#include "engine/localpath.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const QString &path)
{
    struct stat st = {};
    return ::stat(LocalPath::encode(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool OutputSet::holdsOutput(const QString &path)
{
    struct stat st = {};
    // An empty file does not count, and because stat follows links, a link to a non-empty regular
    // file does.
    return ::stat(LocalPath::encode(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

OutputSet::OutputSet() = default;

OutputSet::~OutputSet() = default;

void OutputSet::add(const QString &wanted, const QString &target, const Reason &label)
{
    Output o;
    o.wanted = wanted;
    o.target = target;
    // Existence is sampled once, here; a name that gets taken later is handled at commit time
    // through the Claim's ifTaken.
    o.targetExisted = LocalPath::exists(target);
    o.holdsFile = o.targetExisted && holdsOutput(target);
    o.label = label;
    m_outputs.push_back(std::move(o));
}

bool OutputSet::createParts(Reason *error)
{
    for (Output &o : m_outputs) {
        o.part = PartFile::create(o.target, error);
        // On the first failure the parts made so far are discarded, and the outputs after it get
        // no part at all.
        if (!o.part) {
            discardAll();
            return false;
        }
    }
    return true;
}

QStringList OutputSet::targets() const
{
    QStringList names;
    for (const Output &o : m_outputs)
        names << o.target;
    return names;
}

std::vector<bool> OutputSet::dropKept()
{
    std::vector<bool> kept;
    std::vector<Output> left;
    for (Output &o : m_outputs) {
        // The flags follow the original order: if only the second of three outputs is kept, the
        // result is {false, true, false} and two outputs remain.
        kept.push_back(o.kept);
        if (!o.kept)
            left.push_back(std::move(o));
    }
    m_outputs = std::move(left);
    return kept;
}

const OutputSet::Output *OutputSet::folderInTheWay() const
{
    for (const Output &o : m_outputs)
        if (isFolder(o.target))
            return &o;
    return nullptr;
}

size_t OutputSet::firstUnwritten() const
{
    for (size_t i = 0; i < m_outputs.size(); ++i)
        if (!m_outputs[i].part || m_outputs[i].part->size() <= 0)
            return i;
    return m_outputs.size();
}

OutputClaim::Outcome OutputSet::commitAll(const ClaimFor &claimFor, Reason *error)
{
    QStringList placed;
    for (Output &o : m_outputs) {
        Reason reason;
        const Claim claim = claimFor(o);
        const OutputClaim::Outcome outcome =
            o.part ? OutputClaim::commit(
                *o.part, o.target, claim.ifTaken, [&claim, &o] { return claim.nextName(o.target); }, &reason)
                   : OutputClaim::Outcome::Failed;
        if (outcome == OutputClaim::Outcome::Done) {
            placed << o.target;
            continue;
        }
        // One of the set could not take its name: none of them stays.
        for (const QString &name : std::as_const(placed))
            ::unlink(LocalPath::encode(name).constData());
        discardAll();
        if (error)
            *error = reason.isEmpty() && outcome == OutputClaim::Outcome::Skipped ? Reason(ReasonKind::OutputAppeared)
                                                                                  : reason;
        return outcome;
    }
    return OutputClaim::Outcome::Done;
}

void OutputSet::discardAll()
{
    for (Output &o : m_outputs)
        if (o.part)
            o.part->discard();
}

void OutputSet::dropLyrics()
{
    for (Output &o : m_outputs)
        o.lyricsPart.reset();
}
