#pragma once

// Output formats, audio codecs and presets: the three built-in tables, their
// look-ups by ID and the texts built from a preset. Qt Core only, so the
// conversion engine and the tests can use it without widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One audio codec the external encoder can produce.
struct AudioCodec
{
    qint32 id = 0;
    QString shortName;     // shown in the encoder options dialog and descriptions
    QString longName;      // descriptive only
    QString codecName;     // handed to ffmpeg after "-acodec"
    QString samplingRates; // comma-separated, Hz, display order
    QString bitrates;      // comma-separated, kbit/s, display order; "auto" = no choice
    QString channels;      // comma-separated, from "5.1", "stereo", "mono"
    QString defaultSamplingRate;     // descriptive only
    QString defaultBitrate;     // descriptive only
    QString defaultChannels;     // descriptive only
};

// Points at one row of CodecTable; valid from BuildTables until shutdown.
using AudioCodecPtr = const AudioCodec *;

// One output format.
struct AudioFormat
{
    qint32 id = 0;
    QString longName;              // display name
    QString extension;             // with its leading dot
    QList<AudioCodecPtr> audioCodecs; // codecs allowed, in dialog order
    QString filter;                // "description|pattern" file-dialog filter
};

// One preset, and the shape of the current choice in the settings.
// Sampling rate, bitrate and channels are kept as the lists offer them;
// "auto" leaves the value to the encoder.
struct Preset
{
    QString caption;
    qint32 formatId = 0;
    qint32 codecId = 0;
    QString samplingRate;
    QString bitrate;
    QString channels;
    qint32 imageIndex = 0; // chooser icon: 0 hi-fi, 1 CD, 2 portable, 3 radio, 4 speech

    friend bool operator==(const Preset &, const Preset &) = default;
};

// The built-in tables. Empty until BuildTables runs, read-only afterwards and
// never reallocated, because AudioFormat rows and the chooser point into them.
extern const QList<AudioCodec> &codecTable;
extern const QList<AudioFormat> &formatTable;
extern const QList<Preset> &presetTable;

// Fills CodecTable, FormatTable and PresetTable. Only the first call does
// anything, so pointers handed out earlier stay valid.
void buildTables();

// Row number of the first row carrying `id`; 0 when none does.
qint32 findCodec(qint32 id);
qint32 findFormat(qint32 id);

// Copies of the rows FindCodec/FindFormat give. A AudioFormat copy still points
// into CodecTable. Both build the tables on first use.
AudioCodec codecById(qint32 id);
AudioFormat formatById(qint32 id);

// The name a combination is known under: the first PresetTable row with the
// same format, codec, rate, bitrate and channels, else "Custom".
QString presetCaption(const Preset &preset);

// One-line description, e.g. "MP3, 44100Hz, stereo, 320kbps".
QString describePreset(const Preset &preset);

// The encoder's audio options as one line, e.g.
// "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k".
QString buildAudioArgs(const Preset &preset);

// The same options as separate arguments, for running ffmpeg from an
// argument vector without a shell.
QStringList buildAudioArgList(const Preset &preset);

// Text of the main window's output-format panel, e.g.
// " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)".
QString formatBoxCaption(const Preset &preset);

// Splits one of a codec's comma-separated value lists into its entries.
QStringList splitCodecList(const QString &list);
