#pragma once

#include <QRect>
#include <QSize>

// The named areas of a list row, in this order.
enum RowArea {
    AreaImage,    // thumbnail
    AreaPlay,     // play overlay on the thumbnail
    AreaCaption,  // title line
    AreaVideo,    // resolution and video codec
    AreaFileSize, // file size
    AreaAudio,    // audio-track selector
    AreaDuration, // duration
    AreaSubtitle, // no area
    AreaProgress, // no area
    AreaStatus,   // no area
    AreaDelete    // delete icon in the Actions column
};

// Everything the row geometry depends on.
struct RowGeometry
{
    QRect videoCell;    // R: the row's "Video" cell
    QRect actionsCell;  // R2: the row's "Actions" cell
    int rowHeight = 90; // H
    QSize icon16{16, 16};
    QSize icon32{32, 32};
};

// Rectangle of one area of a row. For the areas without a rectangle
// (AreaSubtitle, AreaProgress, AreaStatus) `fallback` comes back unchanged.
// The same function serves painting (cells made row-relative by the caller)
// and hit tests (cells in viewport coordinates).
QRect layoutRect(const RowGeometry &g, RowArea lo, const QRect &fallback = QRect());

// A cell rectangle made row-relative: top 0, same left, width and height.
QRect rowRelative(const QRect &cell);
