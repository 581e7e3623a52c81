#pragma once

// Where a row of the conversion list stands. The state is what the program
// reasons with; the text a row shows is derived from it here, in one place.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

enum class RowState : qint8 {
    Ready,        // can be converted
    NoAudio,      // the video has no sound to extract
    Processing,   // its encoder runs
    Done,         // converted and checked
    Failed,       // the conversion failed; the row's detail says why
    Skipped,      // left out (the output exists, or the user said so)
    Stopped,      // Stop was pressed while it ran
    Incomplete,   // the output is shorter than the video's sound
    NotIdentical, // a lossless output that does not hold the source's samples (kept)
};

// The status text the row shows ("Ready!", "Done!", ...).
inline QString rowStateText(RowState state)
{
    switch (state) {
    case RowState::Ready: return QCoreApplication::translate("RowState", "Ready!");
    case RowState::NoAudio: return QCoreApplication::translate("RowState", "No audio");
    case RowState::Processing: return QCoreApplication::translate("RowState", "Processing...");
    case RowState::Done: return QCoreApplication::translate("RowState", "Done!");
    case RowState::Failed: return QCoreApplication::translate("RowState", "Failed");
    case RowState::Skipped: return QCoreApplication::translate("RowState", "Skipped");
    case RowState::Stopped: return QCoreApplication::translate("RowState", "Stopped");
    case RowState::Incomplete: return QCoreApplication::translate("RowState", "Incomplete");
    case RowState::NotIdentical: return QCoreApplication::translate("RowState", "Not identical");
    }
    return {};
}
