#pragma once

// Where a row of the conversion list stands. The state is what the program
// reasons with; the text a row shows is derived from it here, in one place.

#include <QString>
#include <QtGlobal>

enum class RowState : qint8 {
    Ready,      // can be converted
    NoAudio,    // the video has no sound to extract
    Processing, // its encoder runs
    Done,       // converted and checked
    Failed,     // the conversion failed; the row's detail says why
    Skipped,    // left out (the output exists, or the user said so)
    Stopped,    // Stop was pressed while it ran
    Incomplete, // the output is shorter than the video's sound
    NotIdentical, // a lossless output that does not hold the source's samples (kept)
};

// The status text the row shows ("Ready!", "Done!", ...).
inline QString rowStateText(RowState state)
{
    switch (state) {
    case RowState::Ready:
        return QStringLiteral("Ready!");
    case RowState::NoAudio:
        return QStringLiteral("No audio");
    case RowState::Processing:
        return QStringLiteral("Processing...");
    case RowState::Done:
        return QStringLiteral("Done!");
    case RowState::Failed:
        return QStringLiteral("Failed");
    case RowState::Skipped:
        return QStringLiteral("Skipped");
    case RowState::Stopped:
        return QStringLiteral("Stopped");
    case RowState::Incomplete:
        return QStringLiteral("Incomplete");
    case RowState::NotIdentical:
        return QStringLiteral("Not identical");
    }
    return {};
}
