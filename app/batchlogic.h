#pragma once

// Pieces of the batch driver that need no window: where an output goes, what
// to do with an output that already exists, the overall progress figure, and
// the temporary file an encoder writes before its result replaces the target.

#include <QString>

namespace Batch {

// Output file for one input: the input's name with `extension` (".mp3"),
// written into `outputFolder`, or beside the input when `sameFolder` is set.
// Only the last extension of the file name is replaced ("a.part1.avi" keeps
// "a.part1"); folder names are never cut.
QString outputPathFor(const QString &input, const QString &outputFolder, bool sameFolder,
                      const QString &extension);

// The folder the output of `input` goes to (start folder of the new-name dialog).
QString outputFolderFor(const QString &input, const QString &outputFolder, bool sameFolder);

// Overall progress bar position, 0..100: the job's percent weighted by the row's
// share, plus what earlier rows finished, rounded to the nearest integer with
// halves to even. The job's percent is held to 0..100 so a row never reaches
// into the next row's share.
int progressPosition(int jobPercent, double itemWeight, double accumulated);

// The overwrite question's buttons, by the codes the dialog reports.
enum OverwriteAnswer { oaYes = 106, oaNo = 107, oaNewName = 102 };

// `dialogoption` values: what the question's answer was.
enum DialogOption { doNone = 0, doOverwrite = 1, doSkip = 2, doNewName = 3 };

// What to do for a row whose output path is decided.
enum class OverwriteStep {
    Proceed,     // write (an existing file is replaced once the new one is complete)
    Skip,        // the row ends as skipped
    AskNewName,  // show the save dialog for another name
    AskQuestion, // show the overwrite question
};

// Before any question: whether the row's output exists, the user's
// "ask before overwriting" setting, whether "Apply action to the all files" is
// ticked from an earlier answer of this batch, and the remembered answer.
OverwriteStep overwriteStep(bool outputExists, bool askOverwrite, bool applyToAll,
                            int dialogoption);

// After the question: the step for the reported answer code, and the value
// `dialogoption` takes. An unknown code means the dialog was dismissed: the
// row is skipped but nothing is remembered.
OverwriteStep stepForAnswer(int answer);
int dialogOptionForAnswer(int answer, int previous);

// Temporary output beside `target`: hidden, unique, keeping the target's
// extension so the encoder picks the same container, e.g.
// "/music/.movie.part-Ab3x9Q.mp3". The file is created empty (so the name is
// reserved) with the usual permissions. Returns an empty string and fills
// `error` when the folder is not writable.
QString createPartFile(const QString &target, QString *error = nullptr);

// Puts a complete temporary output in place of `target` in one step, replacing
// an existing file. False (and the temporary file removed) on failure.
bool commitPartFile(const QString &partFile, const QString &target, QString *error = nullptr);

// Removes a temporary output, if any.
void discardPartFile(const QString &partFile);

// The temporary output of the row being converted. Whatever is still held
// when the owner goes away (the window closed in the middle of a job) is
// removed, so no half-written file is left behind.
class PartFileHolder
{
public:
    PartFileHolder() = default;
    PartFileHolder(const PartFileHolder &) = delete;
    PartFileHolder &operator=(const PartFileHolder &) = delete;
    ~PartFileHolder() { discardPartFile(m_path); }

    const QString &path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }
    void hold(const QString &path) { m_path = path; }
    // Forgets the file without touching it (it was renamed or removed).
    void release() { m_path.clear(); }

private:
    QString m_path;
};

// Whether two paths name the same existing file (symlinks and "." resolved).
bool sameExistingFile(const QString &a, const QString &b);

} // namespace Batch
