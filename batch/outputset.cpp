#include "batch/outputset.h"

#include "batch/partfile.h"
#include "engine/localpath.h"
#include "media/outputcheck.h"

#include <unistd.h>

OutputSet::OutputSet() = default;

OutputSet::~OutputSet() = default;

void OutputSet::add(const QString &wanted, const QString &target)
{
    Output o;
    o.wanted = wanted;
    o.target = target;
    o.targetExisted = LocalPath::exists(target);
    o.check = std::make_shared<OutputCheck>();
    m_outputs.push_back(std::move(o));
}

bool OutputSet::createParts(Reason *error)
{
    for (Output &o : m_outputs) {
        o.part = PartFile::create(o.target, error);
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

OutputClaim::Outcome OutputSet::commitAll(const Policy &policy, const NextName &nextName, Reason *error)
{
    QStringList placed;
    for (Output &o : m_outputs) {
        Reason reason;
        const QString wanted = o.wanted;
        const OutputClaim::Outcome outcome =
            o.part ? OutputClaim::commit(*o.part, o.target, policy(o.targetExisted),
                                         [&nextName, wanted] { return nextName(wanted); }, &reason)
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
