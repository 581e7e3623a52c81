#pragma once

// The diagnostic lines of one encoder (ffmpeg) run, and what they tell about
// its end.
//
// Output arrives in pieces cut anywhere; lines end at '\n' or '\r' (stats
// lines end in '\r'). The log keeps the last MaxLines lines, without the
// stats lines that would crowd everything else out, and notes write errors
// as they pass, so that a long run cannot push them out of sight.
//
// ffmpeg 5.1 can exit 0 although its output is broken: a write that fails only
// at the end ("Error writing trailer of …: No space left on device", "Error
// closing file …") leaves the exit code alone. A run is clean only with exit
// code 0 and no write error.

#include "engine/reason.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class EncoderLog
{
public:
    static constexpr qsizetype MaxLines = 200;
    static constexpr qsizetype MaxLineLength = 2000;

    // Adds a piece of output; a line cut at its end waits for the next piece.
    void append(QByteArrayView piece);
    // Takes a last line that has no line end.
    void finish();
    void clear();

    // The kept lines, oldest first.
    QStringList lines() const { return m_lines; }

    // A write of the output failed somewhere in the run.
    bool hasWriteError() const { return m_writeError; }
    // ... because the disk (or the user's quota) was full.
    bool diskFull() const { return m_diskFull; }

    // The last line that says what went wrong, without its "[muxer @ 0x…] "
    // context; empty when there is none. Skips stats lines, indented lines
    // (stream listings, summaries), "Conversion failed!", the "add a trailing
    // '?'" hint and notices that ffmpeg prints on good runs too.
    QString lastErrorLine() const;
    // "disk quota exceeded" when the user's quota ran out, "disk full" when
    // the disk did, else lastErrorLine().
    Reason failureReason() const;

    // Pure helpers, public so that they can be checked on their own.
    static bool isStatsLine(QByteArrayView line);
    static bool isWriteError(QByteArrayView line);
    static bool isDiskFull(QByteArrayView line);
    static bool isNoise(const QString &line);
    static QString withoutContext(const QString &line);

private:
    void takeLine(QByteArrayView line);

    QByteArray m_partial;
    QStringList m_lines;
    bool m_writeError = false;
    bool m_diskFull = false;
    bool m_quotaExceeded = false;
};
