#pragma once

// What one conversion job is asked to do, and how it ended.

#include "loudnessmeasure.h"
#include "engine/reason.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

#include <functional>
#include <stdexcept>

// What a request's prepare step reports back with the job's outcome.
struct PrepareReport
{
    Reason note;         // for the row: why something was left out, or nothing
    QStringList written; // files of its own it wrote in full
};

// What a request's verify found out about its finished output; it travels
// back to the job's owner in the outcome, never through shared state.
struct OutputVerdict
{
    OutputVerdict() = default;
    // Not explicit: a check that only tells what is wrong, if anything,
    // returns that reason (empty: nothing).
    OutputVerdict(const Reason &problem)
        : problem(problem)
    {
    }
    Reason problem;        // empty when the output is fine
    bool cutShort = false; // shorter than it should be: maybe all a damaged input holds
    double seconds = -1;   // the measured length of the output's sound, -1 unknown
    // A lossless output whose samples are not the source's, and what
    // differs; the output is whole all the same.
    bool differs = false;
    Reason difference;
};

// How a job ended. Cancelled: the job was asked to stop and did; its output
// is whatever the encoder had written by then.
enum class ConversionResult : quint8 { Ok, Error, Cancelled };

// One job in one encoder run, the encode, which also takes the cover frame
// for an attached picture; before it, where asked, the loudness measure and
// (for Ogg's picture comment only) the cover frame run on their own. Each file name is passed as one whole "file:" argument, never
// through a shell.
struct ConversionRequest
{
    QString input;
    // The (temporary) output path; its extension picks the muxer.
    QString output;
    // The encoder program (ffmpeg), see encoderPath(); empty fails the job.
    QString encoder;
    // Options between the input(s) and the output: -map 0:a:N, -vn, codec
    // options... (see convertProfile). Never file names.
    QStringList options;
    // The output's title when not empty (passed in an ffmetadata file).
    QString title;
    // One more tag the output records when both are set (also passed in the
    // ffmetadata file): the batch names each output's source this way.
    QString extraTagKey;
    QString extraTagValue;
    // The descriptive tags (key, value) the output takes over from its
    // video, written after the title like it; the source's own tags are
    // never copied as they are (see convertProfile).
    QList<std::pair<QString, QString>> tags;
    // The audio track's language (ISO 639-2), also set on the output's
    // audio stream, where MP4 and Matroska keep it; empty for none.
    QString trackLanguage;

    enum class Cover {
        None,
        AttachedPicture, // MP3, M4A, FLAC: an attached picture, taken in the encode's run
        VorbisComment,   // Opus, Ogg Vorbis: a METADATA_BLOCK_PICTURE comment, taken before
        Id3Chunk,        // WAV: in the id3 chunk written after the encode, taken before
    };
    Cover cover = Cover::None;
    // Makes the cover JPEG without an encoder run of its own or a second
    // encoder input when set (the batch's reads the frame with the FFmpeg
    // libraries); an empty result means no cover. Runs on the job's worker
    // thread.
    std::function<QByteArray(const ConversionRequest &request)> coverPicture;
    // Position of the cover frame (10 % in is a good choice; the key frame at
    // or before it is taken, or a later one when that is black); -1: the first.
    qint64 coverAtMs = -1;

    // EBU R128 to -16 LUFS with one linear gain, true peak at most -1 dBTP.
    bool normalizeLoudness = false;
    // Filters before the meter, so that the measure sees what the encode
    // gets: the encode's own audio filter chain (see loudnessPrefilter()).
    QStringList loudnessPrefilter;
    // The track the measure pass reads (-map 0:a:N).
    int audioTrack = 0;
    // Measures the loudness without an encoder run when set (the batch's
    // meter reads the track with the FFmpeg libraries, far cheaper than a
    // process): gets the request and a progress callback (the share done,
    // 0..1; false means stop). Runs on the job's worker thread.
    std::function<LoudnessMeasure(const ConversionRequest &request, const std::function<bool(double)> &progress)>
        measureLoudness;

    // The length of the track when known (ms): what the progress of an
    // encoder run shared with other inputs goes by. 0: unknown.
    qint64 durationMs = 0;
    // Only this span of the input (a chapter), from startMs for spanMs; the
    // whole input when spanMs <= 0. The progress is then the span's.
    qint64 startMs = 0;
    qint64 spanMs = 0;
    // The span runs on from startMs to the end of the track (the last
    // chapter); spanMs is then only what the progress goes by.
    bool toEnd = false;
    // The span is cut by counting the track's samples from its start rather
    // than by seeking: exact to the sample where the container keeps its
    // time stamps in milliseconds (Matroska), for a lossless output.
    bool exactSpan = false;

    // Runs on the job's worker thread before anything else: may add to the
    // request's tags (the lyrics) and write files of its own; what it
    // reports comes back in the outcome. May be empty.
    std::function<PrepareReport(ConversionRequest &request)> prepare;

    // Runs on the job's worker thread after a clean encode; its verdict's
    // problem is empty when the output is fine, else says why not, and the
    // verdict comes back in the outcome. May be empty.
    std::function<OutputVerdict(const QString &output)> verify;

    // A plain encode: no title, cover, loudness or check.
    static ConversionRequest encodeOnly(const QString &input, const QString &output, const QString &encoder,
                                        const QStringList &options)
    {
        ConversionRequest request;
        request.input = input;
        request.output = output;
        request.encoder = encoder;
        request.options = options;
        return request;
    }
};

// Whether trying a failed job again may help: a bad input fails the same way
// every time; a killed encoder, a write error or a full disk may not.
enum class FailureKind { None, Permanent, Transient };

// Thrown by a request's own step (cover, measure, prepare, verify) that
// cannot go on: the request fails with this reason and kind, as when the
// reader of its video crashed.
class RequestStepError : public std::runtime_error
{
public:
    RequestStepError(const Reason &reason, FailureKind kind)
        : std::runtime_error(reason.english().toLocal8Bit().toStdString())
        , m_reason(reason)
        , m_kind(kind)
    {
    }
    const Reason &reason() const { return m_reason; }
    FailureKind kind() const { return m_kind; }

private:
    Reason m_reason;
    FailureKind m_kind;
};

struct ConversionOutcome
{
    ConversionResult result = ConversionResult::Error;
    // Why the job failed: the encoder's last error line, "disk full", the
    // verify text, or why the encoder could not start. Empty on success and
    // after a cancel.
    Reason reason;
    // The encode ran cleanly but verify found the output wanting (cut short);
    // what to do with the file is the caller's choice.
    bool incomplete = false;
    FailureKind kind = FailureKind::None;
    // The encoder's last lines (EncoderLog::lines) when its run failed.
    QStringList log;
    // Of several requests run as one job, the one this outcome is about:
    // the one that failed or was cancelled, else the last.
    int request = 0;
    // What the request's prepare said (no lyrics, and why).
    Reason note = Reason();
    // The files the request's prepare wrote in full.
    QStringList written = QStringList();
    // What the request's verify found, when it ran.
    OutputVerdict verdict = OutputVerdict();

    // Of the outcomes of several requests, the first that is not
    // ConversionResult::Ok, else the first; a default one when there are none.
    static ConversionOutcome failedBy(const RequestStepError &error)
    {
        return ConversionOutcome{ConversionResult::Error, error.reason(), false, error.kind(), {}};
    }

    static ConversionOutcome firstFailure(const QList<ConversionOutcome> &outcomes)
    {
        for (const ConversionOutcome &o : outcomes)
            if (o.result != ConversionResult::Ok)
                return o;
        return outcomes.value(0);
    }
};
