#pragma once

// What the batch does with an output file that already exists: the decision
// rules, and the interface through which it asks (a dialog in the window, a
// fixed policy in unattended runs).

#include <QString>

namespace Overwrite {

// Answers to the "Output file already exists" question.
enum class Answer {
    Dismissed, // closed without an answer: the row is skipped
    Yes,       // overwrite
    No,        // skip
    NewName,   // ask for another name
};

// The answer remembered while "Apply action to the all files" is ticked.
enum class Choice { None, Overwrite, Skip, NewName };

enum class Step {
    Proceed,     // write (an existing file is replaced once the new one is complete)
    Skip,        // the row ends as skipped
    AskNewName,  // ask for another name
    AskQuestion, // ask whether to overwrite
};

// Before any question: whether the output exists, the user's "ask before
// overwriting" setting, whether "Apply action to the all files" is ticked from
// an earlier answer of this batch, and the remembered choice.
Step stepBefore(bool outputExists, bool askOverwrite, bool applyToAll, Choice choice);

// After the question: the step for the answer, and the choice to remember.
// A dismissed question skips the row (a file is never replaced without a
// yes) and remembers nothing.
Step stepForAnswer(Answer answer);
Choice choiceForAnswer(Answer answer, Choice previous);

} // namespace Overwrite

class OverwritePrompt
{
public:
    virtual ~OverwritePrompt() = default;

    // Asks whether `target` may be replaced.
    virtual Overwrite::Answer ask(const QString &target) = 0;
    // The "Apply action to the all files" tick, kept between questions of one
    // batch and cleared when the batch ends.
    virtual bool applyToAll() const = 0;
    virtual void setApplyToAll(bool on) = 0;
    // Another output name in `folder` with `extension` (".mp3"), offering
    // files of `filter` ("MP3 files (*.mp3)|*.mp3"); empty when none was given.
    virtual QString askNewName(const QString &folder, const QString &extension, const QString &filter) = 0;
};
