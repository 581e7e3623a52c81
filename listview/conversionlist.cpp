#include "listview/conversionlist.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "listview/rowdelegate.h"
#include "listview/rowicons.h"
#include "listview/thumbnailcache.h"
#include "resources/iconcollection.h"

#include <QGuiApplication>

ConversionList::ConversionList(QWidget *parent)
    : QTreeView(parent)
    , m_model(new ConversionListModel(this))
    , m_delegate(new RowDelegate(this))
    , m_audioMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("conversionList"));
    setModel(m_model);
    setItemDelegate(m_delegate);

    // A flat list: no indentation, no branch decorations, one fixed row height.
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setToolTip(tr("Conversion List"));
    setAccessibleName(tr("Conversion List"));
    setAccessibleDescription(tr("Videos to convert; Space plays, Enter shows the properties, "
                                "F4 chooses the audio track, Delete removes"));
    m_audioMenu->setObjectName(QStringLiteral("audioMenu"));

    QFont f = font();
    f.setFamilies({QStringLiteral("Tahoma"), f.family()});
    f.setPointSize(8);
    setFont(f);

    // "Video" takes what "Progress" (90) and "Actions" (40) leave.
    QHeaderView *h = header();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(16);
    h->resizeSection(ConversionListModel::ColVideo, 461);
    h->resizeSection(ConversionListModel::ColProgress, 90);
    h->resizeSection(ConversionListModel::ColActions, 40);
    h->setSectionResizeMode(ConversionListModel::ColVideo, QHeaderView::Stretch);
    h->setSectionResizeMode(ConversionListModel::ColProgress, QHeaderView::Fixed);
    h->setSectionResizeMode(ConversionListModel::ColActions, QHeaderView::Fixed);
    h->setSectionsMovable(true);
    h->setFixedHeight(23);
    h->hide();

    applyColors();
    fitThumbnailCache();
    // An emptied list lets its decoded pictures go at once.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_delegate->thumbnailCache().clear(); });

    // Keep a row selected: after rows go away, the nearest one takes over.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int) {
        if (m_model->count() == 0 || selectionModel()->hasSelection())
            return;
        const int r = std::min(first, m_model->count() - 1);
        selectionModel()->select(m_model->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selectionModel()->setCurrentIndex(m_model->index(r, 0), QItemSelectionModel::NoUpdate);
    });
}

ConversionList::~ConversionList() = default;

ThumbnailCache *ConversionList::thumbnailCache() const
{
    return &m_delegate->thumbnailCache();
}

void ConversionList::fitThumbnailCache()
{
    // Two screens' worth, so that scrolling back and forth decodes nothing
    // again; never below the default.
    const int visible = viewport()->height() / qMax(1, m_nodeHeight) + 2;
    m_delegate->thumbnailCache().setCapacity(qMax(int(ThumbnailCache::DefaultCapacity), 2 * visible));
}

void ConversionList::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    fitThumbnailCache();
}

void ConversionList::setAudioPopupMenu(QMenu *menu)
{
    if (menu)
        m_audioMenu = menu;
}

void ConversionList::applyColors()
{
    // The list's own light blue-white look, or its dark counterpart when
    // the application shows the dark scheme.
    const bool dark = QsIcons::isDarkPalette(QGuiApplication::palette());
    QPalette pal = QGuiApplication::palette();
    const QColor background = dark ? QColor(32, 35, 40) : QColor(245, 250, 252);
    const QColor focused = dark ? QColor(38, 70, 105) : QColor(183, 222, 255);
    const QColor unfocused = dark ? QColor(58, 64, 73) : QColor(210, 220, 230);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::AlternateBase, background);
    pal.setColor(QPalette::Active, QPalette::Highlight, focused);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, unfocused);
    // Row texts keep their own colours on a selected row.
    pal.setColor(QPalette::Active, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::WindowText));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Inactive, QPalette::WindowText));
    // While a batch runs the list is disabled, yet its rows are what the user
    // watches: they keep their colours, a selected row the unfocused ones.
    pal.setColor(QPalette::Disabled, QPalette::Highlight, unfocused);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, pal.color(QPalette::Active, QPalette::WindowText));
    pal.setColor(QPalette::Disabled, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::WindowText));
    setPalette(pal);
}

void ConversionList::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        applyColors();
    // A disabled list gets no more pointer moves: take the hover frame away.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        clearHoverFrame();
}

bool ConversionList::event(QEvent *event)
{
    const bool done = QTreeView::event(event);
    // The desktop (or the user) switched between light and dark.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return done;
}

void ConversionList::setNodeHeight(int h)
{
    if (h == m_nodeHeight || h <= 0)
        return;
    m_nodeHeight = h;
    fitThumbnailCache();
    // The delegate's size hint changed: make the view lay its rows out again.
    doItemsLayout();
}

QRect ConversionList::areaRect(const QModelIndex &node, RowArea lo, bool ispaint, const QRect &r) const
{
    if (!node.isValid())
        return r;
    RowGeometry g;
    g.rowHeight = m_nodeHeight;
    g.icon16 = RowIcons::iconSize();
    g.icon32 = RowIcons::overlaySize();
    g.videoCell = visualRect(node.siblingAtColumn(ConversionListModel::ColVideo));
    g.actionsCell = visualRect(node.siblingAtColumn(ConversionListModel::ColActions));
    if (ispaint) {
        g.videoCell = rowRelative(g.videoCell);
        g.actionsCell = rowRelative(g.actionsCell);
    }
    return layoutRect(g, lo, r);
}

QList<int> ConversionList::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    const QModelIndexList sel = selectionModel()->selectedRows(ConversionListModel::ColVideo);
    rows.reserve(sel.size());
    for (const QModelIndex &i : sel)
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ConversionList::firstSelectedRow() const
{
    const QList<int> rows = selectedRowNumbers();
    return rows.isEmpty() ? -1 : rows.first();
}

QRect ConversionList::audioHitRect(const QModelIndex &node) const
{
    return areaRect(node, AreaAudio, false).adjusted(-3, -3, 3, 3);
}

void ConversionList::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!indexAt(pos).isValid()) {
        // A press beside the rows keeps the selection as it is.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTreeView::mousePressEvent(event);
    // QTreeView hands a double-click on another row than the one first
    // pressed (the row below a deleted one slides under the pointer) back
    // here: that is the second click of a double-click, not a new press on
    // the delete icon or the selector.
    if (event->type() == QEvent::MouseButtonDblClick)
        return;
    handleMousePress(pos, event->modifiers());
}

void ConversionList::handleMousePress(const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    const QPersistentModelIndex node = indexAt(pos).siblingAtColumn(ConversionListModel::ColVideo);
    const MediaEntry *rec = m_model->record(node);
    if (!rec)
        return;
    // The pressed row is selected; a Ctrl- or Shift-press keeps the view's
    // own multi-selection handling (Ctrl can take a row out again).
    if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        && !selectionModel()->isRowSelected(node.row(), QModelIndex()))
        selectionModel()->select(node, QItemSelectionModel::Select | QItemSelectionModel::Rows);

    if (!rec->audioTracks.isEmpty() && audioHitRect(node).contains(pos)) {
        openAudioChooser(node.row());
        return;
    }
    // The menu may have run the event loop: look the row up again.
    if (node.isValid() && areaRect(node, AreaDelete, false).contains(pos))
        m_model->removeRows(node.row(), 1);
}

bool ConversionList::openAudioChooser(int row)
{
    const QPersistentModelIndex node = m_model->index(row, ConversionListModel::ColVideo);
    const MediaEntry *rec = m_model->record(node);
    if (!rec || rec->audioTracks.isEmpty())
        return false;
    const QRect a = audioHitRect(node);
    m_audioMenu->clear();
    QAction *chosen = nullptr;
    for (int i = 0; i < rec->audioTracks.size(); ++i) {
        QAction *item = m_audioMenu->addAction(rec->audioTracks.at(i));
        item->setData(i);
        // The chosen track is marked, so a screen reader says which one it is.
        item->setCheckable(true);
        item->setChecked(i == rec->audioIndex);
        if (i == rec->audioIndex)
            chosen = item;
        connect(item, &QAction::triggered, this, [this, item] { audioMenuTriggered(item); });
    }
    // The keyboard starts on the chosen track once the menu is up (a menu
    // opening forgets an earlier active entry).
    QMetaObject::invokeMethod(
        m_audioMenu,
        [menu = m_audioMenu, chosen] {
            if (menu->isVisible() && menu->actions().contains(chosen))
                menu->setActiveAction(chosen);
        },
        Qt::QueuedConnection);
    const QPoint at = viewport()->mapToGlobal(QPoint(a.left(), a.top() + a.height()));
    m_audioMenuRow = node;
    m_audioMenu->exec(at);
    return true;
}

void ConversionList::keyPressEvent(QKeyEvent *event)
{
    // The row commands a mouse reaches on the row itself, by key: Space
    // plays, Enter shows the properties, Alt+Down or F4 opens the track
    // chooser (as in a combo box).
    const QModelIndex current = currentIndex();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (current.isValid() && mods == Qt::NoModifier) {
        if (key == Qt::Key_Space) {
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            emit playRequested();
            event->accept();
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit propertiesRequested();
            event->accept();
            return;
        }
    }
    if (current.isValid()
        && ((key == Qt::Key_F4 && mods == Qt::NoModifier) || (key == Qt::Key_Down && mods == Qt::AltModifier))) {
        openAudioChooser(current.row());
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ConversionList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    if (!QAccessible::isActive() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // Only what a listener wants to hear: a new status, another track. The
    // progress ticks would drown everything else.
    const bool status = roles.isEmpty() || roles.contains(ConversionListModel::StatusRole);
    const bool track = roles.isEmpty() || roles.contains(ConversionListModel::AudioIndexRole);
    if (!status && !track)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        announceRowChange(row, status);
}

void ConversionList::announceRowChange(int row, bool status)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
    if (!table)
        return;
    auto send = [&](int column, QAccessible::Event type) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        const int child = cell ? iface->indexOfChild(cell) : -1;
        if (child < 0)
            return;
        QAccessibleEvent event(this, type);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    };
    // The status cell is named by the status; the row's description tells
    // the status and the chosen track.
    if (status)
        send(ConversionListModel::ColProgress, QAccessible::NameChanged);
    send(ConversionListModel::ColVideo, QAccessible::DescriptionChanged);
}

void ConversionList::audioMenuTriggered(QAction *item)
{
    if (!m_audioMenuRow.isValid())
        return;
    m_model->setAudioIndex(m_audioMenuRow.row(), item->data().toInt());
}

void ConversionList::mouseMoveEvent(QMouseEvent *event)
{
    QTreeView::mouseMoveEvent(event);
    handleMouseMove(event->position().toPoint());
}

void ConversionList::handleMouseMove(const QPoint &pos)
{
    const QModelIndex node = indexAt(pos).siblingAtColumn(ConversionListModel::ColVideo);
    const MediaEntry *rec = m_model->record(node);
    const bool inside = rec && !rec->audioTracks.isEmpty() && audioHitRect(node).contains(pos);
    if (!inside) {
        clearHoverFrame();
        return;
    }
    if (m_hoverNode != node)
        clearHoverFrame();
    m_hoverNode = node;
    m_model->setAudioActiveFrame(node.row(), true);
}

void ConversionList::clearHoverFrame()
{
    if (m_hoverNode.isValid())
        m_model->setAudioActiveFrame(m_hoverNode.row(), false);
    m_hoverNode = QPersistentModelIndex();
}

bool ConversionList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        clearHoverFrame();
    return QTreeView::viewportEvent(event);
}

void ConversionList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    handleDoubleClick(event->position().toPoint());
}

void ConversionList::handleDoubleClick(const QPoint &pos)
{
    const int r = firstSelectedRow();
    if (r < 0)
        return;
    if (areaRect(m_model->index(r, 0), AreaImage, false).contains(pos))
        emit playRequested();
    else
        emit propertiesRequested();
}

void ConversionList::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    // Horizontal grid line under every row.
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // The keyboard's place: a frame around the whole current row while the
    // list has the focus (the cells themselves draw none).
    if (hasFocus() && index.row() == currentIndex().row()) {
        QPen pen(palette().color(QPalette::Active, QPalette::Text));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}
