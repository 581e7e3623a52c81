#pragma once

// What one row's output takes over from its video: the fields of the
// output-name pattern and the descriptive tags written into the file.

#include "list/mediaentry.h"
#include "settings/namepattern.h"

#include <QString>

namespace OutputTags {

// The language code of audio track `audioIndex` ("rus"), else the file's
// own language tag; empty when neither names one ("und" names none).
QString languageOf(const MediaEntry &entry, int audioIndex);

// The name pattern's fields for the row's video and chosen track.
NamePattern::Fields fieldsOf(const MediaEntry &entry, int audioIndex);

// The tags an output of `extension` (".flac") gets besides its title: the
// video's descriptive tags with the track's language, its track and disc
// numbers with their totals as the format spells them (Vorbis comments:
// TRACKNUMBER and TRACKTOTAL; ID3 and MP4: "3/12"), this program as the
// encoder, and, for FLAC and Ogg Vorbis, whose muxers drop chapters, the
// chapters as CHAPTERnnn and CHAPTERnnnNAME comments. Vorbis comments get
// the comment under VorbisComments::commentStandIn(), mended to COMMENT
// after the encode, since the muxer puts a "comment" where the description
// goes.
TagList tagsFor(const MediaEntry &entry, int audioIndex, const QString &extension);

// The tags of chapter `number` of `count` made a file of its own: those of
// tagsFor() without the video's chapters, album, track and disc, then the
// video's title (`album`) as album and `number` of `count` as track.
TagList chapterTags(const MediaEntry &entry, int audioIndex, const QString &extension, const QString &album, int number,
                    int count);

// What names track `audioIndex` among the video's tracks: its own title,
// else its language's name ("Russian"), else "Track 2".
QString trackName(const MediaEntry &entry, int audioIndex);

// The title of a file of one of several tracks of a video: `title` with the
// track's name, "Film (Director's commentary)".
QString trackTitle(const QString &title, const MediaEntry &entry, int audioIndex);

// This program and its version, as outputs name their encoder.
QString encoderName();

// "HH:MM:SS.mmm", as chapter comments give a chapter's start.
QString chapterTime(qint64 ms);

} // namespace OutputTags
