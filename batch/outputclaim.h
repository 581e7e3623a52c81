#pragma once

// How a finished temporary output takes its final name when other programs
// may write into the same folder at the same moment: a name is claimed in
// one step, so no output ever silently replaces another that appeared while
// the encoder ran.

#include "engine/reason.h"

#include <QString>
#include <QStringList>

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
               Reason *error = nullptr);

// Creates `folder` and the folders above it up to `root` (the output
// folder, which must exist), one level at a time, and refuses any level that
// is not a folder inside `root` once resolved (a symbolic link pointing out,
// a file): nothing is ever written outside the output folder. `created`
// gets the folders made, outermost first. On failure `error` says why and
// the folders made are gone again.
bool makeFolders(const QString &root, const QString &folder, QStringList *created, Reason *error = nullptr);

// Removes the `created` folders that are empty, innermost first, so that a
// failed or stopped row leaves no empty folders behind.
void removeEmptyFolders(const QStringList &created);

} // namespace OutputClaim
