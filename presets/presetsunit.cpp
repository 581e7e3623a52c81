/*
 * Builds the codec, format and preset tables once, then answers look-ups by ID and turns a preset
 * into display text and encoder arguments. Every public function here reaches BuildTables before
 * it reads a table, directly or through FindCodec or FindFormat, so callers need no set-up call of
 * their own. The format rows hold pointers into the codec list, and that list is complete before
 * the first pointer is taken. A preset's codec ID picks the encoder name, and its rate, channel
 * and bitrate strings become the remaining options unless they read "auto".
 */
#include "presets/presetsunit.h"

namespace {

// Storage behind the public read-only references. Filled once; the public
// references are bound at constant-initialisation time, so they are usable
// from any translation unit's static initialisers as well.
QList<TAudioCodec> g_codecs;
QList<TFormat> g_formats;
QList<TPreset> g_presets;
bool g_built = false;

// Compared with a preset's rate and bitrate, where it means that no option is emitted for that
// value.
const QString kAuto = QStringLiteral("auto");

TAudioCodec codec(qint32 id, const char *shortname, const char *longname, const char *codecname,
                  const char *samplingrates, const char *bitrates, const char *channels,
                  const char *defaultsr, const char *defaultbr, const char *defaultch)
{
    return TAudioCodec{id,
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

TPreset preset(const char *caption, qint32 formatID, qint32 codecID, const char *samplingrate,
               const char *bitrate, const char *channels, qint32 imageindex)
{
    return TPreset{QString::fromLatin1(caption), formatID, codecID,
                   QString::fromLatin1(samplingrate), QString::fromLatin1(bitrate),
                   QString::fromLatin1(channels), imageindex};
}

} // namespace

const QList<TAudioCodec> &CodecTable = g_codecs;
const QList<TFormat> &FormatTable = g_formats;
const QList<TPreset> &PresetTable = g_presets;

void BuildTables()
{
    if (g_built)
        return;
    // Set before filling, so any later call returns at once and no row is appended twice.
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
    const TAudioCodec *c = g_codecs.constData();
    g_formats.reserve(2);
    // Codec row indices equal the codec IDs here, so &c[1] is the codec with ID 1.
    g_formats.append(TFormat{0, QStringLiteral("MP3"), QStringLiteral(".mp3"), {&c[0]},
                             QStringLiteral("MP3 files (*.mp3)|*.mp3")});
    g_formats.append(TFormat{1, QStringLiteral("WAV"), QStringLiteral(".wav"),
                             {&c[1], &c[2], &c[3]}, QStringLiteral("WAV files (*.wav)|*.wav")});

    // Each row names its format and codec by ID. For example, "DVD Audio" is format 1 (WAV) with
    // codec 2 (PCM 24-bit).
    g_presets.reserve(7);
    g_presets.append(preset("CD quality", 0, 0, "44100", "320", "stereo", 1));
    g_presets.append(preset("For Mobile Devices", 0, 0, "44100", "128", "stereo", 2));
    g_presets.append(preset("FM Radio Quality", 0, 0, "44100", "96", "stereo", 3));
    g_presets.append(preset("Voice Recordings", 0, 0, "11025", "64", "mono", 4));
    g_presets.append(preset("DVD Audio", 1, 2, "96000", "auto", "stereo", 0));
    g_presets.append(preset("Audio CD", 1, 1, "44100", "auto", "stereo", 1));
    g_presets.append(preset("FM Radio", 1, 1, "32000", "auto", "stereo", 3));
}

qint32 FindCodec(qint32 id)
{
    BuildTables();
    // Linear search. An unknown ID yields row 0, so GetCodec(99) returns the MP3 row instead of
    // failing.
    for (qsizetype i = 0; i < g_codecs.size(); ++i)
        if (g_codecs.at(i).ID == id)
            return qint32(i);
    return 0;
}

qint32 FindFormat(qint32 id)
{
    BuildTables();
    for (qsizetype i = 0; i < g_formats.size(); ++i)
        if (g_formats.at(i).ID == id)
            return qint32(i);
    return 0;
}

TAudioCodec GetCodec(qint32 id)
{
    return g_codecs.at(FindCodec(id));
}

TFormat GetFormat(qint32 id)
{
    return g_formats.at(FindFormat(id));
}

QString PresetCaption(const TPreset &preset)
{
    BuildTables();
    // The first matching row wins, and caption and imageindex take no part in the match. For
    // example, format 1, codec 1, "44100", "auto", "stereo" gives "Audio CD".
    for (const TPreset &row : std::as_const(g_presets)) {
        if (row.codecID == preset.codecID && row.formatID == preset.formatID
            && row.samplingrate == preset.samplingrate && row.bitrate == preset.bitrate
            && row.channels == preset.channels)
            return row.caption;
    }
    return QStringLiteral("Custom");
}

QString DescribePreset(const TPreset &preset)
{
    QString text = GetCodec(preset.codecID).shortname;
    // Worked example: "Voice Recordings" gives "MP3, 11025Hz, mono, 64kbps".
    text += QStringLiteral(", ") + preset.samplingrate + QStringLiteral("Hz");
    text += QStringLiteral(", ") + preset.channels;
    // A bitrate of "auto" is left out, so WAV presets end after the channels.
    if (preset.bitrate != kAuto)
        text += QStringLiteral(", ") + preset.bitrate + QStringLiteral("kbps");
    return text;
}

QStringList BuildAudioArgList(const TPreset &preset)
{
    QStringList args{QStringLiteral("-acodec"), GetCodec(preset.codecID).codecname};
    if (preset.samplingrate != kAuto)
        args << QStringLiteral("-ar") << preset.samplingrate;
    // Only these three channel names map to -ac, with 5.1 becoming 6 channels. Any other value
    // adds no channel option.
    if (preset.channels == QLatin1String("5.1"))
        args << QStringLiteral("-ac") << QStringLiteral("6");
    else if (preset.channels == QLatin1String("stereo"))
        args << QStringLiteral("-ac") << QStringLiteral("2");
    else if (preset.channels == QLatin1String("mono"))
        args << QStringLiteral("-ac") << QStringLiteral("1");
    // The table keeps kbit/s without a unit, so "320" becomes "-b:a 320k".
    if (preset.bitrate != kAuto)
        args << QStringLiteral("-b:a") << preset.bitrate + QLatin1Char('k');
    return args;
}

QString BuildAudioArgs(const TPreset &preset)
{
    return BuildAudioArgList(preset).join(QLatin1Char(' '));
}

QString FormatBoxCaption(const TPreset &preset)
{
    // Worked example: format 0 with "CD quality" gives " MP3 - CD quality (MP3, 44100Hz, stereo,
    // 320kbps)", starting with a space.
    return QLatin1Char(' ') + GetFormat(preset.formatID).longname + QStringLiteral(" - ")
         + preset.caption + QStringLiteral(" (") + DescribePreset(preset) + QLatin1Char(')');
}

QStringList SplitCodecList(const QString &list)
{
    // Qt keeps empty parts here, so an empty list yields one empty entry and ",," yields three.
    return list.split(QLatin1Char(','));
}
