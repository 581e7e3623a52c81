#pragma once

// Output formats, audio codecs and presets: the three built-in tables, their
// look-ups by ID and the texts built from a preset. Qt Core only, so the
// conversion engine and the tests can use it without widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// One audio codec the external encoder can produce.
struct AudioCodec
{
    qint32 id = 0;
    QString shortName;           // shown in the encoder options dialog and descriptions
    QString longName;            // descriptive only
    QString codecName;           // handed to ffmpeg after "-acodec"; "copy" keeps the source's
    QString samplingRates;       // comma-separated, Hz, display order
    QString bitrates;            // comma-separated, kbit/s, display order; "auto" = no choice
    QString channels;            // comma-separated, from "7.1", "5.1", "stereo", "mono", "source"
    QString defaultSamplingRate; // descriptive only
    QString defaultBitrate;      // descriptive only
    QString defaultChannels;     // descriptive only
};

// Points at one row of codecTable; valid from buildTables until shutdown.
using AudioCodecPtr = const AudioCodec *;

// IDs of the rows. They are stored in the settings ("format", "codec"), so
// a row keeps its ID for good and new rows take new numbers.
namespace FormatId {
enum : qint32 { Mp3 = 0, Wav = 1, Aac = 2, Flac = 3, Opus = 4, Vorbis = 5, OriginalAudio = 6 };
}
namespace CodecId {
enum : qint32 {
    Mp3 = 0,
    Pcm16 = 1,
    Pcm24 = 2,
    Pcm8 = 3,
    Aac = 4,
    Flac16 = 5,
    Flac24 = 6,
    Opus = 7,
    OpusVoice = 8,
    Vorbis = 9,
    Copy = 10
};
}

// One output format.
struct AudioFormat
{
    qint32 id = 0;
    QString longName;                 // display name
    QString extension;                // with its leading dot
    QList<AudioCodecPtr> audioCodecs; // codecs allowed, in dialog order
    QString filter;                   // "description|pattern" file-dialog filter
};

// The stored value of "Same as source" in the rate and channel lists (older
// settings never held it): the source's rate (the nearest one the format
// can write) and its channels (at most as many as the format holds).
inline const QString SameAsSource = QStringLiteral("source");

// The text a list shows for one of its stored values.
QString valueText(const QString &value);

// One preset, and the shape of the current choice in the settings.
// Sampling rate, bitrate and channels are kept as the lists offer them;
// "auto" leaves the value to the encoder, "source" (SameAsSource) follows
// the source.
struct Preset
{
    QString caption;
    qint32 formatId = 0;
    qint32 codecId = 0;
    QString samplingRate;
    QString bitrate;
    QString channels;
    qint32 imageIndex = 0; // chooser icon: 0 hi-fi, 1 CD, 2 portable, 3 radio, 4 speech,
                           // 5 original audio

    friend bool operator==(const Preset &, const Preset &) = default;
};

// The built-in tables. Empty until buildTables runs, read-only afterwards and
// never reallocated, because AudioFormat rows and the chooser point into them.
extern const QList<AudioCodec> &codecTable;
extern const QList<AudioFormat> &formatTable;
extern const QList<Preset> &presetTable;

// Fills codecTable, formatTable and presetTable. Only the first call does
// anything, so pointers handed out earlier stay valid.
void buildTables();

// Row number of the first row carrying `id`; 0 when none does.
qint32 findCodec(qint32 id);
qint32 findFormat(qint32 id);

// Copies of the rows findCodec/findFormat give. A AudioFormat copy still points
// into codecTable. Both build the tables on first use.
AudioCodec codecById(qint32 id);
AudioFormat formatById(qint32 id);

// The name a combination is known under: the first presetTable row with the
// same format, codec, rate, bitrate and channels, else "Custom".
QString presetCaption(const Preset &preset);
// A preset caption or format name as the user reads it, in the interface's
// language; the English one stays what is stored and typed.
QString shownName(const QString &name);

// One-line description, e.g. "MP3, 44100Hz, stereo, 320kbps".
QString describePreset(const Preset &preset);

// What the track to convert holds, as far as the probe tells; 0 (or an
// empty codec) where it does not know.
struct SourceAudio
{
    QString codec; // FFmpeg codec name ("ac3", "pcm_s24le")
    int channels = 0;
    int sampleRate = 0;         // Hz
    int bits = 0;               // significant bits of its integer samples
    bool floatingPoint = false; // decoded to float samples (AAC, AC-3, Vorbis...)
    QString container = {};     // the file's format as FFmpeg names it at length ("Ogg", "Matroska / WebM")
};

// The rate the output gets: the preset's, for "source" the source's when
// the format can write it, else the nearest one it can (Opus: always
// 48000); 0 when it stays as the source has it or is not known yet.
int outputSampleRate(const Preset &preset, const SourceAudio &source);
// The channels the output gets: the preset's layout, for "source" the
// source's up to what the format holds (MP3 2, the others 8); 0 when
// unknown or left as it is.
int outputChannels(const Preset &preset, const SourceAudio &source);

// The audio filter chain of an encode (empty when the samples go to the
// encoder as they are): mono to stereo repeats the channel; any other
// change of channels mixes with ITU-R BS.775 levels (centre and surrounds
// at -3 dB, no LFE) normalised so that no output sample can pass full
// scale; rate changes resample with soxr; fewer bits than the source (or
// than the float samples of a mix, resampling or `gain`) get triangular
// dither. `gain`: a loudness gain will go in front of the chain. What the
// source does not tell is left to the filter graph's choice.
QStringList audioFilters(const Preset &preset, const SourceAudio &source, bool gain = false);

// The encoder's audio options as one line, e.g.
// "-acodec libmp3lame -af aresample=osr=44100:... -b:a 320k".
QString buildAudioArgs(const Preset &preset, const QString &sourceCodec = QString());

// The same options as separate arguments, for running ffmpeg from an
// argument vector without a shell. Each value stays one argument.
//
// `sourceCodec` is the FFmpeg codec name of the track being converted
// (e.g. "aac", "pcm_s16be"); only "Original audio" looks at it. That preset
// gives "-c:a copy", except for PCM that a WAV file cannot hold as it is
// (big-endian, planar, DVD...): that is rewritten without loss as the
// little-endian PCM of its sample type, at least 16-bit ("-c:a pcm_s24le"
// for pcm_s24be, "-c:a pcm_s16le" for pcm_s8).
// Notes per codec: FLAC 16-bit forces s16 samples (a float-decoded source
// would give 24-bit otherwise); Opus always runs at 48000 Hz, the only rate
// its output has; Vorbis gets the quality level whose nominal rate is the
// chosen bitrate (-q:a 6 for 192), which works for mono too, unlike -b:a.
QStringList buildAudioArgList(const Preset &preset, const QString &sourceCodec = QString());
// The same for a source whose layout, rate and sample type are known, which
// lets the chain leave out every step the track does not need.
QStringList buildAudioArgList(const Preset &preset, const SourceAudio &source, bool gain = false);

// The output file's extension with its dot: the format's (".mp3", ".m4a",
// ".flac", ".opus", ".ogg", ".wav"), and for "Original audio" the container
// that fits the track's codec: aac .m4a, mp3 .mp3, vorbis .ogg, flac .flac,
// any pcm_* .wav, opus .opus when it comes from an Ogg file, anything else
// (AC-3, E-AC-3, DTS, TrueHD, Opus from Matroska or MP4, an unknown track)
// .mka, which keeps the track's tags, delay and end trim.
QString outputExtension(const Preset &preset, const QString &sourceCodec = QString());
QString outputExtension(const Preset &preset, const SourceAudio &source);

// The FFmpeg codec name the finished file's audio stream must carry, as
// ffprobe reports it: "mp3" for libmp3lame, "opus" for libopus, "vorbis" for
// libvorbis, "aac", "flac", "pcm_s16le"...; for "Original audio" the source
// codec (or the PCM it is rewritten to), empty when the source is unknown.
QString expectedOutputCodec(const Preset &preset, const QString &sourceCodec = QString());

// The save-dialog filter ("description|pattern") for the file the preset
// makes from such a track: the format's own filter, or for "Original audio"
// one for the extension outputExtension picks.
QString outputFilter(const Preset &preset, const QString &sourceCodec = QString());
QString outputFilter(const Preset &preset, const SourceAudio &source);

// How a cover picture goes into a file with this extension (with or without
// its dot, any case): mp3, m4a and flac take an attached picture stream;
// opus and ogg a METADATA_BLOCK_PICTURE comment; others none.
enum class CoverKind { None, AttachedPicture, VorbisComment };
CoverKind coverKindForExtension(const QString &extension);

// Whether the preset copies the track instead of encoding it (its codec is
// the "Original codec" row).
bool isOriginalAudio(const Preset &preset);

// Whether an output made with `preset` from `source` should hold the
// source's own samples: a WAV or FLAC output at the source's rate and
// channels, with no gain, from a lossless track whose samples the output's
// depth holds. Gives how far a sample may then be from the source's, in
// steps of the output's depth: 0 for integer samples, 2 for float samples
// rounded to integers with dither; nothing when the output need not match.
std::optional<double> sampleExactTolerance(const Preset &preset, const SourceAudio &source, bool gain = false);

// The filters before the loudness meter: exactly the encode's chain
// (audioFilters with its gain), so the measure sees the same mix and rate.
// Nothing for "Original audio". Join with ',' before the measuring filter.
QStringList loudnessPrefilter(const Preset &preset, const SourceAudio &source = SourceAudio());

// Switches that apply to every output file, beside the preset.
struct OutputOptions
{
    bool normalizeLoudness = false; // EBU R128 to -16 LUFS, at most -1 dBTP
    bool coverArt = true;           // a frame of the video as the cover picture

    friend bool operator==(const OutputOptions &, const OutputOptions &) = default;
};

// Whether the loudness is normalised for this preset: asked for, and the
// track is encoded (a copy cannot change its level).
bool normalizesLoudness(const Preset &preset, const OutputOptions &options);

// Text of the main window's output-format panel, e.g.
// " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)".
QString formatBoxCaption(const Preset &preset);

// Splits one of a codec's comma-separated value lists into its entries.
QStringList splitCodecList(const QString &list);
