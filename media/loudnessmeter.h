#pragma once

// EBU R128 loudness of one audio track, measured in this process: the FFmpeg
// libraries read and decode only that track, the encode's own audio filter
// chain brings it to what the encoder will get, and the meter below gives
// its integrated loudness (ITU-R BS.1770-4: K-weighting, 400 ms blocks every
// 100 ms, absolute gate at -70 LUFS, relative gate 10 LU down) and its true
// peak (4x oversampled under 96 kHz, 2x under 192 kHz).
//
// It replaces an encoder run with the ebur128 filter, whose start-up, video
// demuxing and 192 kHz peak resampling cost several times the work of the
// measure itself; its figures agree with that filter's to a tenth of a LU.

#include "engine/loudnessmeasure.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

struct AVIOContext;

class LoudnessMeter
{
public:
    // `surround[c]`: channel c counts +1.5 dB (side and back channels);
    // `skipped[c]`: channel c does not count (LFE). Empty lists: every
    // channel counts once.
    LoudnessMeter(int sampleRate, int channels, std::vector<bool> surround = {}, std::vector<bool> skipped = {});

    // Planar float samples, `frames` per channel.
    void add(const float *const *planes, int frames);

    // -inf (or below -70) when there was no 400 ms block above the gate.
    double integratedLufs() const;
    // The highest absolute sample value of the oversampled signal, in dB
    // relative to full scale; -inf for digital silence.
    double truePeakDbtp() const;

private:
    struct Biquad
    {
        double b0, b1, b2, a1, a2;
    };
    struct Channel
    {
        double weight = 1;
        double z[4] = {};           // two direct-form II stages
        std::vector<float> history; // the last samples, for the oversampling filter
        int64_t seen = 0;           // samples so far
    };
    void addPeak(Channel &c, const float *samples, int frames);

    int m_rate;
    int m_factor;              // oversampling factor of the true-peak filter
    std::vector<float> m_taps; // oversampling filter, `m_factor` phases interleaved
    int m_tapsPerPhase = 0;
    double m_bound = 1; // the largest sum of absolute taps of one phase
    Biquad m_shelf{};
    Biquad m_highPass{};
    std::vector<Channel> m_channels;
    int m_subBlock;                   // samples in 100 ms
    int m_inSubBlock = 0;             // samples so far in the running 100 ms
    double m_subEnergy = 0;           // their weighted sum of squares
    std::vector<double> m_recentSubs; // the last three complete 100 ms sums
    std::vector<double> m_blocks;     // mean square of each 400 ms block
    double m_peak = 0;
    std::vector<float> m_work;
};

// Measures track `audioTrack` (n-th audio stream, from 0) of `input`, from
// `startMs` for `spanMs` when spanMs > 0, after `prefilter` (an audio filter
// chain as the encode's -af takes it; empty for none). `progress` gets the
// share done (0..1) now and then and stops the measure by returning false.
// Nothing measured (both values empty) when the track cannot be read.
LoudnessMeasure measureTrackLoudness(const QString &input, int audioTrack, qint64 startMs, qint64 spanMs,
                                     const QStringList &prefilter, const std::function<bool(double)> &progress = {});
// The same of media bytes read through `io` (from where it stands).
LoudnessMeasure measureTrackLoudness(AVIOContext *io, int audioTrack, qint64 startMs, qint64 spanMs,
                                     const QStringList &prefilter, const std::function<bool(double)> &progress = {});
