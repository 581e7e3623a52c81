#pragma once

// The reading of untrusted media (probe, output check, sample comparison,
// cover frame, loudness, subtitles) in a helper process, so that a video
// that makes the FFmpeg libraries crash, abort or hang costs only the work
// about that video, never the program.
//
// The program names its helper once at start (useHelper: its own executable
// in its hidden reading mode); without one, every call reads in this
// process, as a library user (a test) expects. Helpers are started through
// ChildProcess, kept in a pool across the files of a run and the threads
// that use them, and replaced after a crash. Each call waits at most for a
// time that grows with the work it asks for; a helper that takes longer is
// killed and the call ends as crashed.
//
// Each call returns what the function it stands for returns in this
// process, and says whether the reader crashed instead (`crashed`).

#include "engine/loudnessmeasure.h"
#include "engine/reason.h"
#include "media/mediaprobe.h"
#include "media/outputcheck.h"
#include "media/pcmcompare.h"
#include "media/subtitlelyrics.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace MediaReader {

// Calls go to helper processes `program` `arguments` from now on; an empty
// program reads in this process again. Set before any reading starts.
void useHelper(const QString &program, const QStringList &arguments);
// Whether calls go to a helper.
bool isIsolated();

// The reason a row fails with when the reader crashed on its video.
Reason crashReason();

// A call's result, and whether the reader crashed (or hung) on the input
// instead; the value is then the one for an unreadable file.
template<typename T>
struct Result
{
    T value{};
    bool crashed = false;
};

// MediaProbe::probe with VideoDetail::Container or Full; `ok` false when the
// file cannot be read (or the reader crashed), the facts then what was read.
struct Probe
{
    bool ok = false;
    ProbeFacts facts;
};
Result<Probe> probe(const QString &path, MediaProbe::VideoDetail detail);

Result<QString> readTag(const QString &path, const char *key);
Result<double> audioTrackSeconds(const QString &source, int audioTrack);
Result<OutputCheck> checkOutput(const QString &output, const QString &expectedCodec, double expectedSeconds,
                                double longestSeconds = -1);
Result<PcmComparison> comparePcm(const QString &source, int audioIndex, const QString &output, double toleranceLsb,
                                 double sourceStart = 0, double sourceLength = -1);
Result<QByteArray> coverFrameJpeg(const QString &input, qint64 atMs);
// `progress` runs on the calling thread; returning false stops the measure
// (a helper is then ended, which is no crash). `durationMs`: the length of
// what is measured when known, for the time the call may take.
Result<LoudnessMeasure> measureTrackLoudness(const QString &input, int audioTrack, qint64 startMs, qint64 spanMs,
                                             const QStringList &prefilter, qint64 durationMs,
                                             const std::function<bool(double)> &progress = {});
// SubtitleLyrics::read; `durationMs` as above (the whole file is read).
Result<SubtitleLyrics::Lyrics> readLyrics(const QString &path, const QString &language, qint64 durationMs);

// The helper's side: serves the calls arriving on standard input until it
// closes. The program's hidden reading mode runs it; returns the exit code.
int serve();

} // namespace MediaReader
