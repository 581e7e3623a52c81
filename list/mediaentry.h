#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One video file of the conversion list, and the element type of the intake's
// result list. Plain value type: copying a record copies its strings, its
// track lists and its picture (Qt's implicit sharing detaches on write, so a
// row never changes the record it was made from).
struct MediaEntry
{
    QString title;        // file name without folder and extension
    QImage image;         // thumbnail as made by the intake; null when none could be made
                          // (a list row keeps it as `thumb` only)
    QString format;       // "<video codec>/<first audio codec>" or "<video codec>/No audio"
    QString videoFormat;      // video codec name, "No video" when there is none
    QString fileName;     // full path; the row's identity
    QString duration;     // hours:minutes:seconds
    QStringList audioTracks;    // one description per audio stream, container order
    qint32 audioIndex = 0;          // chosen audio track (index into audio)
    bool audioFrameShown = false;  // hover frame around the audio selector is shown
    QStringList subtitles; // one description per subtitle stream
    bool buttonActive = false;
    qint64 fileSize = 0;  // bytes, -1 when unreadable
    QString resolution;   // "<width>x<height>", empty when unknown
    QString status;       // "Ready!", "Processing...", "Done!", "Failed", "Skipped"
    bool hasVideo = false;

    // The row's picture: `image` converted once on the GUI thread when the
    // row is made, so painting is a single blit. Never set on the intake thread.
    QPixmap thumb;
};

using MediaEntryList = QList<MediaEntry>;
