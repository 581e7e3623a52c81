#pragma once

// Why a file failed and what was noted about it, in the interface's language.
// The engine, the checks and the batch code make these texts in English, and
// English is what the records for scripts keep (the automatic mode's lines,
// the JSON report, the watch journal, the logs, the saved list). Only where
// a person reads one is it translated, by finding the English wording it was
// made from and putting its pieces into the translated wording.

#include <QString>
#include <QStringList>

namespace ShownReason {

// The reason or note `english` in the installed language: a text made from
// one of the known wordings comes back translated, with the pieces it was
// made from (numbers, names, a reason inside it) in their places; reasons
// joined with "; " are translated one by one. A text no wording fits
// (ffmpeg's own error line, a system error) comes back as it is.
QString translated(const QString &english);

// Every English wording known, as marked for the translators (context
// "Reasons"), with %1..%9 for the pieces.
QStringList wordings();

} // namespace ShownReason
