/*
 * Turns the "ask before overwriting" setting, the remembered "apply to all" choice and the
 * existing-output question's answer code into the next step, and into the choice to keep for later
 * rows.
 */
#include "app/overwriteprompt.h"

namespace Overwrite {

Step stepBefore(bool outputExists, bool askOverwrite, bool applyToAll, int choice)
{
    if (!outputExists || !askOverwrite)
        return Step::Proceed;
    // With the tick set, a remembered choice answers at once; ChoiceNone (0) falls through to the
    // question.
    if (applyToAll) {
        switch (choice) {
        case ChoiceOverwrite: return Step::Proceed;
        case ChoiceSkip: return Step::Skip;
        case ChoiceNewName: return Step::AskNewName;
        default: break; // ticked but never answered: ask
        }
    }
    return Step::AskQuestion;
}

Step stepForAnswer(int answer)
{
    switch (answer) {
    case AnswerYes: return Step::Proceed;
    case AnswerNo: return Step::Skip;
    case AnswerNewName: return Step::AskNewName;
    default: return Step::Skip;
    }
}

int choiceForAnswer(int answer, int previous)
{
    switch (answer) {
    case AnswerYes: return ChoiceOverwrite;
    case AnswerNo: return ChoiceSkip;
    case AnswerNewName: return ChoiceNewName;
    // An unknown code keeps the earlier choice: previous ChoiceSkip stays ChoiceSkip.
    default: return previous;
    }
}

} // namespace Overwrite
