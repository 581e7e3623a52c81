#pragma once

// How a file name is shown on a terminal line: a name could hold a newline
// (that would fake a second report line), other control characters, text
// direction controls or zero-width characters (that make it read other than
// it is), or bytes that are not UTF-8. Such names are quoted C-style; every
// other name is shown as it is.

#include <QByteArray>
#include <QString>

// Whether `c` changes how the text around it reads without showing itself:
// the text direction controls (U+202A-202E, U+2066-2069, U+200E/F, U+061C)
// and the zero-width characters (U+200B-200D, U+2060, U+FEFF). A terminal
// obeys or hides them: "evil\u202Egpj.exe.mp3" shows as "evilexe.jpg.mp3".
bool isInvisibleMark(char32_t c);

// `name` as it can be printed: unchanged when it holds neither control
// characters, direction or zero-width marks nor invalid UTF-8; else with
// "\n", "\t" and "\xFF"-style escapes for those bytes, "\u202E"-style ones
// for the marks, and "\\" for each backslash.
QByteArray quotedForTerminal(const QByteArray &name);
// The same for a path that may carry raw bytes (see LocalPath), as text.
QString quotedForTerminal(const QString &path);

// Writes `line` and a newline to stderr at once (in the locale's encoding).
void printErrorLine(const QString &line);
