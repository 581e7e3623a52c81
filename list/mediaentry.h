#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "engine/reason.h"
#include "list/rowstate.h"
#include "media/mediatags.h"

// One video file of the conversion list, and the element type of the intake's
// result list. Plain value type: copying a record copies its strings, its
// track lists and its picture (Qt's implicit sharing detaches on write, so a
// row never changes the record it was made from). Long lists hold thousands
// of these: keep each one small.
// What the encoder's filter chain needs to know of one audio track, taken
// from the intake's probe so that starting a row needs no second one.
struct AudioTrackFacts
{
    qint32 sampleRate = 0;   // Hz, 0 unknown
    qint16 channels = 0;     // 0 unknown
    qint8 sampleFormat = -1; // AVSampleFormat number, -1 unknown
    qint8 bitsPerSample = 0; // significant bits the stream declares, 0 unknown
};

struct MediaEntry
{
    QString title;    // file name without folder and extension
    QString titleTag; // the file's own title tag; empty when it has none
    // The thumbnail as compressed bytes (JPEG), made on the intake thread;
    // empty when none could be made. Views decode it only for the rows they
    // paint, through a small cache of their own.
    QByteArray thumbnail;
    QString format;                    // "<video codec>/<first audio codec>" or "<video codec>/No audio"
    QString videoFormat;               // video codec name, "No video" when there is none
    QString fileName;                  // full path; the row's identity
    QString duration;                  // hours:minutes:seconds
    QStringList audioTracks;           // one description per audio stream, container order
    QStringList audioCodecs;           // FFmpeg codec name per audio stream ("aac", "ac3"), same order
    QList<AudioTrackFacts> audioFacts; // per audio stream, same order; empty when not probed
    QStringList audioLanguages;        // ISO 639-2 code per audio stream, same order; empty when none or unknown
    QStringList audioTitles;           // the title tag per audio stream, same order; empty when none has one
    QString container;                 // the file's format at length ("Matroska / WebM")
    QStringList subtitles;             // one description per subtitle stream
    TagList tags;                      // descriptive tags but title and language (MediaProbe::descriptiveTags)
    QList<ChapterInfo> chapters;
    // The folder the row was found in when a folder was added (its path as
    // added, full); empty for a file added on its own. Keeping the folder
    // structure places the output by the path below it.
    QString root;
    Reason statusDetail;    // more about the status (a failure's reason); the status area's tooltip
    QString output;         // the audio file a finished conversion made; empty when none
    QString resolution;     // "<width>x<height>", empty when unknown
    qint64 fileSize = 0;    // bytes, -1 when unreadable
    qint64 durationMs = -1; // probe duration, -1 when unknown
    qint32 audioIndex = 0;  // chosen audio track (index into audioTracks)
    qint8 progress = -1;    // percent of the running conversion, -1 when none
    RowState state = RowState::Ready;
    bool hasVideo = false;
    bool hasAudio = false;        // at least one audio stream
    bool audioFrameShown = false; // hover frame around the audio selector is shown
    bool buttonActive = false;
    // The reader crashed on the video: nothing but its name is known, and
    // the row stays failed with that reason.
    bool unread = false;
};

using MediaEntryList = QList<MediaEntry>;
