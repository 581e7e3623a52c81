#pragma once

// Small helpers shared by the intake, the list, the player and the batch driver.
// Everything here is stateless and safe to call from any thread.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The accepted video file extensions, lower case with the dot, in order.
const QStringList &VideoExtensions();

// True when the lower-cased extension of the path (from the last '.' of its
// file-name part, the dot included) is one of VideoExtensions().
bool IsVideoFile(const QString &path);

// Size of the file in bytes (links followed); -1 when it cannot be read.
// A folder counts 0.
qint64 FileSizeOf(const QString &path);

// "1.5 KB", "3.27 MB", "1 GB", "512 bytes": at most two decimals, trailing
// zeros dropped, the current locale's decimal separator (digits and sign stay
// ASCII), no group separator.
QString SizeToText(qint64 size);

// The name without its extension: everything before the last '.' that comes
// after the last '/'. A name without one comes back whole.
QString StripExtension(const QString &fileName);

// Milliseconds to "hh:mm:ss" (two digits each), "d:hh:mm:ss" when the time
// reaches a day, with ".zzz" appended when withMilliseconds is set. Negative
// times (-1 stands for "none") read as 0.
QString FormatDuration(bool withMilliseconds, qint64 ms);
