#pragma once

// The names of languages as the interface shows them: in the interface's
// own language ("Englisch" in German), through a table of the languages
// tracks are most often in and the program's translations. Qt knows the
// names only in English and in each language's own tongue.

#include <QLocale>
#include <QString>

namespace LanguageNames {

// The name of `language` in the installed interface language; English for
// a language the table lacks, empty for none.
QString shown(QLocale::Language language);

// The language of an ISO 639 tag as shown to people ("ger" → "German",
// "Deutsch" in the German interface); empty when the tag says that no
// single language applies (und, mul, zxx, mis) or is empty; the tag itself
// when it names no language Qt knows.
QString ofTag(const QString &tag);

} // namespace LanguageNames
