#include "presets/presettables.h"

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
    g_codecs.reserve(4);
    g_codecs.append(codec(0, "MP3", "MPEG audio layer 3", "libmp3lame",
                          "48000,44100,32000,22050,16000,11025,8000",
                          "320,256,224,192,160,128,112,96,80,64,56,48,40,32", "stereo,mono",
                          "44100", "128", "stereo"));
    g_codecs.append(codec(1, "PCM 16-bit", "PCM signed 16-bit", "pcm_s16le", pcmRates, "auto",
                          "5.1,stereo,mono", "44100", "auto", "stereo"));
    g_codecs.append(codec(2, "PCM 24-bit", "PCM signed 24-bit", "pcm_s24le", pcmRates, "auto",
                          "5.1,stereo,mono", "44100", "auto", "stereo"));
    g_codecs.append(codec(3, "PCM 8-bit", "PCM unsigned 8-bit", "pcm_u8", pcmRates, "auto",
                          "stereo,mono", "11025", "auto", "mono"));

    // The codec rows are final now; the formats point into them.
    const AudioCodec *c = g_codecs.constData();
    g_formats.reserve(2);
    g_formats.append(AudioFormat{0, QStringLiteral("MP3"), QStringLiteral(".mp3"), {&c[0]},
                             QStringLiteral("MP3 files (*.mp3)|*.mp3")});
    g_formats.append(AudioFormat{1, QStringLiteral("WAV"), QStringLiteral(".wav"),
                             {&c[1], &c[2], &c[3]}, QStringLiteral("WAV files (*.wav)|*.wav")});

    g_presets.reserve(7);
    g_presets.append(preset("CD quality", 0, 0, "44100", "320", "stereo", 1));
    g_presets.append(preset("For Mobile Devices", 0, 0, "44100", "128", "stereo", 2));
    g_presets.append(preset("FM Radio Quality", 0, 0, "44100", "96", "stereo", 3));
    g_presets.append(preset("Voice Recordings", 0, 0, "11025", "64", "mono", 4));
    g_presets.append(preset("DVD Audio", 1, 2, "96000", "auto", "stereo", 0));
    g_presets.append(preset("Audio CD", 1, 1, "44100", "auto", "stereo", 1));
    g_presets.append(preset("FM Radio", 1, 1, "32000", "auto", "stereo", 3));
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
    QString text = codecById(preset.codecId).shortName;
    text += QStringLiteral(", ") + preset.samplingRate + QStringLiteral("Hz");
    text += QStringLiteral(", ") + preset.channels;
    if (preset.bitrate != kAuto)
        text += QStringLiteral(", ") + preset.bitrate + QStringLiteral("kbps");
    return text;
}

QStringList buildAudioArgList(const Preset &preset)
{
    QStringList args{QStringLiteral("-acodec"), codecById(preset.codecId).codecName};
    if (preset.samplingRate != kAuto)
        args << QStringLiteral("-ar") << preset.samplingRate;
    if (preset.channels == QLatin1String("5.1"))
        args << QStringLiteral("-ac") << QStringLiteral("6");
    else if (preset.channels == QLatin1String("stereo"))
        args << QStringLiteral("-ac") << QStringLiteral("2");
    else if (preset.channels == QLatin1String("mono"))
        args << QStringLiteral("-ac") << QStringLiteral("1");
    if (preset.bitrate != kAuto)
        args << QStringLiteral("-b:a") << preset.bitrate + QLatin1Char('k');
    return args;
}

QString buildAudioArgs(const Preset &preset)
{
    return buildAudioArgList(preset).join(QLatin1Char(' '));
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
