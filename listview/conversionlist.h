#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

#include "list/conversionlistmodel.h"
#include "listview/rowgeometry.h"

class QMenu;
class RowDelegate;
class ThumbnailCache;

// The conversion list `conversionList`: a flat, three-column list of video files with
// owner-drawn rows and a hidden header. Row geometry comes from areaRect,
// which painting and the mouse handlers share.
class ConversionList : public QTreeView
{
    Q_OBJECT
public:
    static constexpr int DefaultNodeHeight = 90;
    static constexpr int TextMargin = 4;

    explicit ConversionList(QWidget *parent = nullptr);
    ~ConversionList() override;

    ConversionListModel *fileModel() const { return m_model; }

    // Row height used by the layout (90 unless changed, e.g. by tests).
    int nodeHeight() const { return m_nodeHeight; }
    void setNodeHeight(int h);

    // Rectangle of area `lo` of the row of `node`. With `ispaint` the
    // rectangle is relative to the row (its top is 0); otherwise it is in
    // viewport coordinates for hit tests. Areas without a rectangle return
    // `r` unchanged.
    QRect areaRect(const QModelIndex &node, RowArea lo, bool ispaint, const QRect &r = QRect()) const;

    // Rows selected, in list order; the first is the one commands act on.
    QList<int> selectedRowNumbers() const;
    int firstSelectedRow() const; // -1 when none

    // Decoded thumbnails of the rows painted last; its capacity follows the
    // number of rows the viewport shows.
    ThumbnailCache *thumbnailCache() const;

    // The audio menu of the last press on a selector (rebuilt at each press).
    QMenu *audioPopupMenu() const { return m_audioMenu; }
    // Uses the owner's menu instead of the list's own (it is rebuilt at
    // every opening, so sharing it is safe).
    void setAudioPopupMenu(QMenu *menu);

    // Opens the audio-track chooser of `row` under its selector, as a click
    // on the selector does; false when the row has no tracks to choose from.
    bool openAudioChooser(int row);

signals:
    // Double-click on the thumbnail: the play command.
    void playRequested();
    // Double-click elsewhere on a row: the "File Properties" command.
    void propertiesRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    bool viewportEvent(QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void handleMousePress(const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void handleMouseMove(const QPoint &pos);
    void handleDoubleClick(const QPoint &pos);
    void audioMenuTriggered(QAction *item);
    void announceRowChange(int row, bool status);
    QRect audioHitRect(const QModelIndex &node) const;
    void clearHoverFrame();
    void applyColors();
    void fitThumbnailCache();

    ConversionListModel *m_model;
    RowDelegate *m_delegate;
    QMenu *m_audioMenu;
    QPersistentModelIndex m_audioMenuRow;
    QPersistentModelIndex m_hoverNode; // row whose selector frame is shown
    int m_nodeHeight = DefaultNodeHeight;
};
