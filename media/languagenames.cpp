/*
 * Turns Qt language values and ISO 639 tags into names for the interface. A fixed table pairs
 * QLocale languages with English names marked by QT_TRANSLATE_NOOP in the "Languages" context, so
 * translation tools collect them while the table keeps the untranslated text. shown() finds a
 * language in that table and translates its name at call time, in whatever translation is
 * installed then. ofTag() normalises a tag, drops tags that name no single language, maps
 * three-letter codes to a QLocale language and hands it to shown().
 */
#include "media/languagenames.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace LanguageNames {

namespace {

// One table row: the Qt language and the English source text that QCoreApplication::translate
// looks up in the "Languages" context. The lookup must use that same context and the exact same
// string, or it finds no translation.
struct Name
{
    QLocale::Language language;
    const char *english;
};

// The languages tracks are most often in; others show Qt's English name.
constexpr Name Names[] = {
    {QLocale::Arabic, QT_TRANSLATE_NOOP("Languages", "Arabic")},
    {QLocale::Basque, QT_TRANSLATE_NOOP("Languages", "Basque")},
    {QLocale::Bangla, QT_TRANSLATE_NOOP("Languages", "Bengali")},
    {QLocale::Bulgarian, QT_TRANSLATE_NOOP("Languages", "Bulgarian")},
    {QLocale::Catalan, QT_TRANSLATE_NOOP("Languages", "Catalan")},
    {QLocale::Chinese, QT_TRANSLATE_NOOP("Languages", "Chinese")},
    {QLocale::Croatian, QT_TRANSLATE_NOOP("Languages", "Croatian")},
    {QLocale::Czech, QT_TRANSLATE_NOOP("Languages", "Czech")},
    {QLocale::Danish, QT_TRANSLATE_NOOP("Languages", "Danish")},
    {QLocale::Dutch, QT_TRANSLATE_NOOP("Languages", "Dutch")},
    {QLocale::English, QT_TRANSLATE_NOOP("Languages", "English")},
    {QLocale::Estonian, QT_TRANSLATE_NOOP("Languages", "Estonian")},
    {QLocale::Filipino, QT_TRANSLATE_NOOP("Languages", "Filipino")},
    {QLocale::Finnish, QT_TRANSLATE_NOOP("Languages", "Finnish")},
    {QLocale::French, QT_TRANSLATE_NOOP("Languages", "French")},
    {QLocale::Galician, QT_TRANSLATE_NOOP("Languages", "Galician")},
    {QLocale::German, QT_TRANSLATE_NOOP("Languages", "German")},
    {QLocale::Greek, QT_TRANSLATE_NOOP("Languages", "Greek")},
    {QLocale::Hebrew, QT_TRANSLATE_NOOP("Languages", "Hebrew")},
    {QLocale::Hindi, QT_TRANSLATE_NOOP("Languages", "Hindi")},
    {QLocale::Hungarian, QT_TRANSLATE_NOOP("Languages", "Hungarian")},
    {QLocale::Icelandic, QT_TRANSLATE_NOOP("Languages", "Icelandic")},
    {QLocale::Indonesian, QT_TRANSLATE_NOOP("Languages", "Indonesian")},
    {QLocale::Irish, QT_TRANSLATE_NOOP("Languages", "Irish")},
    {QLocale::Italian, QT_TRANSLATE_NOOP("Languages", "Italian")},
    {QLocale::Japanese, QT_TRANSLATE_NOOP("Languages", "Japanese")},
    {QLocale::Korean, QT_TRANSLATE_NOOP("Languages", "Korean")},
    {QLocale::Latin, QT_TRANSLATE_NOOP("Languages", "Latin")},
    {QLocale::Latvian, QT_TRANSLATE_NOOP("Languages", "Latvian")},
    {QLocale::Lithuanian, QT_TRANSLATE_NOOP("Languages", "Lithuanian")},
    {QLocale::Malay, QT_TRANSLATE_NOOP("Languages", "Malay")},
    {QLocale::NorwegianBokmal, QT_TRANSLATE_NOOP("Languages", "Norwegian Bokmål")},
    {QLocale::NorwegianNynorsk, QT_TRANSLATE_NOOP("Languages", "Norwegian Nynorsk")},
    {QLocale::Persian, QT_TRANSLATE_NOOP("Languages", "Persian")},
    {QLocale::Polish, QT_TRANSLATE_NOOP("Languages", "Polish")},
    {QLocale::Portuguese, QT_TRANSLATE_NOOP("Languages", "Portuguese")},
    {QLocale::Romanian, QT_TRANSLATE_NOOP("Languages", "Romanian")},
    {QLocale::Russian, QT_TRANSLATE_NOOP("Languages", "Russian")},
    {QLocale::Serbian, QT_TRANSLATE_NOOP("Languages", "Serbian")},
    {QLocale::Slovak, QT_TRANSLATE_NOOP("Languages", "Slovak")},
    {QLocale::Slovenian, QT_TRANSLATE_NOOP("Languages", "Slovenian")},
    {QLocale::Spanish, QT_TRANSLATE_NOOP("Languages", "Spanish")},
    {QLocale::Swedish, QT_TRANSLATE_NOOP("Languages", "Swedish")},
    {QLocale::Tamil, QT_TRANSLATE_NOOP("Languages", "Tamil")},
    {QLocale::Telugu, QT_TRANSLATE_NOOP("Languages", "Telugu")},
    {QLocale::Thai, QT_TRANSLATE_NOOP("Languages", "Thai")},
    {QLocale::Turkish, QT_TRANSLATE_NOOP("Languages", "Turkish")},
    {QLocale::Ukrainian, QT_TRANSLATE_NOOP("Languages", "Ukrainian")},
    {QLocale::Urdu, QT_TRANSLATE_NOOP("Languages", "Urdu")},
    {QLocale::Vietnamese, QT_TRANSLATE_NOOP("Languages", "Vietnamese")},
};

} // namespace

// AnyLanguage and C stand for no real language and give an empty string. Otherwise the function
// searches the fifty rows in order. A hit is translated: QLocale::Bangla gives "Bengali" or its
// translation. A miss falls back to Qt's own English name, untranslated.
QString shown(QLocale::Language language)
{
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    const auto it =
        std::find_if(std::begin(Names), std::end(Names), [language](const Name &n) { return n.language == language; });
    if (it == std::end(Names))
        return QLocale::languageToString(language);
    return QCoreApplication::translate("Languages", it->english);
}

// The match ignores case and surrounding space: " GER " becomes "ger", which maps to
// QLocale::German, and shown() names that. An empty or blank tag, and any of the four no-language
// codes, gives an empty string.
QString ofTag(const QString &tag)
{
    const QString code = tag.trimmed().toLower();
    // "und", "mul", "zxx" and "mis" say that no single language applies.
    static const QStringList noLanguage{QStringLiteral("und"), QStringLiteral("mul"), QStringLiteral("zxx"),
                                        QStringLiteral("mis")};
    if (code.isEmpty() || noLanguage.contains(code))
        return {};
    // Only three-letter codes are looked up, since the lookup asks for ISO 639-2. A tag of another
    // length, such as "en" or "pt-BR", comes back exactly as given, untrimmed and in its own case.
    if (code.size() != 3)
        return tag;
    const QLocale::Language language = QLocale::codeToLanguage(code, QLocale::ISO639Part2);
    // codeToLanguage answers AnyLanguage for a code it does not know, so such a code also comes
    // back as the caller wrote it rather than as an empty name.
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return tag;
    return shown(language);
}

} // namespace LanguageNames
