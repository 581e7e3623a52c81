/*
 * Computes where each area of a list row lies from the row's video and actions cells, the row
 * height and the two icon sizes, by arithmetic alone, so painting and hit tests given the same
 * RowGeometry agree. rowRelative sets a cell's top to 0 for painting, where the painter has
 * already been moved to the row's top.
 */
#include "listview/rowgeometry.h"

QRect rowRelative(const QRect &cell)
{
    return QRect(cell.left(), 0, cell.width(), cell.height());
}

QRect layoutRect(const RowGeometry &g, RowArea lo, const QRect &fallback)
{
    const QRect &R = g.videoCell;
    const int L = R.left();
    const int T = R.top();
    const int H = g.rowHeight;
    // Margins and line height follow the row height: 7 and 20 at the usual 90.
    const int d = int(unsigned(H - 75) >> 1);
    const int c = (H - 4 * d) / 3;
    const int w16 = g.icon16.width();
    const int h16 = g.icon16.height();
    const int w32 = g.icon32.width();
    const int h32 = g.icon32.height();

    switch (lo) {
    // At height 90 the thumbnail is 120 by 75 at 7,7 inside the cell; the text column starts 134
    // pixels in, and its three lines start 7, 34 and 61 pixels down.
    case AreaImage: return QRect(L + d, T + d, 120, 75);
    case AreaPlay: return QRect(L + d + (120 - w32) / 2, T + d + (75 - h32) / 2, w32, h32);
    case AreaCaption: {
        // The caption runs to the cell's width (its right edge, exclusive).
        const int left = L + 2 * d + 120;
        return QRect(QPoint(left, T + d), QPoint(R.width() - 1, T + d + c - 1));
    }
    case AreaVideo: return QRect(L + 2 * d + 120, T + 2 * d + c, 120, h16);
    case AreaFileSize: return QRect(L + 2 * d + 270 + w16, T + 2 * d + c, w16 + 130, h16);
    case AreaDuration: return QRect(L + 2 * d + 120, T + 3 * d + 2 * c, w16 + 130, h16);
    case AreaAudio: return QRect(L + 2 * d + 270 + w16, T + 3 * d + 2 * c, w16 + 130, h16);
    case AreaDelete: {
        const QRect &R2 = g.actionsCell;
        return QRect(R2.left() + (R2.width() - w16) / 2, R2.top() + (R2.height() - h16) / 2, w16, h16);
    }
    case AreaSubtitle:
    case AreaProgress:
    case AreaStatus: break;
    }
    return fallback;
}
