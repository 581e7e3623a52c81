#pragma once

// A reusable borderless drop-down window: it opens at a given point of the
// screen (upwards, its bottom-left corner at that point), closes when the
// user clicks outside it or the application loses activation, and can be
// resized by dragging its edges. Derived forms put their controls inside.

#include <QPointer>
#include <QWidget>

class PopupFrame : public QWidget
{
    Q_OBJECT

public:
    // Width of the band along the edges that resizes the window.
    static constexpr int FrameSize = 4;

    explicit PopupFrame(QWidget *parent = nullptr);

    // Shows the drop-down so that its bottom-left corner lies at
    // `popupPosition` (screen coordinates); `ownerForm` is the window it
    // belongs to. Its height is kept from the last showing.
    void showDropDown(QWidget *ownerForm, const QPoint &popupPosition);

    // Opens the drop-down just above `anchor`, left-aligned with it and as
    // wide as it. Does nothing while it is already dropped down. A click on
    // the anchor while the drop-down is open closes it without reopening.
    void dropDownAbove(QWidget *anchor);

    bool isDroppedDown() const { return isVisible(); }
    bool isResizable() const { return m_resizable; }
    void setResizable(bool value);

    // Which sizing edges lie under a screen position (empty when none, when
    // the position is outside the window, or when not resizable).
    Qt::Edges hitTest(const QPoint &globalPos) const;

signals:
    // Raised after the drop-down has hidden.
    void closedUp();

protected:
    virtual void closeUp();

    // Hides the drop-down from inside one of its own handlers, after the
    // current event has been delivered.
    void postCloseUp();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void watchChildren();
    bool handleMouse(QWidget *target, QEvent *event);
    void updateCursor(Qt::Edges edges);

    QPointer<QWidget> m_popupParent;
    QPointer<QWidget> m_anchor;
    bool m_resizable = true;

    Qt::Edges m_resizeEdges;
    QPoint m_pressGlobal;
    QRect m_startGeometry;
    Qt::Edges m_cursorEdges;
};
