#include "presets/presettables.h"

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

AudioCodec codec(qint32 id, const char *shortname, const char *longname, const char *codecname,
                  const char *samplingrates, const char *bitrates, const char *channels,
                  const char *defaultsr, const char *defaultbr, const char *defaultch)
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

Preset preset(const char *caption, qint32 formatID, qint32 codecID, const char *samplingrate,
               const char *bitrate, const char *channels, qint32 imageindex)
{
    return Preset{QString::fromLatin1(caption), formatID, codecID,
                   QString::fromLatin1(samplingrate), QString::fromLatin1(bitrate),
                   QString::fromLatin1(channels), imageindex};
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

    const char *pcmRates = "96000,88200,64000,48000,44100,32000,22050,16000,11025,8000";
    g_codecs.reserve(11);
    g_codecs.append(codec(CodecId::Mp3, "MP3", "MPEG audio layer 3", "libmp3lame",
                          "48000,44100,32000,22050,16000,11025,8000",
                          "320,256,224,192,160,128,112,96,80,64,56,48,40,32", "stereo,mono",
                          "44100", "128", "stereo"));
    g_codecs.append(codec(CodecId::Pcm16, "PCM 16-bit", "PCM signed 16-bit", "pcm_s16le",
                          pcmRates, "auto", "5.1,stereo,mono", "44100", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Pcm24, "PCM 24-bit", "PCM signed 24-bit", "pcm_s24le",
                          pcmRates, "auto", "5.1,stereo,mono", "44100", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Pcm8, "PCM 8-bit", "PCM unsigned 8-bit", "pcm_u8", pcmRates,
                          "auto", "stereo,mono", "11025", "auto", "mono"));
    // FFmpeg's own AAC encoder; it tops out near 250 kbit/s whatever is asked.
    g_codecs.append(codec(CodecId::Aac, "AAC", "Advanced Audio Coding (LC)", "aac",
                          "48000,44100", "320,256,224,192,160,128,112,96", "stereo,mono",
                          "44100", "256", "stereo"));
    g_codecs.append(codec(CodecId::Flac16, "FLAC 16-bit", "FLAC lossless, 16-bit", "flac",
                          pcmRates, "auto", "5.1,stereo,mono", "48000", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Flac24, "FLAC 24-bit", "FLAC lossless, 24-bit", "flac",
                          pcmRates, "auto", "5.1,stereo,mono", "48000", "auto", "stereo"));
    g_codecs.append(codec(CodecId::Opus, "Opus", "Opus for music", "libopus", "48000",
                          "256,192,160,128,96,64,48,32", "stereo,mono", "48000", "128",
                          "stereo"));
    g_codecs.append(codec(CodecId::OpusVoice, "Opus voice", "Opus tuned for speech", "libopus",
                          "48000", "96,64,48,32", "mono,stereo", "48000", "48", "mono"));
    // The Vorbis quality ladder by its nominal bitrates (q9 ... q0).
    g_codecs.append(codec(CodecId::Vorbis, "Vorbis", "Ogg Vorbis", "libvorbis", "48000,44100",
                          "320,256,224,192,160,128,112,96,80,64", "stereo,mono", "44100", "192",
                          "stereo"));
    g_codecs.append(codec(CodecId::Copy, "Original codec", "The source track, copied bit for bit",
                          "copy", "auto", "auto", "auto", "auto", "auto", "auto"));

    // The codec rows are final now; the formats point into them.
    const AudioCodec *c = g_codecs.constData();
    g_formats.reserve(7);
    g_formats.append(AudioFormat{FormatId::Mp3, QStringLiteral("MP3"), QStringLiteral(".mp3"),
                                 {&c[CodecId::Mp3]}, QStringLiteral("MP3 files (*.mp3)|*.mp3")});
    g_formats.append(AudioFormat{FormatId::Wav, QStringLiteral("WAV"), QStringLiteral(".wav"),
                                 {&c[CodecId::Pcm16], &c[CodecId::Pcm24], &c[CodecId::Pcm8]},
                                 QStringLiteral("WAV files (*.wav)|*.wav")});
    g_formats.append(AudioFormat{FormatId::Aac, QStringLiteral("AAC"), QStringLiteral(".m4a"),
                                 {&c[CodecId::Aac]}, QStringLiteral("M4A files (*.m4a)|*.m4a")});
    g_formats.append(AudioFormat{FormatId::Flac, QStringLiteral("FLAC"), QStringLiteral(".flac"),
                                 {&c[CodecId::Flac16], &c[CodecId::Flac24]},
                                 QStringLiteral("FLAC files (*.flac)|*.flac")});
    g_formats.append(AudioFormat{FormatId::Opus, QStringLiteral("Opus"), QStringLiteral(".opus"),
                                 {&c[CodecId::Opus], &c[CodecId::OpusVoice]},
                                 QStringLiteral("Opus files (*.opus)|*.opus")});
    g_formats.append(AudioFormat{FormatId::Vorbis, QStringLiteral("Ogg Vorbis"),
                                 QStringLiteral(".ogg"), {&c[CodecId::Vorbis]},
                                 QStringLiteral("Ogg Vorbis files (*.ogg)|*.ogg")});
    // The real extension depends on the track (outputExtension); Matroska
    // takes nearly any codec, so it is the one to fall back on.
    g_formats.append(AudioFormat{
        FormatId::OriginalAudio, QStringLiteral("Original audio (no re-encoding)"),
        QStringLiteral(".mka"), {&c[CodecId::Copy]},
        QStringLiteral("Audio files (*.m4a *.mp3 *.ac3 *.eac3 *.opus *.ogg *.flac *.wav *.mka)"
                       "|*.m4a;*.mp3;*.ac3;*.eac3;*.opus;*.ogg;*.flac;*.wav;*.mka")});

    g_presets.reserve(18);
    g_presets.append(preset("CD quality", 0, 0, "44100", "320", "stereo", 1));
    g_presets.append(preset("For Mobile Devices", 0, 0, "44100", "128", "stereo", 2));
    g_presets.append(preset("FM Radio Quality", 0, 0, "44100", "96", "stereo", 3));
    g_presets.append(preset("Voice Recordings", 0, 0, "11025", "64", "mono", 4));
    g_presets.append(preset("DVD Audio", 1, 2, "96000", "auto", "stereo", 0));
    g_presets.append(preset("Audio CD", 1, 1, "44100", "auto", "stereo", 1));
    g_presets.append(preset("FM Radio", 1, 1, "32000", "auto", "stereo", 3));
    g_presets.append(preset("AAC 256 kbps", FormatId::Aac, CodecId::Aac, "44100", "256", "stereo", 1));
    g_presets.append(preset("AAC 160 kbps", FormatId::Aac, CodecId::Aac, "44100", "160", "stereo", 2));
    g_presets.append(preset("AAC 96 kbps", FormatId::Aac, CodecId::Aac, "44100", "96", "stereo", 3));
    // Video sound is mostly 48 kHz: kept as it is, nothing is lost.
    g_presets.append(preset("Lossless FLAC", FormatId::Flac, CodecId::Flac16, "48000", "auto",
                            "stereo", 0));
    g_presets.append(preset("Lossless FLAC 24-bit", FormatId::Flac, CodecId::Flac24, "48000",
                            "auto", "stereo", 0));
    g_presets.append(preset("Opus 128 kbps", FormatId::Opus, CodecId::Opus, "48000", "128",
                            "stereo", 1));
    g_presets.append(preset("Opus 96 kbps", FormatId::Opus, CodecId::Opus, "48000", "96",
                            "stereo", 2));
    g_presets.append(preset("Opus voice 48 kbps", FormatId::Opus, CodecId::OpusVoice, "48000",
                            "48", "mono", 4));
    g_presets.append(preset("Vorbis 192 kbps", FormatId::Vorbis, CodecId::Vorbis, "44100", "192",
                            "stereo", 1));
    g_presets.append(preset("Vorbis 128 kbps", FormatId::Vorbis, CodecId::Vorbis, "44100", "128",
                            "stereo", 2));
    g_presets.append(preset("Bit-exact copy", FormatId::OriginalAudio, CodecId::Copy, "auto",
                            "auto", "auto", 5));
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
        if (row.codecId == preset.codecId && row.formatId == preset.formatId
            && row.samplingRate == preset.samplingRate && row.bitrate == preset.bitrate
            && row.channels == preset.channels)
            return row.caption;
    }
    return QStringLiteral("Custom");
}

QString describePreset(const Preset &preset)
{
    const AudioCodec codec = codecById(preset.codecId);
    // A copy keeps what the track has: there is no rate or layout to name.
    if (codec.id == CodecId::Copy)
        return codec.shortName + QStringLiteral(", rate and channels");
    QString text = codec.shortName;
    text += QStringLiteral(", ") + preset.samplingRate + QStringLiteral("Hz");
    text += QStringLiteral(", ") + preset.channels;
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

QString channelCount(const QString &channels)
{
    if (channels == QLatin1String("5.1"))
        return QStringLiteral("6");
    if (channels == QLatin1String("stereo"))
        return QStringLiteral("2");
    if (channels == QLatin1String("mono"))
        return QStringLiteral("1");
    return {};
}

} // namespace

QStringList buildAudioArgList(const Preset &preset, const QString &sourceCodec)
{
    const AudioCodec codec = codecById(preset.codecId);
    if (codec.id == CodecId::Copy) {
        const QString source = normalisedCodecName(sourceCodec);
        const QString written = copiedCodec(source);
        return {QStringLiteral("-c:a"), written == source ? QStringLiteral("copy") : written};
    }

    QStringList args{QStringLiteral("-acodec"), codec.codecName};
    switch (codec.id) {
    case CodecId::Flac16:
        args << QStringLiteral("-sample_fmt") << QStringLiteral("s16");
        args << QStringLiteral("-compression_level") << QStringLiteral("5");
        break;
    case CodecId::Flac24:
        args << QStringLiteral("-sample_fmt") << QStringLiteral("s32")
             << QStringLiteral("-bits_per_raw_sample") << QStringLiteral("24");
        args << QStringLiteral("-compression_level") << QStringLiteral("5");
        break;
    case CodecId::OpusVoice:
        args << QStringLiteral("-application") << QStringLiteral("voip");
        break;
    default:
        break;
    }

    const bool opus = codec.id == CodecId::Opus || codec.id == CodecId::OpusVoice;
    if (opus)
        args << QStringLiteral("-ar") << QStringLiteral("48000");
    else if (preset.samplingRate != kAuto)
        args << QStringLiteral("-ar") << preset.samplingRate;
    const QString count = channelCount(preset.channels);
    if (!count.isEmpty())
        args << QStringLiteral("-ac") << count;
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
    if (!isOriginalAudio(preset))
        return formatById(preset.formatId).extension;
    const QString codec = normalisedCodecName(sourceCodec);
    static const QHash<QString, QString> containers{
        {"aac", ".m4a"},   {"mp3", ".mp3"},   {"ac3", ".ac3"},  {"eac3", ".eac3"},
        {"opus", ".opus"}, {"vorbis", ".ogg"}, {"flac", ".flac"}};
    if (codec.startsWith(QLatin1String("pcm_")))
        return QStringLiteral(".wav");
    return containers.value(codec, QStringLiteral(".mka"));
}

QString expectedOutputCodec(const Preset &preset, const QString &sourceCodec)
{
    const AudioCodec codec = codecById(preset.codecId);
    switch (codec.id) {
    case CodecId::Copy:
        return copiedCodec(normalisedCodecName(sourceCodec));
    case CodecId::Mp3:
        return QStringLiteral("mp3");
    case CodecId::Opus:
    case CodecId::OpusVoice:
        return QStringLiteral("opus");
    case CodecId::Vorbis:
        return QStringLiteral("vorbis");
    default:
        return codec.codecName;
    }
}

QString outputFilter(const Preset &preset, const QString &sourceCodec)
{
    if (!isOriginalAudio(preset))
        return formatById(preset.formatId).filter;
    const QString extension = outputExtension(preset, sourceCodec);
    // A container one of the encoding formats writes too has its filter.
    for (const AudioFormat &format : std::as_const(g_formats))
        if (format.id != FormatId::OriginalAudio && format.extension == extension)
            return format.filter;
    static const QHash<QString, QString> names{
        {".ac3", "AC-3 files"}, {".eac3", "E-AC-3 files"}, {".mka", "Matroska audio files"}};
    const QString pattern = QLatin1Char('*') + extension;
    return names.value(extension, extension.mid(1).toUpper() + QStringLiteral(" files"))
         + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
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

QStringList loudnessPrefilter(const Preset &preset)
{
    if (isOriginalAudio(preset))
        return {};
    const AudioCodec codec = codecById(preset.codecId);
    QStringList filters;
    // Only plain numbers and the known layouts go into the filter graph:
    // the values come from the settings file.
    if (codec.id == CodecId::Opus || codec.id == CodecId::OpusVoice)
        filters << QStringLiteral("aresample=48000");
    else if (isAllDigits(preset.samplingRate))
        filters << QStringLiteral("aresample=") + preset.samplingRate;
    if (!channelCount(preset.channels).isEmpty())
        filters << QStringLiteral("aformat=channel_layouts=") + preset.channels;
    return filters;
}

QString formatBoxCaption(const Preset &preset)
{
    return QLatin1Char(' ') + formatById(preset.formatId).longName + QStringLiteral(" - ")
         + preset.caption + QStringLiteral(" (") + describePreset(preset) + QLatin1Char(')');
}

QStringList splitCodecList(const QString &list)
{
    return list.split(QLatin1Char(','));
}
