#pragma once

#include <QPixmap>
#include <QSize>

// The pictures the list rows draw: the row icon list (16x16 logical), the
// play overlay (32x32) and the no-video picture (100x62). Rendered from the
// vector icons once per device pixel ratio and kept, so painting a row only
// blits ready pixmaps. GUI thread only.
class RowIcons
{
public:
    static QSize iconSize() { return {16, 16}; }
    static QSize overlaySize() { return {32, 32}; }
    static QSize noVideoSize() { return {100, 62}; }

    // Picture `position` of the row collection at 16x16.
    static const QPixmap &row(int position, qreal dpr);
    // The play overlay (toolbar collection, position 25) at 32x32.
    static const QPixmap &play(qreal dpr);
    // The picture shown instead of a thumbnail.
    static const QPixmap &noVideo(qreal dpr);
};
