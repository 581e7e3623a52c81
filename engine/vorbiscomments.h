#pragma once

// The encoder's muxers write Vorbis comments (FLAC, Ogg Vorbis, Opus) with a
// few faults library software shows: a "comment" goes into DESCRIPTION,
// where a description goes too (one of them is lost), and FLAC gets a
// WAVEFORMATEXTENSIBLE_CHANNEL_MASK comment for layouts such as 5.1. This
// mends them after the encode, in place.

#include <QString>

namespace VorbisComments {

// The field name a request gives the muxer for its comment: as long as
// "COMMENT", which the muxer would turn into DESCRIPTION, and renamed to it
// by tidy().
QString commentStandIn();

// Renames the comment field (see commentStandIn()) of the FLAC or Ogg file
// at `path` to COMMENT and drops a FLAC's channel mask comment; the file's
// size never changes (FLAC gives the room to its padding). A file with
// nothing to mend is left alone (true). False with `error` set when the file
// could not be read or written.
bool tidy(const QString &path, QString *error = nullptr);

} // namespace VorbisComments
