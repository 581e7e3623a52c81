#pragma once

// Output formats, audio codecs and presets: the three built-in tables, their
// look-ups by ID and the texts built from a preset. Qt Core only, so the
// conversion engine and the tests can use it without widgets.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One audio codec the external encoder can produce.
struct TAudioCodec
{
    qint32 ID = 0;
    QString shortname;     // shown in the encoder options dialog and descriptions
    QString longname;      // descriptive only
    QString codecname;     // handed to ffmpeg after "-acodec"
    QString samplingrates; // comma-separated, Hz, display order
    QString bitrates;      // comma-separated, kbit/s, display order; "auto" = no choice
    QString channels;      // comma-separated, from "5.1", "stereo", "mono"
    QString defaultsr;     // descriptive only
    QString defaultbr;     // descriptive only
    QString defaultch;     // descriptive only
};

// Points at one row of CodecTable; valid from BuildTables until shutdown.
using PAudioCodec = const TAudioCodec *;

// One output format.
struct TFormat
{
    qint32 ID = 0;
    QString longname;              // display name
    QString extension;             // with its leading dot
    QList<PAudioCodec> audiocodecs; // codecs allowed, in dialog order
    QString filter;                // "description|pattern" file-dialog filter
};

// One preset, and the shape of the current choice in the settings.
// Sampling rate, bitrate and channels are kept as the lists offer them;
// "auto" leaves the value to the encoder.
struct TPreset
{
    QString caption;
    qint32 formatID = 0;
    qint32 codecID = 0;
    QString samplingrate;
    QString bitrate;
    QString channels;
    qint32 imageindex = 0; // chooser icon: 0 hi-fi, 1 CD, 2 portable, 3 radio, 4 speech

    friend bool operator==(const TPreset &, const TPreset &) = default;
};

// The built-in tables. Empty until BuildTables runs, read-only afterwards and
// never reallocated, because TFormat rows and the chooser point into them.
extern const QList<TAudioCodec> &CodecTable;
extern const QList<TFormat> &FormatTable;
extern const QList<TPreset> &PresetTable;

// Fills CodecTable, FormatTable and PresetTable. Only the first call does
// anything, so pointers handed out earlier stay valid.
void BuildTables();

// Row number of the first row carrying `id`; 0 when none does.
qint32 FindCodec(qint32 id);
qint32 FindFormat(qint32 id);

// Copies of the rows FindCodec/FindFormat give. A TFormat copy still points
// into CodecTable. Both build the tables on first use.
TAudioCodec GetCodec(qint32 id);
TFormat GetFormat(qint32 id);

// The name a combination is known under: the first PresetTable row with the
// same format, codec, rate, bitrate and channels, else "Custom".
QString PresetCaption(const TPreset &preset);

// One-line description, e.g. "MP3, 44100Hz, stereo, 320kbps".
QString DescribePreset(const TPreset &preset);

// The encoder's audio options as one line, e.g.
// "-acodec libmp3lame -ar 44100 -ac 2 -b:a 320k".
QString BuildAudioArgs(const TPreset &preset);

// The same options as separate arguments, for running ffmpeg from an
// argument vector without a shell.
QStringList BuildAudioArgList(const TPreset &preset);

// Text of the main window's output-format panel, e.g.
// " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)".
QString FormatBoxCaption(const TPreset &preset);

// Splits one of a codec's comma-separated value lists into its entries.
QStringList SplitCodecList(const QString &list);
