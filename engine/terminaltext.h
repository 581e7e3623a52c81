#pragma once

// How a file name is shown on a terminal line: a name could hold a newline
// (that would fake a second report line), other control characters, or
// bytes that are not UTF-8. Such names are quoted C-style; every other name
// is shown as it is.

#include <QByteArray>
#include <QString>

// `name` as it can be printed: unchanged when it holds neither control
// characters nor invalid UTF-8; else with "\n", "\t" and "\xFF"-style
// escapes for those bytes, and "\\" for each backslash.
QByteArray quotedForTerminal(const QByteArray &name);
// The same for a path that may carry raw bytes (see LocalPath), as text.
QString quotedForTerminal(const QString &path);

// Writes `line` and a newline to stderr at once (in the locale's encoding).
void printErrorLine(const QString &line);
