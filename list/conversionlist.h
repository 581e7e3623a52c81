#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

#include "list/filelistmodel.h"
#include "list/layout.h"

class QMenu;
class TRowDelegate;

// The conversion list `VST`: a flat, three-column list of video files with
// owner-drawn rows and a hidden header. Row geometry comes from getrect,
// which painting and the mouse handlers share.
class TConversionList : public QTreeView
{
    Q_OBJECT
public:
    static constexpr int DefaultNodeHeight = 90;
    static constexpr int TextMargin = 4;

    explicit TConversionList(QWidget *parent = nullptr);
    ~TConversionList() override;

    TFileListModel *fileModel() const { return m_model; }

    // Row height used by the layout (90 unless changed, e.g. by tests).
    int nodeHeight() const { return m_nodeHeight; }
    void setNodeHeight(int h);

    // Rectangle of area `lo` of the row of `node`. With `ispaint` the
    // rectangle is relative to the row (its top is 0); otherwise it is in
    // viewport coordinates for hit tests. Areas without a rectangle return
    // `r` unchanged.
    QRect getrect(const QModelIndex &node, TLayoutObject lo, bool ispaint,
                  const QRect &r = QRect()) const;

    // Rows selected, in list order; the first is the one commands act on.
    QList<int> selectedRowNumbers() const;
    int firstSelectedRow() const; // -1 when none

    // The audio menu of the last press on a selector (rebuilt at each press).
    QMenu *audioPopupMenu() const { return AudioPopupMenu; }
    // Uses the owner's menu instead of the list's own (it is rebuilt at
    // every opening, so sharing it is safe).
    void setAudioPopupMenu(QMenu *menu);

signals:
    // Double-click on the thumbnail: the play command.
    void playRequested();
    // Double-click elsewhere on a row: the "File Properties" command.
    void propertiesRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void changeEvent(QEvent *event) override;

private:
    void VSTMouseDown(const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void VSTMouseMove(const QPoint &pos);
    void VSTDblClick(const QPoint &pos);
    void PopMenuClick(QAction *item);
    QRect audioHitRect(const QModelIndex &node) const;
    void clearHoverFrame();
    void applyColors();

    TFileListModel *m_model;
    TRowDelegate *m_delegate;
    QMenu *AudioPopupMenu;
    QPersistentModelIndex AudioMenuNode;
    QPersistentModelIndex m_hoverNode; // row whose selector frame is shown
    int m_nodeHeight = DefaultNodeHeight;
};
