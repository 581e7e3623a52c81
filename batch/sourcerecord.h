#pragma once

// What an output records of the input it was made from, so that a rerun
// tells its own earlier output from another input's. The record names the
// input without revealing it: a keyed digest of the input's full path and
// size ("hmac:<32 hex digits>"). The key is a random secret of the user's,
// made on first use and kept readable only by its owner in the settings
// folder, so a shared song says nothing of the sender's folders and the
// digest cannot be checked against guessed paths by anyone else. Where the
// key cannot be kept (no home folder, --no-config) a common one stands in
// for it.
//
// Records of earlier versions held the plain "<full path>|<size>"; they are
// still read and still match the same input.

#include <QByteArray>
#include <QString>

namespace SourceRecord {

// The record of `input` (any path; made absolute).
QString of(const QString &input);

// Whether `recorded` (read from an output, new or old form) names the same
// input as `record` (from of()). An empty `recorded` matches nothing.
bool matches(const QString &recorded, const QString &record);

// The file that keeps the key.
QString keyPath();
// Whether a missing key may be made (and kept); else the common one stands
// in for it. Set before the first record is made: --no-config and
// --dry-run write nothing in the settings folder.
void setKeyMayBeMade(bool may);

// Where the records of outputs that hold no tags are kept: the user's state
// folder ($XDG_STATE_HOME/free-quillstone/sources).
QString storeFolder();
// Keeps `record` for `output` in the store; false when it could not be
// written.
bool store(const QString &output, const QString &record);
// What the store keeps for `output`; empty when nothing, or when the file
// changed size since (another file took the name).
QString stored(const QString &output);

} // namespace SourceRecord
