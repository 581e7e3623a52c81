#pragma once

// Texts shown for sizes and durations in the list, the player and the
// properties window. Stateless and safe to call from any thread.

#include <QString>
#include <QtGlobal>

// "1.5 KB", "3.27 MB", "1 GB", "512 bytes": at most two decimals, trailing
// zeros dropped, the current locale's decimal separator (digits and sign stay
// ASCII), no group separator.
QString sizeToText(qint64 size);

// Milliseconds to "hh:mm:ss" (two digits each), "d:hh:mm:ss" when the time
// reaches a day, with ".zzz" appended when withMilliseconds is set. Negative
// times (-1 stands for "none") read as 0.
QString formatDuration(bool withMilliseconds, qint64 ms);
