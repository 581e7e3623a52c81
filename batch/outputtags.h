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
// video's descriptive tags with the track's language, and, for FLAC and Ogg
// Vorbis, whose muxers drop chapters, the chapters as CHAPTERnnn and
// CHAPTERnnnNAME comments. Vorbis comments hold a comment and a description
// in the same field: there a description is left out when a comment is
// written.
TagList tagsFor(const MediaEntry &entry, int audioIndex, const QString &extension);

// The tags of chapter `number` of `count` made a file of its own: those of
// tagsFor() without the video's chapters, album and track, then the video's
// title (`album`) as album and "number/count" as track.
TagList chapterTags(const MediaEntry &entry, int audioIndex, const QString &extension, const QString &album, int number,
                    int count);

// "HH:MM:SS.mmm", as chapter comments give a chapter's start.
QString chapterTime(qint64 ms);

} // namespace OutputTags
