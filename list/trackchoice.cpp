/*
 * Turns language codes or English language names into ISO 639-2 codes through QLocale, parses a
 * user's list of preferred languages into those codes, and picks a new row's starting audio track
 * by them. languageOf resolves a single piece of text, and languageCode and parseLanguages build
 * on it. preferredTrack compares each track's tag through languageCode, so tags in any accepted
 * form match the stored codes. isSecondary reads FFmpeg's disposition flags and the track title.
 */
#include "list/trackchoice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
}

namespace TrackChoice {

namespace {

// Two letters are tried as ISO 639-1 and three as ISO 639-2. Any other length, or a code QLocale
// does not know, falls through to a case-insensitive match against each language's English name,
// with C excluded. AnyLanguage means nothing matched.
QLocale::Language languageOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QLocale::AnyLanguage;
    QLocale::Language language = QLocale::AnyLanguage;
    if (t.size() == 2)
        language = QLocale::codeToLanguage(t.toLower(), QLocale::ISO639Part1);
    else if (t.size() == 3)
        language = QLocale::codeToLanguage(t.toLower(), QLocale::ISO639Part2);
    if (language != QLocale::AnyLanguage)
        return language;
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto candidate = QLocale::Language(l);
        if (candidate != QLocale::C && QLocale::languageToString(candidate).compare(t, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QLocale::AnyLanguage;
}

} // namespace

QString languageCode(const QString &text)
{
    const QLocale::Language language = languageOf(text);
    // C is rejected as well, so the result is empty for anything that is not a real language.
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    // Matroska and MP4 write the bibliographic form; a language with only a
    // terminological one keeps that.
    return QLocale::languageToCode(language, QLocale::ISO639Part2);
}

std::optional<QStringList> parseLanguages(const QString &text, QString *error)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList codes;
    // Commas and semicolons split entries; empty pieces, as in "jpn,,eng", are dropped.
    const QStringList entries = text.split(separators, Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QString name = entry.simplified();
        if (name.isEmpty())
            continue;
        // "Japanese English" or "jpn eng": a whole entry that is no language
        // may still be several separated by blanks.
        QStringList found;
        // The whole entry is tried first, so a language name with a blank inside still resolves.
        // Only when that fails is it split into words, and then every word must be a language.
        const QString whole = languageCode(name);
        if (!whole.isEmpty()) {
            found << whole;
        } else {
            for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString code = languageCode(word);
                if (code.isEmpty()) {
                    // One unknown word fails the whole list, and the error names the entire entry
                    // rather than the word.
                    if (error)
                        *error = QCoreApplication::translate("TrackChoice", "unknown language '%1'").arg(name);
                    return std::nullopt;
                }
                found << code;
            }
        }
        // A repeated code keeps its first position: "eng, jpn eng" gives eng,jpn.
        for (const QString &code : std::as_const(found))
            if (!codes.contains(code))
                codes << code;
    }
    // Empty or separator-only text gives an empty list, not nullopt.
    return codes;
}

QString joinLanguages(const QStringList &codes)
{
    return codes.join(QLatin1Char(','));
}

int preferredTrack(const QList<Track> &tracks, const QStringList &preferredCodes)
{
    if (tracks.isEmpty())
        return 0;
    // Secondary tracks count only when every track is one.
    const bool onlySecondary = std::all_of(tracks.cbegin(), tracks.cend(), [](const Track &t) { return t.secondary; });
    const auto eligible = [&](const Track &t) { return onlySecondary || !t.secondary; };
    // Preference order beats track order: with codes jpn,eng and tracks eng then jpn, the jpn
    // track at index 1 wins.
    for (const QString &wanted : preferredCodes) {
        for (int i = 0; i < tracks.size(); ++i)
            if (eligible(tracks[i]) && languageCode(tracks[i].language) == wanted)
                return i;
    }
    // With no language match, the first eligible default track is taken, then the first eligible
    // track of any kind.
    for (int i = 0; i < tracks.size(); ++i)
        if (eligible(tracks[i]) && tracks[i].isDefault)
            return i;
    for (int i = 0; i < tracks.size(); ++i)
        if (eligible(tracks[i]))
            return i;
    return 0;
}

bool isSecondary(int disposition, const QString &title)
{
    // A track is secondary when flagged as commentary, visually impaired or hearing impaired, or
    // when its title contains "commentary" in any letter case.
    constexpr int flags = AV_DISPOSITION_COMMENT | AV_DISPOSITION_VISUAL_IMPAIRED | AV_DISPOSITION_HEARING_IMPAIRED;
    return (disposition & flags) != 0 || title.contains(QLatin1String("commentary"), Qt::CaseInsensitive);
}

} // namespace TrackChoice
