/*
 * A drop-down preset chooser with a format list on the left and, on the right, the built-in
 * presets of the selected format. A custom delegate draws each preset with its icon, its caption
 * and a grey description line. Selecting a format refills the preset list. Selecting, clicking or
 * activating a preset copies its table row into the referenced preset, emits OnPresetChanged and
 * calls PostCloseUp. Each preset node stores its index into PresetTable under PresetRowRole, and
 * both the handlers and the delegate read that index to find the row. Each show reselects the
 * current preset's format.
 */
#include "presets/presetformunit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

namespace {

// A null theme name means the bundled icon under :/icons/ is used directly; otherwise the bundled
// icon is only the fallback when the theme lacks that name.
QIcon themedIcon(const char *themeName, const char *fileName)
{
    const QIcon own(QStringLiteral(":/icons/") + QLatin1String(fileName));
    return themeName ? QIcon::fromTheme(QLatin1String(themeName), own) : own;
}

// Shared by both lists: a headerless single column of 32-pixel icons, whole-row single selection
// and no editing. Mouse tracking plus WA_Hover on the viewport make State_MouseOver reach the
// style sheet and the delegate.
void setupTree(QTreeWidget *tree)
{
    QFont f = tree->font();
    f.setPixelSize(13);
    tree->setFont(f);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setIndentation(35);
    tree->setUniformRowHeights(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setIconSize(QSize(32, 32));
    tree->setFrameShape(QFrame::NoFrame);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setMouseTracking(true); // hot tracking
    tree->viewport()->setAttribute(Qt::WA_Hover);
}

} // namespace

// `index` is the position in FormatTable that FormCreate passes in; only 0 and 1 have icons, any
// other index gets an empty one.
QIcon FormatIcon(int index)
{
    switch (index) {
    case 0:
        return themedIcon("audio-x-mpeg", "format-mp3.svg");
    case 1:
        return themedIcon("audio-x-wav", "format-wav.svg");
    default:
        return {};
    }
}

// Takes a preset's imageindex; values outside 0 to 4 give an empty icon.
QIcon PresetIcon(int index)
{
    switch (index) {
    case 0:
        return themedIcon("audio-speakers", "preset-hifi.svg");
    case 1:
        return themedIcon("media-optical-audio", "preset-cd.svg");
    case 2:
        return themedIcon("multimedia-player", "preset-portable.svg");
    case 3:
        return themedIcon(nullptr, "preset-radio.svg"); // no common theme name
    case 4:
        return themedIcon("audio-input-microphone", "preset-speech.svg");
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------

void TPresetItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QRect r = option.rect;
    // Selected and hovered rows share one highlight colour; all other rows are white.
    const bool hot = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const QSize iconSize = view ? view->iconSize() : QSize(32, 32);

    painter->save();
    // The clip keeps the second text line inside this row even when ItemHeight is shorter than the
    // two lines.
    painter->setClipRect(r);
    painter->fillRect(r, hot ? HighlightColor() : QColor(Qt::white));

    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    icon.paint(painter, QRect(r.topLeft() + QPoint(11, 4), iconSize));

    // The text starts past the icon and its margins: with 32-pixel icons, 11 + 8 + 32 + 5 = 56
    // pixels from the row's left edge, and 4 pixels from its top.
    QRect text(r.left() + 11 + 8 + iconSize.width() + 5, r.top() + 4, 0, 0);
    text.setRight(r.right());
    text.setBottom(r.bottom());

    painter->setFont(option.font);
    painter->setPen(QColor(Qt::black));
    const QString caption = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(caption, Qt::ElideRight, text.width()));

    const QVariant row = index.data(TPresetForm::PresetRowRole);
    if (row.isValid() && row.toInt() >= 0 && row.toInt() < PresetTable.size()) {
        text.setTop(text.top() + 17);
        QFont small = option.font;
        small.setPointSizeF(7);
        painter->setFont(small);
        painter->setPen(QColor(128, 128, 128));
        const QString description = DescribePreset(PresetTable.at(row.toInt()));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QFontMetrics(small).elidedText(description, Qt::ElideRight,
                                                         text.width()));
    }
    painter->restore();
}

QSize TPresetItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    // Every row gets the fixed ItemHeight, whatever the base delegate would suggest; only the
    // width comes from the base delegate.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight);
}

// ---------------------------------------------------------------------------

TPresetForm::TPresetForm(TPreset &preset, QWidget *parent)
    : TDropDownForm(parent), FPreset(preset)
{
    BuildTables();
    setObjectName(QStringLiteral("PresetForm"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    resize(484, 242);

    FormatTreeView = new QTreeWidget(this);
    FormatTreeView->setObjectName(QStringLiteral("FormatTreeView"));
    setupTree(FormatTreeView);
    FormatTreeView->setFixedWidth(217);
    // Light grey list with a flat line on its right edge only.
    FormatTreeView->setStyleSheet(QStringLiteral(
        "QTreeView { background: rgb(249,249,249); border: none;"
        " border-right: 1px solid rgb(218,218,218); outline: 0; }"
        "QTreeView::item:hover { background: rgb(229,243,255); }"
        "QTreeView::item:selected { background: rgb(183,222,255); color: black; }"));

    PresetTreeView = new QTreeWidget(this);
    PresetTreeView->setObjectName(QStringLiteral("PresetTreeView"));
    setupTree(PresetTreeView);
    QPalette pal = PresetTreeView->palette();
    pal.setColor(QPalette::Base, Qt::white);
    PresetTreeView->setPalette(pal);
    // The tree is the delegate's parent, so the delegate lives as long as the list.
    PresetTreeView->setItemDelegate(new TPresetItemDelegate(PresetTreeView));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FormatTreeView);
    // The format list keeps its fixed 217 pixels; the stretch factor gives all remaining width to
    // the presets.
    layout->addWidget(PresetTreeView, 1);

    connect(FormatTreeView, &QTreeWidget::itemSelectionChanged, this,
            &TPresetForm::FormatTreeViewChange);
    connect(PresetTreeView, &QTreeWidget::itemSelectionChanged, this,
            &TPresetForm::PresetTreeViewChange);
    connect(PresetTreeView, &QTreeWidget::itemClicked, this, &TPresetForm::PresetTreeViewClicked);
    connect(PresetTreeView, &QTreeWidget::itemActivated, this,
            &TPresetForm::PresetTreeViewActivated);

    // Fills the format list once; nothing is selected yet, so the preset list stays empty until
    // FormShow selects a format.
    FormCreate();
    FormatTreeView->setFocus();
}

void TPresetForm::FormCreate()
{
    FormatTreeView->clear();
    for (qsizetype i = 0; i < FormatTable.size(); ++i) {
        auto *item = new QTreeWidgetItem(FormatTreeView, QStringList{FormatTable.at(i).longname});
        item->setIcon(0, FormatIcon(int(i)));
    }
}

void TPresetForm::showEvent(QShowEvent *event)
{
    // Runs on every show, before the base class handles the event.
    FormShow();
    TDropDownForm::showEvent(event);
}

void TPresetForm::FormShow()
{
    // Open on the current preset's format. When it is already selected the
    // preset list stays as it was, with its selection.
    QTreeWidgetItem *item = FormatTreeView->topLevelItem(FindFormat(FPreset.formatID));
    if (item && !item->isSelected())
        FormatTreeView->setCurrentItem(item);
}

void TPresetForm::FormatTreeViewChange()
{
    const QList<QTreeWidgetItem *> selected = FormatTreeView->selectedItems();
    if (selected.isEmpty())
        return;
    const int position = FormatTreeView->indexOfTopLevelItem(selected.first());
    if (position < 0 || position >= FormatTable.size())
        return;
    const qint32 id = FormatTable.at(position).ID;

    // Refilling must not count as a choice.
    m_filling = true;
    PresetTreeView->clear();
    for (qsizetype i = 0; i < PresetTable.size(); ++i) {
        const TPreset &row = PresetTable.at(i);
        if (row.formatID != id)
            continue;
        auto *node = new QTreeWidgetItem(PresetTreeView, QStringList{row.caption});
        // Holds the row's index in PresetTable, not its position in this filtered list: if the
        // format's presets are table rows 5 to 9, the first node holds 5.
        node->setData(0, PresetRowRole, int(i));
        node->setIcon(0, PresetIcon(row.imageindex));
    }
    m_filling = false;
}

void TPresetForm::PresetTreeViewChange()
{
    if (m_filling)
        return;
    const QList<QTreeWidgetItem *> selected = PresetTreeView->selectedItems();
    if (selected.isEmpty())
        return;
    Choose(selected.first()->data(0, PresetRowRole).toInt());
}

void TPresetForm::PresetTreeViewClicked(QTreeWidgetItem *item)
{
    // A click on the node that is still selected from an earlier opening
    // raises no selection change. When the current preset has been edited
    // since, that click still means "this preset".
    if (!item || !item->isSelected())
        return;
    const int row = item->data(0, PresetRowRole).toInt();
    // A preset that still equals the clicked row is not chosen again, so such a click does nothing
    // here.
    if (row >= 0 && row < PresetTable.size() && !(PresetTable.at(row) == FPreset))
        Choose(row);
}

void TPresetForm::PresetTreeViewActivated(QTreeWidgetItem *item)
{
    // Enter on the keyboard's current node chooses it even when it has
    // focus without being selected yet.
    if (!item)
        return;
    // Selecting the unselected node raises itemSelectionChanged, which chooses it through
    // PresetTreeViewChange; an already selected node goes the click path instead.
    if (!item->isSelected())
        PresetTreeView->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    else
        PresetTreeViewClicked(item);
}

void TPresetForm::Choose(int presetRow)
{
    if (presetRow < 0 || presetRow >= PresetTable.size())
        return;
    // The whole table row, caption and imageindex included, replaces the referenced preset before
    // the signal carries it on and PostCloseUp is called.
    FPreset = PresetTable.at(presetRow);
    emit OnPresetChanged(FPreset);
    PostCloseUp();
}
