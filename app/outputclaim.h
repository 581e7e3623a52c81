#pragma once

// How a finished temporary output takes its final name when other programs
// may write into the same folder at the same moment: a name is claimed in
// one step, so no output ever silently replaces another that appeared while
// the encoder ran.

#include <QString>

#include <functional>

class PartFile;

namespace OutputClaim {

// What happens when the name turns out to be taken.
enum class IfTaken {
    Replace, // the user agreed to replace it: replace it in one step
    Skip,    // leave the other file alone and drop ours
    Rename,  // take the next free name
};

enum class Outcome { Done, Skipped, Failed };

// Puts `part` in place as `target`. With Rename, `nextName()` gives the
// names to try after `target` (each call a free one as far as is known; an
// empty name leaves the taken one alone, as Skip does);
// `target` ends as the name the file got. On Failed `error` says why; on
// Skipped and Failed the temporary file is gone.
Outcome commit(PartFile &part, QString &target, IfTaken ifTaken, const std::function<QString()> &nextName,
               QString *error = nullptr);

} // namespace OutputClaim
