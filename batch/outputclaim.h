#pragma once

// How a finished temporary output takes its final name when other programs
// may write into the same folder at the same moment: a name is claimed in
// one step, so no output ever silently replaces another that appeared while
// the encoder ran.

#include "engine/reason.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PartFile;

// A video's output being made, claimed across processes: two runs given the
// same video at the same time (a wrapper that starts workers over
// overlapping lists) must not both convert it. The claim is an exclusive
// lock on a hidden file in the output folder named after the video and its
// output; the lock goes with its process, so a run that was killed blocks
// nobody and its file is taken over or cleaned up later.
class VideoClaim
{
public:
    enum class Result {
        Taken,         // this process holds the claim now
        HeldElsewhere, // another running process holds it
        Unavailable,   // no claim can be made here (a folder nobody may write): go on without
    };
    // Claims the video `source` (OutputPlan::sourceOf) whose output is
    // `output` (its own name, before any number) in `folder`.
    static Result take(const QString &folder, const QString &source, const QString &output,
                       std::unique_ptr<VideoClaim> *claim);

    // Gives the claim up: its file goes.
    ~VideoClaim();
    VideoClaim(const VideoClaim &) = delete;
    VideoClaim &operator=(const VideoClaim &) = delete;

    // Whether `fileName` has the shape of a claim's file (".claim-" and 24
    // hexadecimal digits).
    static bool isClaimFileName(const QString &fileName)
    {
        if (fileName.size() != ClaimNameSize || !fileName.startsWith(QLatin1String(ClaimPrefix)))
            return false;
        for (qsizetype i = qsizetype(sizeof ClaimPrefix) - 1; i < fileName.size(); ++i) {
            const char16_t c = fileName.at(i).unicode();
            if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
                return false;
        }
        return true;
    }

private:
    static constexpr char ClaimPrefix[] = ".claim-";
    static constexpr int DigestDigits = 24;
    static constexpr qsizetype ClaimNameSize = qsizetype(sizeof ClaimPrefix) - 1 + DigestDigits;

    VideoClaim(const QString &path, int fd)
        : m_path(path)
        , m_fd(fd)
    {
    }

    QString m_path;
    int m_fd = -1;
};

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
