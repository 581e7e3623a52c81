#include "list/conversionlist.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "list/rowdelegate.h"
#include "list/rowicons.h"

TConversionList::TConversionList(QWidget *parent)
    : QTreeView(parent), m_model(new TFileListModel(this)), m_delegate(new TRowDelegate(this)),
      AudioPopupMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("VST"));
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
    AudioPopupMenu->setObjectName(QStringLiteral("AudioPopupMenu"));

    QFont f = font();
    f.setFamilies({QStringLiteral("Tahoma"), f.family()});
    f.setPointSize(8);
    setFont(f);

    // "Video" takes what "Progress" (90) and "Actions" (40) leave.
    QHeaderView *h = header();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(16);
    h->resizeSection(TFileListModel::ColVideo, 461);
    h->resizeSection(TFileListModel::ColProgress, 90);
    h->resizeSection(TFileListModel::ColActions, 40);
    h->setSectionResizeMode(TFileListModel::ColVideo, QHeaderView::Stretch);
    h->setSectionResizeMode(TFileListModel::ColProgress, QHeaderView::Fixed);
    h->setSectionResizeMode(TFileListModel::ColActions, QHeaderView::Fixed);
    h->setSectionsMovable(true);
    h->setFixedHeight(23);
    h->hide();

    applyColors();

    // Keep a row selected: after rows go away, the nearest one takes over.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int) {
        if (m_model->count() == 0 || selectionModel()->hasSelection())
            return;
        const int r = std::min(first, m_model->count() - 1);
        selectionModel()->select(m_model->index(r, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selectionModel()->setCurrentIndex(m_model->index(r, 0), QItemSelectionModel::NoUpdate);
    });
}

TConversionList::~TConversionList() = default;

void TConversionList::setAudioPopupMenu(QMenu *menu)
{
    if (menu)
        AudioPopupMenu = menu;
}

void TConversionList::applyColors()
{
    QPalette pal = palette();
    const QColor background(245, 250, 252);
    const QColor focused(183, 222, 255);
    const QColor unfocused(210, 220, 230);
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

void TConversionList::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        applyColors();
    // A disabled list gets no more pointer moves: take the hover frame away.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        clearHoverFrame();
}

void TConversionList::setNodeHeight(int h)
{
    if (h == m_nodeHeight || h <= 0)
        return;
    m_nodeHeight = h;
    // The delegate's size hint changed: make the view lay its rows out again.
    doItemsLayout();
}

QRect TConversionList::getrect(const QModelIndex &node, TLayoutObject lo, bool ispaint,
                               const QRect &r) const
{
    if (!node.isValid())
        return r;
    TRowGeometry g;
    g.rowHeight = m_nodeHeight;
    g.icon16 = TRowIcons::iconSize();
    g.icon32 = TRowIcons::overlaySize();
    g.videoCell = visualRect(node.siblingAtColumn(TFileListModel::ColVideo));
    g.actionsCell = visualRect(node.siblingAtColumn(TFileListModel::ColActions));
    if (ispaint) {
        g.videoCell = RowRelative(g.videoCell);
        g.actionsCell = RowRelative(g.actionsCell);
    }
    return LayoutRect(g, lo, r);
}

QList<int> TConversionList::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    const QModelIndexList sel = selectionModel()->selectedRows(TFileListModel::ColVideo);
    rows.reserve(sel.size());
    for (const QModelIndex &i : sel)
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TConversionList::firstSelectedRow() const
{
    const QList<int> rows = selectedRowNumbers();
    return rows.isEmpty() ? -1 : rows.first();
}

QRect TConversionList::audioHitRect(const QModelIndex &node) const
{
    return getrect(node, loAudio, false).adjusted(-3, -3, 3, 3);
}

void TConversionList::mousePressEvent(QMouseEvent *event)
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
    VSTMouseDown(pos, event->modifiers());
}

void TConversionList::VSTMouseDown(const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    const QPersistentModelIndex node = indexAt(pos).siblingAtColumn(TFileListModel::ColVideo);
    const TFileInfo *rec = m_model->record(node);
    if (!rec)
        return;
    // The pressed row is selected; a Ctrl- or Shift-press keeps the view's
    // own multi-selection handling (Ctrl can take a row out again).
    if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        && !selectionModel()->isRowSelected(node.row(), QModelIndex()))
        selectionModel()->select(node, QItemSelectionModel::Select | QItemSelectionModel::Rows);

    if (!rec->audio.isEmpty()) {
        const QRect a = audioHitRect(node);
        if (a.contains(pos)) {
            AudioPopupMenu->clear();
            for (int i = 0; i < rec->audio.size(); ++i) {
                QAction *item = AudioPopupMenu->addAction(rec->audio.at(i));
                item->setData(i);
                connect(item, &QAction::triggered, this, [this, item] { PopMenuClick(item); });
            }
            const QPoint at = viewport()->mapToGlobal(QPoint(a.left(), a.top() + a.height()));
            AudioMenuNode = node;
            AudioPopupMenu->exec(at);
            return;
        }
    }
    // The menu may have run the event loop: look the row up again.
    if (node.isValid() && getrect(node, loDelete, false).contains(pos))
        m_model->removeRows(node.row(), 1);
}

void TConversionList::PopMenuClick(QAction *item)
{
    if (!AudioMenuNode.isValid())
        return;
    m_model->setAudioIndex(AudioMenuNode.row(), item->data().toInt());
}

void TConversionList::mouseMoveEvent(QMouseEvent *event)
{
    QTreeView::mouseMoveEvent(event);
    VSTMouseMove(event->position().toPoint());
}

void TConversionList::VSTMouseMove(const QPoint &pos)
{
    const QModelIndex node = indexAt(pos).siblingAtColumn(TFileListModel::ColVideo);
    const TFileInfo *rec = m_model->record(node);
    const bool inside = rec && !rec->audio.isEmpty() && audioHitRect(node).contains(pos);
    if (!inside) {
        clearHoverFrame();
        return;
    }
    if (m_hoverNode != node)
        clearHoverFrame();
    m_hoverNode = node;
    m_model->setAudioActiveFrame(node.row(), true);
}

void TConversionList::clearHoverFrame()
{
    if (m_hoverNode.isValid())
        m_model->setAudioActiveFrame(m_hoverNode.row(), false);
    m_hoverNode = QPersistentModelIndex();
}

bool TConversionList::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        clearHoverFrame();
    return QTreeView::viewportEvent(event);
}

void TConversionList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    VSTDblClick(event->position().toPoint());
}

void TConversionList::VSTDblClick(const QPoint &pos)
{
    const int r = firstSelectedRow();
    if (r < 0)
        return;
    if (getrect(m_model->index(r, 0), loImage, false).contains(pos))
        emit playRequested();
    else
        emit propertiesRequested();
}

void TConversionList::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    // Horizontal grid line under every row.
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}
