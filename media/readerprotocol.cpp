/*
 * Frames messages between the program and its helper as a 32-bit length in host byte order
 * followed by the body, with reads that may wait until a monotonic deadline. It also gives the
 * QDataStream operators that carry call arguments and results inside those bodies. readFrame reads
 * the length, refuses anything over MaxFrame and then reads the body, both through readFrameBytes,
 * which polls before each read. Each pair of operators writes and reads the same fields in the
 * same order, so a change to one must be made to the other, or every field after it is misread.
 */
#include "media/readerprotocol.h"

#include <cerrno>
#include <ctime>

#include <poll.h>
#include <unistd.h>

namespace {

// Both the flag and a value are always written, a default T when empty, so the layout does not
// depend on the flag.
template<typename T>
void writeOptionalValue(QDataStream &s, const std::optional<T> &v)
{
    s << bool(v.has_value()) << (v ? *v : T());
}

template<typename T>
void readOptionalValue(QDataStream &s, std::optional<T> &v)
{
    // The value is read even when absent, to stay in step with writeOptionalValue.
    bool has = false;
    T value{};
    s >> has >> value;
    v = has ? std::optional<T>(value) : std::nullopt;
}

// Waits until `fd` is readable or the deadline passes; false when it passed.
bool waitForFrameData(int fd, qint64 deadlineMs)
{
    for (;;) {
        // poll waits at most 60 s at a time and the loop recomputes the wait, so longer deadlines
        // still work; a deadline of -1 waits without limit. A deadline 5000 ms ahead gives 5000,
        // and one already passed gives 0.
        const int wait =
            deadlineMs < 0 ? -1 : int(qBound(qint64(0), deadlineMs - ReaderProtocol::nowMs(), qint64(60000)));
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, wait);
        if (r > 0)
            return true;
        if (r < 0 && errno != EINTR)
            return true; // the read reports it
        // A timeout before the deadline (after the 60 s cap) and an EINTR both loop again.
        if (r == 0 && deadlineMs >= 0 && ReaderProtocol::nowMs() >= deadlineMs)
            return false;
    }
}

// Reads exactly `size` bytes; false at end of data, on an error or when the
// deadline passes (`timedOut`).
bool readFrameBytes(int fd, char *data, qint64 size, qint64 deadlineMs, bool *timedOut)
{
    while (size > 0) {
        if (!waitForFrameData(fd, deadlineMs)) {
            *timedOut = true;
            return false;
        }
        // read may return fewer bytes than asked, and the loop continues from where it stopped.
        const ssize_t n = ::read(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is end of data: the other side has closed.
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

namespace ReaderProtocol {

qint64 nowMs()
{
    timespec t = {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    // The monotonic clock, so changes to the wall clock do not move deadlines.
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool writeFrame(int fd, const QByteArray &body)
{
    const quint32 size = quint32(body.size());
    // The length is copied in host byte order, which is how readFrame reads it back.
    QByteArray frame(reinterpret_cast<const char *>(&size), sizeof size);
    frame += body;
    const char *p = frame.constData();
    qint64 left = frame.size();
    // A write may take only part of the frame, so the rest goes in later calls; EINTR retries.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

std::optional<QByteArray> readFrame(int fd, qint64 deadlineMs, bool *timedOut)
{
    bool late = false;
    quint32 size = 0;
    std::optional<QByteArray> frame;
    // A length above MaxFrame is never allocated: nothing is returned, and the body stays unread.
    if (readFrameBytes(fd, reinterpret_cast<char *>(&size), sizeof size, deadlineMs, &late) && size <= MaxFrame) {
        QByteArray body(qsizetype(size), Qt::Uninitialized);
        if (readFrameBytes(fd, body.data(), size, deadlineMs, &late))
            frame = std::move(body);
    }
    // late is set only by a passed deadline, not by end of data or an error.
    if (timedOut)
        *timedOut = late;
    return frame;
}

} // namespace ReaderProtocol

QDataStream &operator<<(QDataStream &s, const VideoStreamInfo &v)
{
    return s << v.streamIndex << v.codec << v.height << v.width << v.pixelFormat << v.bitrate << v.pixelFormatName
             << v.framesPerSecond << v.aspectRatio << v.language << v.bitsPerPixel << v.bitDepth;
}

QDataStream &operator>>(QDataStream &s, VideoStreamInfo &v)
{
    return s >> v.streamIndex >> v.codec >> v.height >> v.width >> v.pixelFormat >> v.bitrate >> v.pixelFormatName
           >> v.framesPerSecond >> v.aspectRatio >> v.language >> v.bitsPerPixel >> v.bitDepth;
}

QDataStream &operator<<(QDataStream &s, const AudioStreamInfo &a)
{
    return s << a.streamIndex << a.codec << a.language << a.channelLayout << a.sampleRate << a.channels
             << a.sampleFormat << a.bitrate << a.bitsPerSample << a.channelLayoutName << a.title << a.languageTag
             << a.disposition;
}

QDataStream &operator>>(QDataStream &s, AudioStreamInfo &a)
{
    return s >> a.streamIndex >> a.codec >> a.language >> a.channelLayout >> a.sampleRate >> a.channels
           >> a.sampleFormat >> a.bitrate >> a.bitsPerSample >> a.channelLayoutName >> a.title >> a.languageTag
           >> a.disposition;
}

QDataStream &operator<<(QDataStream &s, const SubtitleStreamInfo &t)
{
    return s << t.streamIndex << t.codec << t.language << t.encoding << t.title;
}

QDataStream &operator>>(QDataStream &s, SubtitleStreamInfo &t)
{
    return s >> t.streamIndex >> t.codec >> t.language >> t.encoding >> t.title;
}

QDataStream &operator<<(QDataStream &s, const ChapterInfo &c)
{
    return s << c.startMs << c.endMs << c.title;
}

QDataStream &operator>>(QDataStream &s, ChapterInfo &c)
{
    return s >> c.startMs >> c.endMs >> c.title;
}

QDataStream &operator<<(QDataStream &s, const ProbeFacts &f)
{
    // Written as qint64 so that both sides agree on the width of durationMs.
    return s << f.video << f.videoStreamIndex << f.audio << f.subtitles << f.fileFormat << f.titleTag << f.tags
             << f.chapters << qint64(f.durationMs);
}

QDataStream &operator>>(QDataStream &s, ProbeFacts &f)
{
    // The value is read through a qint64 to match the writer, whatever the type of durationMs.
    qint64 duration = -1;
    s >> f.video >> f.videoStreamIndex >> f.audio >> f.subtitles >> f.fileFormat >> f.titleTag >> f.tags >> f.chapters
        >> duration;
    f.durationMs = duration;
    return s;
}

QDataStream &operator<<(QDataStream &s, const OutputCheck &c)
{
    return s << c.ok << c.incomplete << c.outputSeconds << c.expectedSeconds << c.reason << c.notIdentical
             << c.difference;
}

QDataStream &operator>>(QDataStream &s, OutputCheck &c)
{
    return s >> c.ok >> c.incomplete >> c.outputSeconds >> c.expectedSeconds >> c.reason >> c.notIdentical
           >> c.difference;
}

QDataStream &operator<<(QDataStream &s, const PcmComparison &c)
{
    return s << c.compared << c.identical << c.reason;
}

QDataStream &operator>>(QDataStream &s, PcmComparison &c)
{
    return s >> c.compared >> c.identical >> c.reason;
}

QDataStream &operator<<(QDataStream &s, const LoudnessMeasure &m)
{
    // Each optional is a flag followed by a value.
    writeOptionalValue(s, m.integratedLufs);
    writeOptionalValue(s, m.truePeakDbtp);
    return s;
}

QDataStream &operator>>(QDataStream &s, LoudnessMeasure &m)
{
    readOptionalValue(s, m.integratedLufs);
    readOptionalValue(s, m.truePeakDbtp);
    return s;
}

QDataStream &operator<<(QDataStream &s, const SubtitleLyrics::Lyrics &l)
{
    // The count comes first, so the reader knows how many cues follow.
    s << quint32(l.cues.size());
    for (const SubtitleLyrics::Cue &c : l.cues)
        s << c.startMs << c.endMs << c.text;
    return s << l.note;
}

QDataStream &operator>>(QDataStream &s, SubtitleLyrics::Lyrics &l)
{
    quint32 count = 0;
    s >> count;
    // Cues already in l are replaced.
    l.cues.clear();
    // A stream that runs short ends the loop instead of adding empty cues for the rest of the
    // count.
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        SubtitleLyrics::Cue c;
        s >> c.startMs >> c.endMs >> c.text;
        l.cues << c;
    }
    return s >> l.note;
}
