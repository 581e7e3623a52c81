#pragma once

#include <QStyledItemDelegate>

class ConversionList;

// Paints the cells of a list row (`VSTDrawNode`) from the row's record alone:
// no file or media access while painting. Every area comes from the list's
// getrect, the same rectangles the mouse handlers test against.
class RowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit RowDelegate(ConversionList *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QColor captionColor() { return QColor(128, 0, 0); }
    static QColor detailColor() { return QColor(128, 128, 128); }
    // Focused-selection border colour, also the selector's frame.
    static QColor frameColor() { return QColor(183, 222, 255); }

private:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;

    ConversionList *m_list;
};
