#pragma once

// Which files count as videos, and small facts about file names and sizes.
// Stateless and safe to call from any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The accepted video file extensions, lower case with the dot, in order:
// the classic set, and with `allFormats` the newer containers after it
// (.mp4, .webm, .ts and the like).
const QStringList &videoExtensions(bool allFormats = false);

// True when the lower-cased extension of the path (from the last '.' of its
// file-name part, the dot included) is one of videoExtensions(allFormats).
bool isVideoFile(const QString &path, bool allFormats = false);

// Name filter of the "Add Video" file dialog (Qt's ";;"-separated form): one
// group of every accepted extension first, then one group per family; with
// `allFormats` the first group takes the newer containers too and a group
// of its own lists them.
QString videoFileDialogFilter(bool allFormats);

// Size of the file in bytes (links followed); -1 when it cannot be read.
// A folder counts 0.
qint64 fileSizeOf(const QString &path);

// The name without its extension: everything before the last '.' that comes
// after the last '/'. A name without one comes back whole.
QString stripExtension(const QString &fileName);
