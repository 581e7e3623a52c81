#pragma once

// The conversion list as a file, so that a window closed or killed in the
// middle of a batch comes back with its rows: every row's video, facts,
// chosen track, status, reason and output. A versioned binary (QDataStream)
// with its length and a SHA-1 of the rows in the header: a long list reads
// back in a few milliseconds, and a file that is cut, damaged or from a
// newer program is refused as a whole, never half read.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "list/mediaentry.h"

namespace ListState {

// The version this program writes; files of a higher one are refused.
constexpr quint32 Version = 2;

// The rows as the file's bytes (thumbnails and hover states left out).
QByteArray encode(const std::vector<MediaEntry> &rows);
// The rows of a file's bytes; nothing, with `error` saying why, when the
// bytes are not a whole state file of this or an older version.
std::optional<MediaEntryList> decode(const QByteArray &bytes, Reason *error = nullptr);

} // namespace ListState
