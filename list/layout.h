#pragma once

#include <QRect>
#include <QSize>

// The named areas of a list row, in this order.
enum TLayoutObject {
    loImage,    // thumbnail
    loPlay,     // play overlay on the thumbnail
    loCaption,  // title line
    loVideo,    // resolution and video codec
    loFileSize, // file size
    loAudio,    // audio-track selector
    loDuration, // duration
    loSubtitle, // no area
    loProgress, // no area
    loStatus,   // no area
    loDelete    // delete icon in the Actions column
};

// Everything the row geometry depends on.
struct TRowGeometry
{
    QRect videoCell;     // R: the row's "Video" cell
    QRect actionsCell;   // R2: the row's "Actions" cell
    int rowHeight = 90;  // H
    QSize icon16{16, 16};
    QSize icon32{32, 32};
};

// Rectangle of one area of a row. For the areas without a rectangle
// (loSubtitle, loProgress, loStatus) `fallback` comes back unchanged.
// The same function serves painting (cells made row-relative by the caller)
// and hit tests (cells in viewport coordinates).
QRect LayoutRect(const TRowGeometry &g, TLayoutObject lo, const QRect &fallback = QRect());

// A cell rectangle made row-relative: top 0, same left, width and height.
QRect RowRelative(const QRect &cell);
