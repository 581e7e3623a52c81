#pragma once

// Which files count as videos, and small facts about file names and sizes.
// Stateless and safe to call from any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The accepted video file extensions, lower case with the dot, in order.
const QStringList &videoExtensions();

// True when the lower-cased extension of the path (from the last '.' of its
// file-name part, the dot included) is one of videoExtensions().
bool isVideoFile(const QString &path);

// Size of the file in bytes (links followed); -1 when it cannot be read.
// A folder counts 0.
qint64 fileSizeOf(const QString &path);

// The name without its extension: everything before the last '.' that comes
// after the last '/'. A name without one comes back whole.
QString stripExtension(const QString &fileName);
