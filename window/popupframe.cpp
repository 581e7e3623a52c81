/*
 * A borderless Qt::Popup window that opens upwards from a screen point, hides when the application
 * stops being active, and can be resized by dragging a band along its edges. On each show the
 * window installs itself as event filter on itself and on every child widget it has at that
 * moment, so mouse events over the controls also reach handleMouse. hitTest turns a screen
 * position into the edges under it. handleMouse keeps a drag's edges, press point and start
 * geometry in members from press through move to release. A hide that is not spontaneous calls
 * closeUp, which emits closedUp.
 */
#include "window/popupframe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

PopupFrame::PopupFrame(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // A popup window: no taskbar entry, stays above its owner, and Qt closes
    // it on a click outside while the main window keeps its active frame.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Move events then arrive with no button held, which the hover cursor over the sizing band
    // needs.
    setMouseTracking(true);
    setContentsMargins(1, 1, 1, 1); // room for the one-pixel border

    // Switching to another application closes the drop-down as well.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only a visible window is hidden; the hide() goes through hideEvent and so also emits
        // closedUp.
        if (state != Qt::ApplicationActive && isVisible())
            hide();
    });
}

void PopupFrame::setResizable(bool value)
{
    m_resizable = value;
    // Drops the sizing cursor at once instead of waiting for the next mouse move.
    if (!value)
        updateCursor({});
}

void PopupFrame::showDropDown(QWidget *ownerForm, const QPoint &popupPosition)
{
    // Always a top-level window of its own, owned by the given form.
    if (ownerForm && parentWidget() != ownerForm)
        setParent(ownerForm, windowFlags());
    m_popupParent = ownerForm;

    // The bottom-left corner sits at the given point: the window opens
    // upwards with whatever height it has now.
    move(popupPosition.x(), popupPosition.y() - height());
    show();
    raise();
}

void PopupFrame::dropDownAbove(QWidget *anchor)
{
    if (isDroppedDown() || !anchor)
        return;
    m_anchor = anchor;
    // Only the width follows the anchor; the height stays as the user last sized it.
    resize(anchor->width(), height());
    // The anchor's top-left corner in screen coordinates becomes the popup's bottom-left corner,
    // so the popup sits right above it.
    showDropDown(anchor->window(), anchor->mapToGlobal(QPoint(0, 0)));
}

Qt::Edges PopupFrame::hitTest(const QPoint &globalPos) const
{
    const QRect g = geometry();
    if (!m_resizable || !isVisible() || !g.contains(globalPos))
        return {};
    // Distances from the position to each edge. Corners are tested first so a point near two edges
    // gets both. Example: geometry at 100,100 sized 484x242 and a point at 102,340 give dl 2 and
    // db 0, so Bottom|Left.
    const int dl = globalPos.x() - g.x();
    const int dr = g.x() + g.width() - globalPos.x();
    const int dt = globalPos.y() - g.y();
    const int db = g.y() + g.height() - globalPos.y();
    const int cx = FrameSize;
    const int cy = FrameSize;
    if (dt < cy && dl < cx)
        return Qt::TopEdge | Qt::LeftEdge;
    if (dt < cy && dr < cx)
        return Qt::TopEdge | Qt::RightEdge;
    if (db < cy && dl < cx)
        return Qt::BottomEdge | Qt::LeftEdge;
    if (db < cy && dr < cx)
        return Qt::BottomEdge | Qt::RightEdge;
    if (dt < cy)
        return Qt::TopEdge;
    if (dl < cx)
        return Qt::LeftEdge;
    if (db < cy)
        return Qt::BottomEdge;
    if (dr < cx)
        return Qt::RightEdge;
    return {};
}

void PopupFrame::closeUp()
{
    emit closedUp();
}

void PopupFrame::postCloseUp()
{
    // Queued, so the hide runs after the handler that asked for it has returned, not in the middle
    // of a tree's signal.
    QMetaObject::invokeMethod(
        this, [this] { hide(); }, Qt::QueuedConnection);
}

void PopupFrame::showEvent(QShowEvent *event)
{
    // Runs on every show, so child widgets added after construction are watched as well.
    watchChildren();
    QWidget::showEvent(event);
}

void PopupFrame::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A drag cut short by hiding must not carry over to the next showing.
    m_resizeEdges = {};
    updateCursor({});
    // Only a hide made by the program reports closedUp; a spontaneous one, coming from the window
    // system, does not.
    if (!event->spontaneous())
        closeUp();
}

void PopupFrame::mousePressEvent(QMouseEvent *event)
{
    // A press outside closes the popup and is then replayed to the widget
    // under the mouse. On the anchor that would reopen the drop-down at
    // once, so a click there only closes it.
    if (!rect().contains(event->position().toPoint())) {
        const QPoint global = event->globalPosition().toPoint();
        const bool onAnchor = m_anchor && m_anchor->isVisible()
                              && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(global);
        setAttribute(Qt::WA_NoMouseReplay, onAnchor);
    }
    QWidget::mousePressEvent(event);
}

void PopupFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QColor(130, 135, 144));
    // The rect is shrunk by one pixel because drawRect with a one-pixel pen reaches one pixel past
    // the right and bottom of the rect it is given.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PopupFrame::watchChildren()
{
    // The controls cover the window, so the sizing band along the edges is
    // watched on them too.
    installEventFilter(this);
    const auto children = findChildren<QWidget *>();
    for (QWidget *w : children) {
        w->installEventFilter(this);
        w->setMouseTracking(true);
    }
}

bool PopupFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only events of this window and its descendants are handled, so filters on other objects stay
    // untouched.
    if (auto *w = qobject_cast<QWidget *>(watched); w && (w == this || isAncestorOf(w))) {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
            // A true result swallows the event, so a press in the sizing band starts a drag
            // instead of reaching the control below.
            if (handleMouse(w, event))
                return true;
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool PopupFrame::handleMouse(QWidget *, QEvent *event)
{
    if (event->type() == QEvent::Leave) {
        // During a drag the sizing cursor stays even when the mouse leaves the widget.
        if (!m_resizeEdges)
            updateCursor({});
        return false;
    }
    auto *me = static_cast<QMouseEvent *>(event);
    const QPoint global = me->globalPosition().toPoint();

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Only the left button starts a resize; other buttons go on to the control.
        if (me->button() != Qt::LeftButton)
            return false;
        const Qt::Edges edges = hitTest(global);
        if (!edges)
            return false;
        m_resizeEdges = edges;
        m_pressGlobal = global;
        m_startGeometry = geometry();
        updateCursor(edges);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_resizeEdges) {
            // With a button held, for example while dragging inside a child control, the hover
            // cursor is left alone.
            if (me->buttons() == Qt::NoButton)
                updateCursor(hitTest(global));
            return false;
        }
        // The offset from the press point is applied to the start geometry each time, rather than
        // step by step, so the clamps below never pile up.
        const QPoint d = global - m_pressGlobal;
        // Example of the clamp: with the left edge at 100, the right at 583 and a least width of
        // 80, a drag of +450 moves the left edge to min(550, 504) = 504, leaving 80 pixels.
        const QSize least = minimumSize().expandedTo(QSize(80, 60));
        QRect g = m_startGeometry;
        if (m_resizeEdges & Qt::LeftEdge)
            g.setLeft(qMin(g.left() + d.x(), g.right() + 1 - least.width()));
        if (m_resizeEdges & Qt::RightEdge)
            g.setRight(qMax(g.right() + d.x(), g.left() + least.width() - 1));
        if (m_resizeEdges & Qt::TopEdge)
            g.setTop(qMin(g.top() + d.y(), g.bottom() + 1 - least.height()));
        if (m_resizeEdges & Qt::BottomEdge)
            g.setBottom(qMax(g.bottom() + d.y(), g.top() + least.height() - 1));
        setGeometry(g);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!m_resizeEdges || me->button() != Qt::LeftButton)
            return false;
        m_resizeEdges = {};
        // The cursor is worked out again for where the mouse now stands, which may be off the
        // band.
        updateCursor(hitTest(global));
        return true;
    default: return false;
    }
}

void PopupFrame::updateCursor(Qt::Edges edges)
{
    // The last cursor's edges are kept so an unchanged hover does not call setCursor again.
    if (edges == m_cursorEdges)
        return;
    m_cursorEdges = edges;
    if (!edges) {
        unsetCursor();
    } else if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge)) {
        setCursor(Qt::SizeFDiagCursor);
    } else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge)) {
        setCursor(Qt::SizeBDiagCursor);
    } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        setCursor(Qt::SizeHorCursor);
    } else {
        setCursor(Qt::SizeVerCursor);
    }
}
