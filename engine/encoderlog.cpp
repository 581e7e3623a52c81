/*
 * Splits the encoder's output pieces into lines, drops stats lines, keeps a bounded window of
 * recent lines and latches write-error, disk-full and quota flags as each line passes. append
 * carries an unfinished line in m_partial from one call to the next; finish flushes it when the
 * run ends, and clear resets everything so the log can be reused. lastErrorLine walks the kept
 * lines newest first, past noise, and failureReason prefers the flags over that text.
 */
#include "encoderlog.h"

#include <QRegularExpression>

namespace {

bool startsWithAny(QByteArrayView text, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (text.startsWith(QByteArrayView(p)))
            return true;
    }
    return false;
}

} // namespace

void EncoderLog::append(QByteArrayView piece)
{
    qsizetype from = 0;
    // Each '\n' or '\r' ends a line. For example, the pieces "size=1\rErr" and "or\n" give the
    // stats line "size=1", which is dropped, and then "Error" once the second piece arrives.
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c != '\n' && c != '\r')
            continue;
        // With nothing waiting, the line is taken straight from the piece without a copy. A "\r\n"
        // pair yields an empty line between the two, which takeLine drops.
        if (m_partial.isEmpty()) {
            takeLine(piece.sliced(from, i - from));
        } else {
            m_partial.append(piece.sliced(from, i - from));
            takeLine(m_partial);
            m_partial.clear();
        }
        from = i + 1;
    }
    // A line that never ends is cut, not grown without bound.
    if (from < piece.size() && m_partial.size() < MaxLineLength)
        m_partial.append(piece.sliced(from).first(qMin(piece.size() - from, MaxLineLength - m_partial.size())));
}

void EncoderLog::finish()
{
    if (!m_partial.isEmpty())
        takeLine(m_partial);
    m_partial.clear();
}

void EncoderLog::clear()
{
    m_partial.clear();
    m_lines.clear();
    m_writeError = false;
    m_diskFull = false;
    m_quotaExceeded = false;
}

void EncoderLog::takeLine(QByteArrayView line)
{
    if (line.isEmpty() || isStatsLine(line))
        return;
    // A line taken straight from a piece can exceed MaxLineLength, unlike one built in m_partial,
    // so it is cut here before being checked and kept.
    line = line.first(qMin(line.size(), MaxLineLength));
    if (isWriteError(line))
        m_writeError = true;
    if (isDiskFull(line))
        m_diskFull = true;
    // The disk may have room: only the user's share is used up.
    if (line.contains("Disk quota exceeded"))
        m_quotaExceeded = true;
    m_lines.append(QString::fromUtf8(line));
    // Past MaxLines the oldest line goes, so only the newest 200 remain. The flags set above stay
    // set even when their line is dropped.
    if (m_lines.size() > MaxLines)
        m_lines.removeFirst();
}

bool EncoderLog::isStatsLine(QByteArrayView line)
{
    // "size=  100kB time=…", "frame=  25 fps=…", and the totals at the end:
    // "video:0kB audio:157kB subtitle:0kB other streams:0kB …".
    if (startsWithAny(line, {"size=", "frame="}))
        return true;
    return line.startsWith("video:") && line.contains("kB audio:");
}

bool EncoderLog::isWriteError(QByteArrayView line)
{
    static const char *const markers[] = {
        "Error writing trailer", "Error closing file",  "No space left on device",
        "Input/output error",    "Disk quota exceeded", "av_interleaved_write_frame():",
    };
    for (const char *m : markers) {
        if (line.contains(QByteArrayView(m)))
            return true;
    }
    return false;
}

bool EncoderLog::isDiskFull(QByteArrayView line)
{
    return line.contains("No space left on device") || line.contains("Disk quota exceeded");
}

QString EncoderLog::withoutContext(const QString &line)
{
    // "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d0c8a4c2c0] moov atom not found"
    static const QRegularExpression context(QStringLiteral("^\\[[^\\]]* @ (0x)?[0-9a-fA-F]+\\] "));
    QString text = line;
    // The pattern is anchored at the start, so only a leading context is removed, and only from
    // the copy.
    return text.remove(context);
}

bool EncoderLog::isNoise(const QString &line)
{
    // front() is reached only for a line that is not blank, so it is never called on an empty
    // string. Indented lines, such as stream listings, count as noise.
    if (line.trimmed().isEmpty() || line.front().isSpace())
        return true;
    // isStatsLine takes bytes, so the text is turned back into UTF-8 first.
    const QByteArray bytes = line.toUtf8();
    if (isStatsLine(bytes))
        return true;
    const QString text = withoutContext(line);
    static const QStringList exact{
        QStringLiteral("Conversion failed!"),
        QStringLiteral("To ignore this, add a trailing '?' to the map."),
        QStringLiteral("Stream mapping:"),
        QStringLiteral("Summary:"),
    };
    if (exact.contains(text))
        return true;
    // Banner, listings and notices printed by good runs as well.
    static const QStringList prefixes{
        QStringLiteral("ffmpeg version "),
        QStringLiteral("Input #"),
        QStringLiteral("Output #"),
        QStringLiteral("Press [q] to stop"),
        QStringLiteral("Qavg:"),
        QStringLiteral("No bit rate set"),
        QStringLiteral("Guessed Channel Layout"),
        QStringLiteral("Exiting normally, received signal"),
    };
    for (const QString &p : prefixes) {
        if (text.startsWith(p))
            return true;
    }
    return text.contains(QLatin1String("deprecated pixel format used"))
           || (text.startsWith(QLatin1String("encoding as ")) && text.contains(QLatin1String("bits-per-sample")));
}

QString EncoderLog::lastErrorLine() const
{
    // Newest first, so a late error wins over earlier ones.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (!isNoise(m_lines[i]))
            return withoutContext(m_lines[i]).trimmed();
    }
    return {};
}

Reason EncoderLog::failureReason() const
{
    // Quota comes first because a quota line also sets m_diskFull through isDiskFull.
    if (m_quotaExceeded)
        return Reason(ReasonKind::DiskQuotaExceeded);
    return m_diskFull ? Reason(ReasonKind::DiskFull) : Reason::text(lastErrorLine());
}
