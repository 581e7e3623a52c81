#pragma once

// The conversion list as a file, so that a window closed or killed in the
// middle of a batch comes back with its rows: every row's video, facts,
// chosen track, status, reason and output. A versioned binary (QDataStream)
// with its length and a SHA-1 of the rows in the header: a long list reads
// back in a few milliseconds, and a file that is cut, damaged or from a
// newer program is refused as a whole, never half read.

#include <QByteArray>
#include <QString>

class QIODevice;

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

// A list file larger than this (some hundred thousand rows) is not read:
// like a damaged one, it is moved aside and the window starts empty.
constexpr qint64 MaxFileBytes = qint64(256) * 1024 * 1024;
// The rows of the file open in `file`, read piece by piece from where it
// stands (its hash first, then its rows), so that only the rows are held in
// memory; nothing, with `error` saying why, as decode() gives, and when the
// file is larger than MaxFileBytes.
std::optional<MediaEntryList> read(QIODevice &file, Reason *error = nullptr);

} // namespace ListState
