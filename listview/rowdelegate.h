#pragma once

#include <QStyledItemDelegate>

#include "listview/thumbnailcache.h"

class ConversionList;

// Paints the cells of a list row (`paintRow`) from the row's record alone:
// no file or media access while painting. Every area comes from the list's
// areaRect, the same rectangles the mouse handlers test against. Thumbnails
// are decoded from the rows' compressed bytes through a small cache, so only
// the rows on screen (and those seen last) hold pictures.
class RowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RowDelegate(ConversionList *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Row colours, each with a dark variant that stays readable on the dark
    // list (title and status at least 4.5:1 against the row, selected too).
    static QColor captionColor(bool dark = false) { return dark ? QColor(255, 172, 172) : QColor(128, 0, 0); }
    static QColor detailColor(bool dark = false) { return dark ? QColor(170, 174, 180) : QColor(128, 128, 128); }
    // Focused-selection border colour, also the selector's frame.
    static QColor frameColor(bool dark = false) { return dark ? QColor(70, 120, 170) : QColor(183, 222, 255); }
    // The running row's progress bar: the done part and the rest.
    static QColor progressColor(bool dark = false) { return dark ? QColor(90, 165, 240) : QColor(38, 120, 200); }
    static QColor progressTrackColor(bool dark = false) { return dark ? QColor(70, 78, 90) : QColor(205, 215, 225); }
    static constexpr int ProgressBarHeight = 4;

    ThumbnailCache &thumbnailCache() const { return m_thumbnails; }

private:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paintProgress(QPainter *p, const QRect &statusArea, int percent, int textHeight, bool dark) const;

    ConversionList *m_list;
    mutable ThumbnailCache m_thumbnails; // filled while painting
};
