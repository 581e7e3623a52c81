/*
 * Works out the next step for an output that may already exist, from whether it exists, the ask
 * setting and the choice remembered for the batch. It also turns a dialog answer into a step and
 * into the choice kept for later files. Nothing is asked when the file is missing or asking is
 * turned off.
 */
#include "batch/overwriteprompt.h"

namespace Overwrite {

Step stepBefore(bool outputExists, bool askOverwrite, bool applyToAll, Choice choice)
{
    if (!outputExists || !askOverwrite)
        return Step::Proceed;
    if (applyToAll) {
        switch (choice) {
        case Choice::Overwrite: return Step::Proceed;
        case Choice::Skip: return Step::Skip;
        case Choice::NewName: return Step::AskNewName;
        case Choice::None: break; // ticked but never answered: ask
        }
    }
    return Step::AskQuestion;
}

Step stepForAnswer(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return Step::Proceed;
    case Answer::No: return Step::Skip;
    case Answer::NewName: return Step::AskNewName;
    case Answer::Dismissed: break;
    }
    return Step::Skip;
}

Choice choiceForAnswer(Answer answer, Choice previous)
{
    switch (answer) {
    case Answer::Yes: return Choice::Overwrite;
    case Answer::No: return Choice::Skip;
    case Answer::NewName: return Choice::NewName;
    case Answer::Dismissed: break;
    }
    return previous;
}

} // namespace Overwrite
