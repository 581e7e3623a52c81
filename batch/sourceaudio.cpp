/*
 * Builds the SourceAudio description of one audio track: the codec, container, channels, rate,
 * whether samples are floating point and their bit depth. It takes the facts a list row already
 * holds, and probes the file only when the row has none for that track. Both paths end in
 * sourceAudioFrom, which turns the FFmpeg sample format number into the float flag and the bit
 * depth.
 */
#include "batch/sourceaudio.h"

#include "list/mediaentry.h"
#include "media/mediareader.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace {

SourceAudio sourceAudioFrom(const QString &codec, const QString &container, int sampleRate, int channels,
                            int sampleFormat, int bitsPerSample)
{
    SourceAudio source;
    source.codec = codec;
    source.container = container;
    source.channels = channels;
    source.sampleRate = sampleRate;
    const auto format = AVSampleFormat(sampleFormat);
    // Planar and packed forms both count: av_get_packed_sample_fmt maps, say, AV_SAMPLE_FMT_FLTP
    // to AV_SAMPLE_FMT_FLT before the comparison.
    source.floatingPoint =
        av_get_packed_sample_fmt(format) == AV_SAMPLE_FMT_FLT || av_get_packed_sample_fmt(format) == AV_SAMPLE_FMT_DBL;
    const int width = 8 * av_get_bytes_per_sample(format);
    // The reported depth wins only when it is positive and fits the sample type. For 24-bit audio
    // held in S32, width is 32 and bits becomes 24; a reported 0 or 40 falls back to 32.
    source.bits = bitsPerSample > 0 && bitsPerSample <= width ? bitsPerSample : width;
    return source;
}

} // namespace

SourceAudio probeSourceAudio(const QString &input, int audioIndex, const QString &codec)
{
    const MediaReader::Result<MediaReader::Probe> probe = MediaReader::probe(input, MediaProbe::VideoDetail::Full);
    const ProbeFacts &facts = probe.value.facts;
    if (!probe.value.ok || audioIndex < 0 || audioIndex >= facts.audio.size())
        return SourceAudio{codec};
    const AudioStreamInfo &info = facts.audio.at(audioIndex);
    return sourceAudioFrom(codec, facts.fileFormat, info.sampleRate, info.channels, info.sampleFormat,
                           info.bitsPerSample);
}

SourceAudio sourceAudioOf(const MediaEntry &entry, int audioIndex, const QString &codec)
{
    if (audioIndex >= 0 && audioIndex < entry.audioFacts.size()) {
        const AudioTrackFacts &f = entry.audioFacts.at(audioIndex);
        return sourceAudioFrom(codec, entry.container, f.sampleRate, f.channels, f.sampleFormat, f.bitsPerSample);
    }
    // A negative index also ends up here, and the probe then returns the codec-only result.
    return probeSourceAudio(entry.fileName, audioIndex, codec);
}
