#include "app/outputclaim.h"

#include "app/partfile.h"

namespace OutputClaim {

Outcome commit(PartFile &part, QString &target, IfTaken ifTaken, const std::function<QString()> &nextName,
               QString *error)
{
    if (ifTaken == IfTaken::Replace)
        return part.commitTo(target, error) ? Outcome::Done : Outcome::Failed;
    // Another program can take each new name just as it is tried: bounded,
    // so a folder that fills this fast cannot keep the batch here.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        switch (part.commit(target, PartFile::CommitMode::NoReplace, error)) {
        case PartFile::Commit::Done:
            if (error)
                error->clear(); // what an earlier name said no longer holds
            return Outcome::Done;
        case PartFile::Commit::Failed:
            return Outcome::Failed;
        case PartFile::Commit::NameTaken:
            break;
        }
        if (ifTaken == IfTaken::Skip) {
            part.discard();
            return Outcome::Skipped;
        }
        target = nextName();
        if (target.isEmpty()) {
            part.discard();
            return Outcome::Skipped;
        }
    }
    part.discard();
    return Outcome::Failed;
}

} // namespace OutputClaim
