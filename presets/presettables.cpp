#include "presets/presettables.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Storage behind the public read-only references. Filled once; the public
// references are bound at constant-initialisation time, so they are usable
// from any translation unit's static initialisers as well.
QList<AudioCodec> g_codecs;
QList<AudioFormat> g_formats;
QList<Preset> g_presets;
bool g_built = false;

const QString kAuto = QStringLiteral("auto");

bool isLosslessShape(const Preset &preset);


AudioCodec codec(qint32 id, const char *shortname, const char *longname, const char *codecname,
                 const char *samplingrates, const char *bitrates, const char *channels, const char *defaultsr,
                 const char *defaultbr, const char *defaultch)
{
    return AudioCodec{id,
                      QString::fromLatin1(shortname),
                      QString::fromLatin1(longname),
                      QString::fromLatin1(codecname),
                      QString::fromLatin1(samplingrates),
                      QString::fromLatin1(bitrates),
                      QString::fromLatin1(channels),
                      QString::fromLatin1(defaultsr),
                      QString::fromLatin1(defaultbr),
                      QString::fromLatin1(defaultch)};
}

Preset preset(const char *caption, qint32 formatID, qint32 codecID, const char *samplingrate, const char *bitrate,
              const char *channels, qint32 imageindex)
{
    return Preset{QString::fromLatin1(caption),
                  formatID,
                  codecID,
                  QString::fromLatin1(samplingrate),
                  QString::fromLatin1(bitrate),
                  QString::fromLatin1(channels),
                  imageindex};
}

} // namespace

const QList<AudioCodec> &codecTable = g_codecs;
const QList<AudioFormat> &formatTable = g_formats;
const QList<Preset> &presetTable = g_presets;

void buildTables()
{
    if (g_built)
        return;
    g_built = true;

    // "source" (same as the source) comes last in each list, so that a value
    // a list does not hold still falls back to its first entry.
    const char *pcmRates = "96000,88200,64000,48000,44100,32000,22050,16000,11025,8000,source";
    const char *manyChannels = "5.1,stereo,mono,7.1,source";
    g_codecs.reserve(11);
    g_codecs.append(codec(
        CodecId::Mp3, "MP3", "MPEG audio layer 3", "libmp3lame", "48000,44100,32000,22050,16000,11025,8000,source",
        "320,256,224,192,160,128,112,96,80,64,56,48,40,32", "stereo,mono,source", "44100", "128", "stereo"));
    g_codecs.append(codec(CodecId::Pcm16, "PCM 16-bit", "PCM signed 16-bit", "pcm_s16le", pcmRates, "auto",
                          manyChannels, "44100", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Pcm24, "PCM 24-bit", "PCM signed 24-bit", "pcm_s24le", pcmRates, "auto",
                          manyChannels, "44100", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Pcm8, "PCM 8-bit", "PCM unsigned 8-bit", "pcm_u8", pcmRates, "auto",
                          "stereo,mono,5.1,7.1,source", "11025", "auto", "mono"));
    // FFmpeg's own AAC encoder; it tops out near 250 kbit/s whatever is asked.
    g_codecs.append(codec(CodecId::Aac, "AAC", "Advanced Audio Coding (LC)", "aac", "48000,44100,source",
                          "320,256,224,192,160,128,112,96", "stereo,mono,5.1,7.1,source", "44100", "256", "stereo"));
    g_codecs.append(codec(CodecId::Flac16, "FLAC 16-bit", "FLAC lossless, 16-bit", "flac", pcmRates, "auto",
                          manyChannels, "48000", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Flac24, "FLAC 24-bit", "FLAC lossless, 24-bit", "flac", pcmRates, "auto",
                          manyChannels, "48000", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Opus, "Opus", "Opus for music", "libopus", "48000,source",
                          "256,192,160,128,96,64,48,32", "stereo,mono,5.1,7.1,source", "48000", "128", "stereo"));
    g_codecs.append(codec(CodecId::OpusVoice, "Opus voice", "Opus tuned for speech", "libopus", "48000,source",
                          "96,64,48,32", "mono,stereo,5.1,7.1,source", "48000", "48", "mono"));
    // The Vorbis quality ladder by its nominal bitrates (q9 ... q0).
    g_codecs.append(codec(CodecId::Vorbis, "Vorbis", "Ogg Vorbis", "libvorbis", "48000,44100,source",
                          "320,256,224,192,160,128,112,96,80,64", "stereo,mono,5.1,7.1,source", "44100", "192",
                          "stereo"));
    g_codecs.append(codec(CodecId::Copy, "Original codec", "The source track, copied bit for bit", "copy", "auto",
                          "auto", "auto", "auto", "auto", "auto"));

    // The codec rows are final now; the formats point into them.
    const AudioCodec *c = g_codecs.constData();
    g_formats.reserve(7);
    g_formats.append(AudioFormat{FormatId::Mp3,
                                 QStringLiteral("MP3"),
                                 QStringLiteral(".mp3"),
                                 {&c[CodecId::Mp3]},
                                 QStringLiteral("MP3 files (*.mp3)|*.mp3")});
    g_formats.append(AudioFormat{FormatId::Wav,
                                 QStringLiteral("WAV"),
                                 QStringLiteral(".wav"),
                                 {&c[CodecId::Pcm16], &c[CodecId::Pcm24], &c[CodecId::Pcm8]},
                                 QStringLiteral("WAV files (*.wav)|*.wav")});
    g_formats.append(AudioFormat{FormatId::Aac,
                                 QStringLiteral("AAC"),
                                 QStringLiteral(".m4a"),
                                 {&c[CodecId::Aac]},
                                 QStringLiteral("M4A files (*.m4a)|*.m4a")});
    g_formats.append(AudioFormat{FormatId::Flac,
                                 QStringLiteral("FLAC"),
                                 QStringLiteral(".flac"),
                                 {&c[CodecId::Flac16], &c[CodecId::Flac24]},
                                 QStringLiteral("FLAC files (*.flac)|*.flac")});
    g_formats.append(AudioFormat{FormatId::Opus,
                                 QStringLiteral("Opus"),
                                 QStringLiteral(".opus"),
                                 {&c[CodecId::Opus], &c[CodecId::OpusVoice]},
                                 QStringLiteral("Opus files (*.opus)|*.opus")});
    g_formats.append(AudioFormat{FormatId::Vorbis,
                                 QStringLiteral("Ogg Vorbis"),
                                 QStringLiteral(".ogg"),
                                 {&c[CodecId::Vorbis]},
                                 QStringLiteral("Ogg Vorbis files (*.ogg)|*.ogg")});
    // The real extension depends on the track (outputExtension); Matroska
    // takes nearly any codec, so it is the one to fall back on.
    g_formats.append(AudioFormat{FormatId::OriginalAudio,
                                 QStringLiteral(QT_TRANSLATE_NOOP("Presets", "Original audio (no re-encoding)")),
                                 QStringLiteral(".mka"),
                                 {&c[CodecId::Copy]},
                                 QStringLiteral("Audio files (*.m4a *.mp3 *.ac3 *.eac3 *.opus *.ogg *.flac *.wav *.mka)"
                                                "|*.m4a;*.mp3;*.ac3;*.eac3;*.opus;*.ogg;*.flac;*.wav;*.mka")});

    g_presets.reserve(18);
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "CD quality"), 0, 0, "44100", "320", "stereo", 1));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "For Mobile Devices"), 0, 0, "44100", "128", "stereo", 2));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "FM Radio Quality"), 0, 0, "44100", "96", "stereo", 3));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Voice Recordings"), 0, 0, "11025", "64", "mono", 4));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "DVD Audio"), 1, 2, "96000", "auto", "stereo", 0));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Audio CD"), 1, 1, "44100", "auto", "stereo", 1));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "FM Radio"), 1, 1, "32000", "auto", "stereo", 3));
    g_presets.append(preset("AAC 256 kbps", FormatId::Aac, CodecId::Aac, "44100", "256", "stereo", 1));
    g_presets.append(preset("AAC 160 kbps", FormatId::Aac, CodecId::Aac, "44100", "160", "stereo", 2));
    g_presets.append(preset("AAC 96 kbps", FormatId::Aac, CodecId::Aac, "44100", "96", "stereo", 3));
    // Rate and channels as the source has them: nothing is resampled or
    // mixed, so a 16-bit (24-bit) source comes out sample for sample.
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Lossless FLAC"), FormatId::Flac, CodecId::Flac16, "source",
                            "auto", "source", 0));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Lossless FLAC 24-bit"), FormatId::Flac, CodecId::Flac24,
                            "source", "auto", "source", 0));
    g_presets.append(preset("Opus 128 kbps", FormatId::Opus, CodecId::Opus, "48000", "128", "stereo", 1));
    g_presets.append(preset("Opus 96 kbps", FormatId::Opus, CodecId::Opus, "48000", "96", "stereo", 2));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Opus voice 48 kbps"), FormatId::Opus, CodecId::OpusVoice,
                            "48000", "48", "mono", 4));
    g_presets.append(preset("Vorbis 192 kbps", FormatId::Vorbis, CodecId::Vorbis, "44100", "192", "stereo", 1));
    g_presets.append(preset("Vorbis 128 kbps", FormatId::Vorbis, CodecId::Vorbis, "44100", "128", "stereo", 2));
    g_presets.append(preset(QT_TRANSLATE_NOOP("Presets", "Bit-exact copy"), FormatId::OriginalAudio, CodecId::Copy,
                            "auto", "auto", "auto", 5));
}

qint32 findCodec(qint32 id)
{
    buildTables();
    for (qsizetype i = 0; i < g_codecs.size(); ++i)
        if (g_codecs.at(i).id == id)
            return qint32(i);
    return 0;
}

qint32 findFormat(qint32 id)
{
    buildTables();
    for (qsizetype i = 0; i < g_formats.size(); ++i)
        if (g_formats.at(i).id == id)
            return qint32(i);
    return 0;
}

AudioCodec codecById(qint32 id)
{
    return g_codecs.at(findCodec(id));
}

AudioFormat formatById(qint32 id)
{
    return g_formats.at(findFormat(id));
}

QString presetCaption(const Preset &preset)
{
    buildTables();
    for (const Preset &row : std::as_const(g_presets)) {
        if (row.codecId == preset.codecId && row.formatId == preset.formatId && row.samplingRate == preset.samplingRate
            && row.bitrate == preset.bitrate && row.channels == preset.channels)
            return row.caption;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Presets", "Custom"));
}

QString shownName(const QString &name)
{
    // Stored settings and --preset keep the English caption; only what is
    // shown is translated (a user's own caption has no translation).
    return QCoreApplication::translate("Presets", name.toUtf8().constData());
}

QString valueText(const QString &value)
{
    return value == SameAsSource ? QCoreApplication::translate("Presets", "Same as source") : value;
}

QString describePreset(const Preset &preset)
{
    const AudioCodec codec = codecById(preset.codecId);
    // A copy keeps what the track has: there is no rate or layout to name.
    if (codec.id == CodecId::Copy)
        return codec.shortName + QStringLiteral(", ") + QCoreApplication::translate("Presets", "rate and channels");
    QString text = codec.shortName;
    // The lossless presets keep a lossless track's depth, up to the 24 bits
    // FLAC holds: float samples cannot come out identical.
    if (isLosslessShape(preset))
        text = codec.id == CodecId::Flac16
                   ? QCoreApplication::translate("Presets", "FLAC, source depth (float: 24-bit, not identical)")
                   : QCoreApplication::translate("Presets", "FLAC 24-bit (float: not identical)");
    text += QStringLiteral(", ")
            + (preset.samplingRate == SameAsSource ? QCoreApplication::translate("Presets", "source rate")
                                                   : preset.samplingRate + QStringLiteral("Hz"));
    text += QStringLiteral(", ")
            + (preset.channels == SameAsSource ? QCoreApplication::translate("Presets", "source channels")
                                               : preset.channels);
    if (preset.bitrate != kAuto)
        text += QStringLiteral(", ") + preset.bitrate + QStringLiteral("kbps");
    return text;
}

bool isOriginalAudio(const Preset &preset)
{
    return codecById(preset.codecId).id == CodecId::Copy;
}

bool normalizesLoudness(const Preset &preset, const OutputOptions &options)
{
    return options.normalizeLoudness && !isOriginalAudio(preset);
}

namespace {

QString normalisedCodecName(const QString &name)
{
    return name.trimmed().toLower();
}

// PCM that a WAV file holds as it is.
bool isWavPcm(const QString &codec)
{
    static const QStringList names{"pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_f32le",
                                   "pcm_f64le", "pcm_u8",    "pcm_alaw",  "pcm_mulaw"};
    return names.contains(codec);
}

// The WAV-ready PCM that holds every sample of another PCM codec exactly:
// the little-endian twin of its sample type (DVD, Blu-ray and LXF PCM carry
// up to 24 bits).
QString losslessWavPcm(const QString &codec)
{
    if (codec.contains(QLatin1String("f64")))
        return QStringLiteral("pcm_f64le");
    if (codec.startsWith(QLatin1String("pcm_f")))
        return QStringLiteral("pcm_f32le");
    if (codec.contains(QLatin1String("64")))
        return QStringLiteral("pcm_s64le");
    if (codec.contains(QLatin1String("32")))
        return QStringLiteral("pcm_s32le");
    if ((codec.contains(QLatin1String("24")) && codec != QLatin1String("pcm_s24daud"))
        || codec == QLatin1String("pcm_dvd") || codec == QLatin1String("pcm_bluray")
        || codec == QLatin1String("pcm_lxf"))
        return QStringLiteral("pcm_s24le");
    return QStringLiteral("pcm_s16le");
}

// What a copy of `codec` is written as: the codec itself, or the PCM it is
// rewritten to for WAV.
QString copiedCodec(const QString &codec)
{
    if (codec.startsWith(QLatin1String("pcm_")) && !isWavPcm(codec))
        return losslessWavPcm(codec);
    return codec;
}

bool isAllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Vorbis quality level for a nominal bitrate of the table's ladder, or -1.
int vorbisQuality(const QString &bitrate)
{
    static const QStringList ladder{"64", "80", "96", "112", "128", "160", "192", "224", "256", "320"};
    return int(ladder.indexOf(bitrate));
}

// Channels of a layout the lists offer; 0 for anything else.
int channelCount(const QString &channels)
{
    static const QHash<QString, int> counts{{"mono", 1}, {"stereo", 2}, {"5.1", 6}, {"7.1", 8}};
    return counts.value(channels, 0);
}

// The usual layout for a channel count the lists offer.
QString layoutFor(int channels)
{
    switch (channels) {
    case 1: return QStringLiteral("mono");
    case 2: return QStringLiteral("stereo");
    case 6: return QStringLiteral("5.1");
    default: return QStringLiteral("7.1");
    }
}

bool isOpus(qint32 codecId)
{
    return codecId == CodecId::Opus || codecId == CodecId::OpusVoice;
}

// The rates a codec can write, when it cannot write any: MP3 and AAC keep to
// their lists, Opus runs at 48 kHz only. Empty: any rate.
QList<int> fixedRates(const AudioCodec &codec)
{
    if (codec.id != CodecId::Mp3 && codec.id != CodecId::Aac && !isOpus(codec.id))
        return {};
    QList<int> rates;
    for (const QString &rate : splitCodecList(codec.samplingRates))
        if (isAllDigits(rate))
            rates << rate.toInt();
    return rates;
}

// Most channels a codec's format holds.
int maxChannels(const AudioCodec &codec)
{
    return codec.id == CodecId::Mp3 ? 2 : 8;
}

// Bits of the integer samples the codec writes; 0 for lossy codecs, which
// take float samples.
int targetBits(const AudioCodec &codec)
{
    switch (codec.id) {
    case CodecId::Pcm8: return 8;
    case CodecId::Pcm16:
    case CodecId::Flac16: return 16;
    case CodecId::Pcm24:
    case CodecId::Flac24: return 24;
    default: return 0;
    }
}

// Codecs whose samples are the recording's own: a copy or a lossless
// output of them is held to those samples.
bool isLosslessCodec(const QString &codec)
{
    static const QStringList lossless{QStringLiteral("flac"), QStringLiteral("alac"), QStringLiteral("wavpack"),
                                      QStringLiteral("tta"),  QStringLiteral("mlp"),  QStringLiteral("truehd")};
    return codec.startsWith(QLatin1String("pcm_")) || lossless.contains(codec);
}

bool isFlac(qint32 codecId)
{
    return codecId == CodecId::Flac16 || codecId == CodecId::Flac24;
}

// A FLAC output at the source's rate and channels: what the "Lossless FLAC"
// presets are, and what their captions promise.
bool isLosslessShape(const Preset &preset)
{
    return isFlac(codecById(preset.codecId).id) && preset.samplingRate == SameAsSource
           && preset.channels == SameAsSource;
}

// Bits of the samples an output gets: the codec's, but a lossless FLAC
// output of a lossless track keeps that track's depth (24 bits at most,
// all FLAC holds here: float and 32-bit samples are rounded to 24).
int outputBits(const Preset &preset, const SourceAudio &source)
{
    const AudioCodec codec = codecById(preset.codecId);
    const int bits = targetBits(codec);
    if (!isLosslessShape(preset) || !isLosslessCodec(source.codec))
        return bits;
    if (source.floatingPoint || source.bits > 16)
        return 24;
    return bits;
}

} // namespace

int outputSampleRate(const Preset &preset, const SourceAudio &source)
{
    const AudioCodec codec = codecById(preset.codecId);
    if (codec.id == CodecId::Copy)
        return 0;
    if (isOpus(codec.id))
        return 48000;
    if (isAllDigits(preset.samplingRate))
        return preset.samplingRate.toInt();
    if (preset.samplingRate != SameAsSource || source.sampleRate <= 0)
        return 0;
    const QList<int> rates = fixedRates(codec);
    if (rates.isEmpty() || rates.contains(source.sampleRate))
        return source.sampleRate;
    // The nearest one; of two as near, the higher.
    int best = rates.first();
    for (const int rate : rates) {
        const int d = qAbs(rate - source.sampleRate), bestD = qAbs(best - source.sampleRate);
        if (d < bestD || (d == bestD && rate > best))
            best = rate;
    }
    return best;
}

int outputChannels(const Preset &preset, const SourceAudio &source)
{
    const AudioCodec codec = codecById(preset.codecId);
    if (codec.id == CodecId::Copy)
        return 0;
    if (const int count = channelCount(preset.channels))
        return count;
    if (preset.channels != SameAsSource || source.channels <= 0)
        return 0;
    return qMin(source.channels, maxChannels(codec));
}

QStringList audioFilters(const Preset &preset, const SourceAudio &source, bool gain)
{
    const AudioCodec codec = codecById(preset.codecId);
    if (codec.id == CodecId::Copy)
        return {};
    const bool sameRate = preset.samplingRate == SameAsSource;
    const bool sameChannels = preset.channels == SameAsSource;
    const int rate = outputSampleRate(preset, source);
    const int channels = outputChannels(preset, source);

    QStringList filters;
    QStringList resample;
    // Rate: a known change goes to one rate; an unknown source with "same as
    // source" leaves the choice of the nearest allowed rate to the filter
    // graph, which picks the one closest to the input.
    QString allowedRates;
    if (rate > 0 && rate != source.sampleRate) {
        resample << QStringLiteral("osr=%1").arg(rate);
    } else if (rate == 0 && sameRate && !fixedRates(codec).isEmpty()) {
        QStringList rates;
        for (const int r : fixedRates(codec))
            rates << QString::number(r);
        allowedRates = rates.join(QLatin1Char('|'));
    }
    const bool resampling = !resample.isEmpty() || !allowedRates.isEmpty();
    if (resampling)
        resample << QStringLiteral("resampler=soxr");

    // Channels. Mono to stereo repeats the channel (the mixer would put it
    // at -3 dB in each); every other change goes through one mixer setting:
    // ITU-R BS.775 levels, centre and surrounds at -3 dB, no LFE, and the
    // gains of each output channel scaled to sum to at most 1, so that no
    // sample can pass full scale whatever the source's sample format.
    QString allowedLayouts;
    bool remix = false;
    if (source.channels == 1 && channels == 2) {
        filters << QStringLiteral("pan=stereo|c0=c0|c1=c0");
    } else if (channels > 0 && channels != source.channels) {
        resample << QStringLiteral("ochl=") + layoutFor(channels);
        remix = true;
    } else if (channels == 0 && sameChannels && maxChannels(codec) == 2) {
        allowedLayouts = QStringLiteral("mono|stereo");
        remix = true;
    }
    if (remix)
        resample << QStringLiteral("rematrix_maxval=1") << QStringLiteral("center_mix_level=0.707107")
                 << QStringLiteral("surround_mix_level=0.707107") << QStringLiteral("lfe_mix_level=0");

    // Fewer bits than the source (or than the float samples a mix, a
    // resampling or a gain gives): triangular dither, at the lowest bit the
    // format keeps. An untouched source that fits is never dithered, so
    // lossless formats keep it sample for sample.
    const int bits = outputBits(preset, source);
    const bool processed = resampling || remix || filters.size() > 0 || gain;
    const int sourceBits = source.floatingPoint ? 32 : source.bits;
    if (bits > 0 && (processed || sourceBits == 0 || sourceBits > bits)) {
        resample << QStringLiteral("dither_method=triangular");
        if (bits == 24)
            resample << QStringLiteral("output_sample_bits=24");
    }

    if (!resample.isEmpty())
        filters << QStringLiteral("aresample=") + resample.join(QLatin1Char(':'));
    QStringList format;
    if (!allowedRates.isEmpty())
        format << QStringLiteral("sample_rates=") + allowedRates;
    if (!allowedLayouts.isEmpty())
        format << QStringLiteral("channel_layouts=") + allowedLayouts;
    if (!format.isEmpty())
        filters << QStringLiteral("aformat=") + format.join(QLatin1Char(':'));
    return filters;
}

std::optional<double> sampleExactTolerance(const Preset &preset, const SourceAudio &source, bool gain)
{
    // A lossy track's decoder delay leaves its sample positions open to
    // interpretation: only lossless ones are held to their samples.
    if (!isLosslessCodec(source.codec) || source.sampleRate <= 0 || source.channels <= 0)
        return std::nullopt;
    // A copy of such a track claims its very samples (PCM a WAV file cannot
    // hold as it is is rewritten without loss).
    if (isOriginalAudio(preset))
        return 0.0;
    const int bits = outputBits(preset, source);
    if (bits == 0 || gain)
        return std::nullopt;
    const int rate = outputSampleRate(preset, source);
    const int channels = outputChannels(preset, source);
    if ((rate != 0 && rate != source.sampleRate) || (channels != 0 && channels != source.channels))
        return std::nullopt;
    // Float samples are rounded with triangular dither (up to one step
    // either way) on top of the rounding itself.
    if (source.floatingPoint)
        return 2.0;
    // A lossless preset claims the samples whatever the track's depth: one
    // deeper than FLAC holds is rounded like float samples.
    if (isLosslessShape(preset) && source.bits > bits)
        return 2.0;
    if (source.bits <= 0 || source.bits > bits)
        return std::nullopt;
    return 0.0;
}

QStringList buildAudioArgList(const Preset &preset, const QString &sourceCodec)
{
    SourceAudio source;
    source.codec = sourceCodec;
    return buildAudioArgList(preset, source);
}

QStringList buildAudioArgList(const Preset &preset, const SourceAudio &source, bool gain)
{
    const AudioCodec codec = codecById(preset.codecId);
    if (codec.id == CodecId::Copy) {
        const QString name = normalisedCodecName(source.codec);
        const QString written = copiedCodec(name);
        QStringList args{QStringLiteral("-c:a"), written == name ? QStringLiteral("copy") : written};
        // The Xing/Info header the muxer would add tells decoders to drop
        // an encoder delay the copied frames do not have (529 samples).
        if (name == QLatin1String("mp3"))
            args << QStringLiteral("-write_xing") << QStringLiteral("0");
        return args;
    }

    QStringList args{QStringLiteral("-acodec"), codec.codecName};
    switch (codec.id) {
    case CodecId::Flac16:
    case CodecId::Flac24:
        if (outputBits(preset, source) == 24)
            args << QStringLiteral("-sample_fmt") << QStringLiteral("s32") << QStringLiteral("-bits_per_raw_sample")
                 << QStringLiteral("24");
        else
            args << QStringLiteral("-sample_fmt") << QStringLiteral("s16");
        args << QStringLiteral("-compression_level") << QStringLiteral("5");
        break;
    case CodecId::OpusVoice: args << QStringLiteral("-application") << QStringLiteral("voip"); break;
    default: break;
    }

    // Rate and channels go through the filter chain only: ffmpeg's own -ac
    // mixes at a level that depends on the sample formats on its path.
    QStringList filters = audioFilters(preset, source, gain);
    if (codec.id == CodecId::Aac) {
        // FFmpeg's AAC encoder codes its first frame after the priming badly
        // when sound starts in it: 10-15 ms in, peaks came out up to 3.7 dB
        // above the source's. One frame of silence in front, stamped before
        // the start, moves that frame onto the silence; the MP4 edit list
        // leaves it out like the priming, so the sound starts where it did.
        filters << QStringLiteral("adelay=delays=1024S:all=1") << QStringLiteral("asetpts=PTS-1024/SR/TB");
    }
    if (!filters.isEmpty())
        args << QStringLiteral("-af") << filters.join(QLatin1Char(','));
    if (preset.bitrate != kAuto) {
        const int quality = codec.id == CodecId::Vorbis ? vorbisQuality(preset.bitrate) : -1;
        if (quality >= 0)
            args << QStringLiteral("-q:a") << QString::number(quality);
        else
            args << QStringLiteral("-b:a") << preset.bitrate + QLatin1Char('k');
    }
    return args;
}

QString buildAudioArgs(const Preset &preset, const QString &sourceCodec)
{
    return buildAudioArgList(preset, sourceCodec).join(QLatin1Char(' '));
}

QString outputExtension(const Preset &preset, const QString &sourceCodec)
{
    return outputExtension(preset, SourceAudio{sourceCodec});
}

QString outputExtension(const Preset &preset, const SourceAudio &source)
{
    if (!isOriginalAudio(preset))
        return formatById(preset.formatId).extension;
    const QString codec = normalisedCodecName(source.codec);
    // AC-3, E-AC-3, DTS and TrueHD have raw files with no place for a
    // title or tags: they go into Matroska, like every other codec without
    // a file type of its own.
    static const QHash<QString, QString> containers{
        {"aac", ".m4a"}, {"mp3", ".mp3"}, {"vorbis", ".ogg"}, {"flac", ".flac"}};
    if (codec.startsWith(QLatin1String("pcm_")))
        return QStringLiteral(".wav");
    // Ogg keeps Opus's pre-skip and end trim only when they come from Ogg
    // pages: a copy out of Matroska or MP4 would play its padding at the
    // end. Matroska keeps both from any source.
    if (codec == QLatin1String("opus"))
        return source.container == QLatin1String("Ogg") ? QStringLiteral(".opus") : QStringLiteral(".mka");
    return containers.value(codec, QStringLiteral(".mka"));
}

QString expectedOutputCodec(const Preset &preset, const QString &sourceCodec)
{
    const AudioCodec codec = codecById(preset.codecId);
    switch (codec.id) {
    case CodecId::Copy: return copiedCodec(normalisedCodecName(sourceCodec));
    case CodecId::Mp3: return QStringLiteral("mp3");
    case CodecId::Opus:
    case CodecId::OpusVoice: return QStringLiteral("opus");
    case CodecId::Vorbis: return QStringLiteral("vorbis");
    default: return codec.codecName;
    }
}

QString outputFilter(const Preset &preset, const QString &sourceCodec)
{
    return outputFilter(preset, SourceAudio{sourceCodec});
}

QString outputFilter(const Preset &preset, const SourceAudio &source)
{
    if (!isOriginalAudio(preset))
        return formatById(preset.formatId).filter;
    const QString extension = outputExtension(preset, source);
    // A container one of the encoding formats writes too has its filter.
    for (const AudioFormat &format : std::as_const(g_formats))
        if (format.id != FormatId::OriginalAudio && format.extension == extension)
            return format.filter;
    static const QHash<QString, QString> names{
        {".ac3", "AC-3 files"}, {".eac3", "E-AC-3 files"}, {".mka", "Matroska audio files"}};
    const QString pattern = QLatin1Char('*') + extension;
    return names.value(extension, extension.mid(1).toUpper() + QStringLiteral(" files")) + QStringLiteral(" (")
           + pattern + QStringLiteral(")|") + pattern;
}

CoverKind coverKindForExtension(const QString &extension)
{
    QString ext = extension.trimmed().toLower();
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext == QLatin1String("mp3") || ext == QLatin1String("m4a") || ext == QLatin1String("flac"))
        return CoverKind::AttachedPicture;
    if (ext == QLatin1String("opus") || ext == QLatin1String("ogg"))
        return CoverKind::VorbisComment;
    return CoverKind::None;
}

QStringList loudnessPrefilter(const Preset &preset, const SourceAudio &source)
{
    // The very chain the encode runs with its gain.
    return audioFilters(preset, source, true);
}

QString formatBoxCaption(const Preset &preset)
{
    return QLatin1Char(' ') + shownName(formatById(preset.formatId).longName) + QStringLiteral(" - ")
           + shownName(preset.caption) + QStringLiteral(" (") + describePreset(preset) + QLatin1Char(')');
}

QStringList splitCodecList(const QString &list)
{
    return list.split(QLatin1Char(','));
}
