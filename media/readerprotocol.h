#pragma once

// What the program and its reading helper say to each other over the
// helper's standard input and output (see MediaReader): frames of a 32-bit
// length and a QDataStream body. A request names its call, the time it may
// take and the call's arguments; the helper answers with progress frames
// (the loudness measure) and one result frame holding the value the call
// returns in this process.

#include "engine/loudnessmeasure.h"
#include "media/mediaprobe.h"
#include "media/outputcheck.h"
#include "media/pcmcompare.h"
#include "media/subtitlelyrics.h"

#include <QByteArray>
#include <QDataStream>

#include <optional>

namespace ReaderProtocol {

enum class Call : quint8 {
    Probe = 1,
    ReadTag,
    AudioTrackSeconds,
    CheckOutput,
    ComparePcm,
    CoverFrame,
    Loudness,
    Lyrics,
};

enum class Answer : quint8 { Progress = 1, Result };

// The stream version both sides use.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
// No frame is larger; a longer length is a broken stream.
constexpr quint32 MaxFrame = 256u * 1024 * 1024;

// Writes one frame (length and body) to `fd`; false when the other side
// has gone.
bool writeFrame(int fd, const QByteArray &body);
// Reads one frame from `fd`, waiting at most until `deadlineMs` on the
// monotonic clock (-1: no limit); nothing at end of data, on a broken
// frame or when the time is up (`timedOut`).
std::optional<QByteArray> readFrame(int fd, qint64 deadlineMs, bool *timedOut = nullptr);
// The monotonic clock in milliseconds.
qint64 nowMs();

} // namespace ReaderProtocol

QDataStream &operator<<(QDataStream &s, const VideoStreamInfo &v);
QDataStream &operator>>(QDataStream &s, VideoStreamInfo &v);
QDataStream &operator<<(QDataStream &s, const AudioStreamInfo &a);
QDataStream &operator>>(QDataStream &s, AudioStreamInfo &a);
QDataStream &operator<<(QDataStream &s, const SubtitleStreamInfo &t);
QDataStream &operator>>(QDataStream &s, SubtitleStreamInfo &t);
QDataStream &operator<<(QDataStream &s, const ChapterInfo &c);
QDataStream &operator>>(QDataStream &s, ChapterInfo &c);
QDataStream &operator<<(QDataStream &s, const ProbeFacts &f);
QDataStream &operator>>(QDataStream &s, ProbeFacts &f);
QDataStream &operator<<(QDataStream &s, const OutputCheck &c);
QDataStream &operator>>(QDataStream &s, OutputCheck &c);
QDataStream &operator<<(QDataStream &s, const PcmComparison &c);
QDataStream &operator>>(QDataStream &s, PcmComparison &c);
QDataStream &operator<<(QDataStream &s, const LoudnessMeasure &m);
QDataStream &operator>>(QDataStream &s, LoudnessMeasure &m);
QDataStream &operator<<(QDataStream &s, const SubtitleLyrics::Lyrics &l);
QDataStream &operator>>(QDataStream &s, SubtitleLyrics::Lyrics &l);
