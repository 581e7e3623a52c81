#pragma once

// What the batch does with an output file that already exists: the decision
// rules, and the interface through which it asks (a dialog in the window, a
// fixed policy in unattended runs).

#include <QString>

namespace Overwrite {

// Result codes of the "Output file already exists" question.
enum Answer { AnswerYes = 106, AnswerNo = 107, AnswerNewName = 102 };

// The answer remembered while "Apply action to the all files" is ticked.
enum Choice { ChoiceNone = 0, ChoiceOverwrite = 1, ChoiceSkip = 2, ChoiceNewName = 3 };

enum class Step {
    Proceed,     // write (an existing file is replaced once the new one is complete)
    Skip,        // the row ends as skipped
    AskNewName,  // ask for another name
    AskQuestion, // ask whether to overwrite
};

// Before any question: whether the output exists, the user's "ask before
// overwriting" setting, whether "Apply action to the all files" is ticked from
// an earlier answer of this batch, and the remembered choice.
Step stepBefore(bool outputExists, bool askOverwrite, bool applyToAll, int choice);

// After the question: the step for the answer code, and the choice to
// remember. Any other code means the question was dismissed: the row is
// skipped (a file is never replaced without a yes) and nothing is remembered.
Step stepForAnswer(int answer);
int choiceForAnswer(int answer, int previous);

} // namespace Overwrite

class OverwritePrompt
{
public:
    virtual ~OverwritePrompt() = default;

    // Asks whether `target` may be replaced; returns an Overwrite::Answer code
    // (anything else: dismissed).
    virtual int ask(const QString &target) = 0;
    // The "Apply action to the all files" tick, kept between questions of one
    // batch and cleared when the batch ends.
    virtual bool applyToAll() const = 0;
    virtual void setApplyToAll(bool on) = 0;
    // Another output name in `folder` with `extension` (".mp3"), offering
    // files of `filter` ("MP3 files (*.mp3)|*.mp3"); empty when none was given.
    virtual QString askNewName(const QString &folder, const QString &extension, const QString &filter) = 0;
};
