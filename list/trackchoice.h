#pragma once

// Which audio track a new row starts with, by the user's preferred
// languages, and the language codes those preferences are written in.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TrackChoice {

// What the choice looks at in one audio track.
struct Track
{
    QString language;       // the file's language tag (any ISO 639 form), empty when none
    bool isDefault = false; // flagged as the default track
    // Commentary, a description for the visually impaired or a track for the
    // hearing impaired: taken only when nothing else is left.
    bool secondary = false;
};

// The ISO 639-2 code (bibliographic form, "ger", "fre") of an ISO 639-1 or
// ISO 639-2 code (either form) or an English language name, any letter case;
// empty when it names no known language.
QString languageCode(const QString &text);

// A list such as "jpn, eng" or "Japanese English" (commas, semicolons or
// blanks between entries) as ISO 639-2 codes in the given order, each once.
// Empty input gives an empty list; an entry that is no language gives
// nothing, with `error` naming it.
std::optional<QStringList> parseLanguages(const QString &text, QString *error = nullptr);

// The stored and displayed form of a parsed list: "jpn,eng".
QString joinLanguages(const QStringList &codes);

// The track a row starts with (from 0): the first in the earliest preferred
// language, else the first flagged default, else the first; secondary tracks
// are passed over while another is left. 0 when there are no tracks.
int preferredTrack(const QList<Track> &tracks, const QStringList &preferredCodes);

// Whether the disposition flags or the title mark a secondary track.
bool isSecondary(int disposition, const QString &title);

} // namespace TrackChoice
