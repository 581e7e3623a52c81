#pragma once

// Loudness normalisation in two passes of the encoder: a measure pass with
// the EBU R128 filter (ebur128) prints the integrated loudness I and the true
// peak TP of the track, then the encode applies one linear gain
//     G = min(-16 - I, -1 - TP)   (-16 LUFS, true peak at most -1 dBTP)
// with the volume filter. One gain keeps the dynamics as they are.
//
// The measure must see what the encode gets: the same track after the same
// rate and channel conversion (a stereo downmix changes both values).

#include <QString>
#include <QStringList>

#include <optional>

struct LoudnessMeasure
{
    static constexpr double TargetLufs = -16.0;
    static constexpr double CeilingDbtp = -1.0;
    // Below this the filter reports silence (or a clip under 400 ms).
    static constexpr double SilenceLufs = -70.0;
    // A nearly silent track would otherwise be raised by 50 dB and more.
    static constexpr double MaxGainDb = 30.0;

    std::optional<double> integratedLufs; // "I:    -19.5 LUFS"
    std::optional<double> truePeakDbtp;   // "Peak:  -8.7 dBFS" (may be -inf)

    // Reads the values of the filter's summary from the measure pass's lines
    // (only after the "Summary:" line; the "Threshold:" lines also end in LUFS).
    static LoudnessMeasure fromLines(const QStringList &lines);

    // The gain for the encode; none when the track cannot be measured
    // (missing values, silence, a clip too short). Positive gains are capped.
    std::optional<double> gainDb() const;

    // The measure pass's filter chain: the prefilter, then the meter (its
    // per-frame lines at verbose level, so the normal output holds only the
    // summary).
    static QString measureFilter(const QStringList &prefilter);
    // "volume=10.70dB", with a '.' whatever the locale.
    static QString volumeFilter(double gainDb);
};
