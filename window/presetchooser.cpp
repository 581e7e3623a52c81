/*
 * Builds the preset chooser popup: two single-column trees side by side, formats on the left
 * filled once from formatTable, presets on the right refilled from presetTable each time the
 * format selection changes. Each preset node holds its presetTable row in PresetRowRole. A
 * selection change, a click or Enter on a preset node leads to choose, which copies the row into
 * the edited preset, emits presetChanged and queues hiding. Each show reapplies the colours for
 * the current light or dark palette and selects the current preset's format. PresetItemDelegate
 * paints preset rows; FormatItemDelegate only rewrites the characters of a format name so that it
 * wraps between words and not inside its parentheses.
 */
#include "window/presetchooser.h"

#include "resources/iconcollection.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

namespace {

QIcon themedIcon(const char *themeName, const char *fileName)
{
    // The icon from the program's resources, used as the theme's fallback, or alone when no theme
    // name is given.
    const QIcon own(QStringLiteral(":/icons/") + QLatin1String(fileName));
    return themeName ? QIcon::fromTheme(QLatin1String(themeName), own) : own;
}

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
    // Hover on the viewport makes the view set State_MouseOver, which the hover colours and
    // PresetItemDelegate rely on.
    tree->viewport()->setAttribute(Qt::WA_Hover);
}

// Wraps a long format name between its words only, and never inside its
// parenthesised note: "Original audio" / "(no re-encoding)".
class FormatItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // depth counts open parentheses, and a stray ')' cannot push it below zero. Hyphens become
        // non-breaking everywhere, spaces only inside parentheses. Example: "Original audio (no
        // re-encoding)" can then break only at the space before "(". Only the option's copy of the
        // text changes, not the item's data.
        int depth = 0;
        for (QChar &c : option->text) {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                depth = qMax(0, depth - 1);
            else if (c == QLatin1Char('-'))
                c = QChar(0x2011); // non-breaking hyphen
            else if (depth > 0 && c == QLatin1Char(' '))
                c = QChar(0x00a0); // no-break space
        }
    }
};

} // namespace

QIcon formatIcon(int index)
{
    // index is the formatTable row, as createLists passes it; any other number gives an empty
    // icon.
    switch (index) {
    case 0: return themedIcon("audio-x-mpeg", "format-mp3.svg");
    case 1: return themedIcon("audio-x-wav", "format-wav.svg");
    // Themes draw these as one generic audio file, if at all: our own
    // pictures keep the formats apart.
    case 2: return themedIcon(nullptr, "format-aac.svg");
    case 3: return themedIcon(nullptr, "format-flac.svg");
    case 4: return themedIcon(nullptr, "format-opus.svg");
    case 5: return themedIcon(nullptr, "format-ogg.svg");
    case 6: return themedIcon(nullptr, "format-original.svg");
    default: return {};
    }
}

QIcon presetIcon(int index)
{
    // index is a preset's imageIndex; numbers outside 0..5 give an empty icon.
    switch (index) {
    case 0: return themedIcon("audio-speakers", "preset-hifi.svg");
    case 1: return themedIcon("media-optical-audio", "preset-cd.svg");
    case 2: return themedIcon("multimedia-player", "preset-portable.svg");
    case 3: return themedIcon(nullptr, "preset-radio.svg"); // no common theme name
    case 4: return themedIcon("audio-input-microphone", "preset-speech.svg");
    case 5: return themedIcon(nullptr, "format-original.svg");
    default: return {};
    }
}

// ---------------------------------------------------------------------------

void PresetItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    // Selected and hovered rows share one fill.
    const bool hot = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // Falls back to 32x32, the size setupTree gives, when the option's widget is not an item view.
    const QSize iconSize = view ? view->iconSize() : QSize(32, 32);

    // The light look the popup was drawn with, or a dark one as readable.
    const bool dark = QsIcons::isDarkPalette(QGuiApplication::palette());
    painter->save();
    // The clip keeps fill, icon and text inside the row.
    painter->setClipRect(r);
    if (dark)
        painter->fillRect(r, hot ? QColor(44, 84, 128) : option.palette.color(QPalette::Base));
    else
        painter->fillRect(r, hot ? highlightColor() : QColor(Qt::white));

    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    icon.paint(painter, QRect(r.topLeft() + QPoint(11, 4), iconSize));

    // Text begins after the 11-pixel margin, the icon and 13 more pixels: with a 32-pixel icon it
    // starts 56 pixels from the row's left, 4 from its top, and runs to the row's right and
    // bottom.
    QRect text(r.left() + 11 + 8 + iconSize.width() + 5, r.top() + 4, 0, 0);
    text.setRight(r.right());
    text.setBottom(r.bottom());

    painter->setFont(option.font);
    painter->setPen(dark ? QColor(232, 232, 232) : QColor(Qt::black));
    const QString caption = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(caption, Qt::ElideRight, text.width()));

    const QVariant row = index.data(PresetChooser::PresetRowRole);
    // Only nodes whose role holds a valid presetTable row get the description, drawn 17 pixels
    // below the caption.
    if (row.isValid() && row.toInt() >= 0 && row.toInt() < presetTable.size()) {
        text.setTop(text.top() + 17);
        QFont small = option.font;
        small.setPointSizeF(7);
        painter->setFont(small);
        painter->setPen(dark ? QColor(168, 173, 180) : QColor(128, 128, 128));
        const QString description = describePreset(presetTable.at(row.toInt()));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          QFontMetrics(small).elidedText(description, Qt::ElideRight, text.width()));
    }
    painter->restore();
}

QSize PresetItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows keep the base width but are always ItemHeight tall, which leaves room for caption and
    // description.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight);
}

// ---------------------------------------------------------------------------

PresetChooser::PresetChooser(Preset &preset, QWidget *parent)
    : PopupFrame(parent)
    , m_preset(preset)
{
    // Runs before createLists below reads formatTable.
    buildTables();
    setObjectName(QStringLiteral("presetChooser"));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    resize(484, 242);

    formatTree = new QTreeWidget(this);
    formatTree->setObjectName(QStringLiteral("formatTree"));
    formatTree->setAccessibleName(tr("Output formats"));
    setupTree(formatTree);
    // The format list keeps this width; the preset list takes the rest through its stretch factor
    // in the layout.
    formatTree->setFixedWidth(217);
    // "Original audio (no re-encoding)" takes two lines beside its icon.
    formatTree->setWordWrap(true);
    formatTree->setItemDelegate(new FormatItemDelegate(formatTree));

    presetTree = new QTreeWidget(this);
    presetTree->setObjectName(QStringLiteral("presetTree"));
    presetTree->setAccessibleName(tr("Presets"));
    presetTree->setAccessibleDescription(tr("Presets of the chosen format; Enter takes one"));
    setupTree(presetTree);
    // Needs both trees in place, since it styles formatTree and sets presetTree's palette.
    applyColors();
    presetTree->setItemDelegate(new PresetItemDelegate(presetTree));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(formatTree);
    layout->addWidget(presetTree, 1);

    connect(formatTree, &QTreeWidget::itemSelectionChanged, this, &PresetChooser::showFormatPresets);
    connect(presetTree, &QTreeWidget::itemSelectionChanged, this, &PresetChooser::presetSelectionChanged);
    connect(presetTree, &QTreeWidget::itemClicked, this, &PresetChooser::presetClicked);
    connect(presetTree, &QTreeWidget::itemActivated, this, &PresetChooser::presetActivated);

    // No format is selected yet, so the preset list stays empty until selectCurrentPreset selects
    // one on show.
    createLists();
    formatTree->setFocus();
}

void PresetChooser::createLists()
{
    formatTree->clear();
    for (qsizetype i = 0; i < formatTable.size(); ++i) {
        auto *item = new QTreeWidgetItem(formatTree, QStringList{shownName(formatTable.at(i).longName)});
        // Rows are added in formatTable order, so row i gets formatIcon(i).
        item->setIcon(0, formatIcon(int(i)));
    }
}

void PresetChooser::applyColors()
{
    // formatTree is styled by a style sheet; presetTree is painted by its delegate and only needs
    // its Base colour.
    const bool dark = QsIcons::isDarkPalette(QGuiApplication::palette());
    // A light grey list (dark: a shade off the ground) with a flat line on
    // its right edge only.
    formatTree->setStyleSheet(
        dark ? QStringLiteral("QTreeView { background: rgb(40,43,48); color: rgb(232,232,232); border: none;"
                              " border-right: 1px solid rgb(74,78,84); outline: 0; }"
                              "QTreeView::item:hover { background: rgb(52,64,80); }"
                              "QTreeView::item:selected { background: rgb(44,84,128); color: white; }")
             : QStringLiteral("QTreeView { background: rgb(249,249,249); color: black; border: none;"
                              " border-right: 1px solid rgb(218,218,218); outline: 0; }"
                              "QTreeView::item:hover { background: rgb(229,243,255); }"
                              "QTreeView::item:selected { background: rgb(183,222,255); color: black; }"));
    QPalette pal = presetTree->palette();
    // Light: white, the same as the delegate's fill for a row that is not hot.
    pal.setColor(QPalette::Base, dark ? QGuiApplication::palette().color(QPalette::Base) : QColor(Qt::white));
    presetTree->setPalette(pal);
}

void PresetChooser::showEvent(QShowEvent *event)
{
    // The desktop may have turned dark or light since the last opening.
    applyColors();
    // Runs before the base showEvent, which then installs the edge filters on the trees.
    selectCurrentPreset();
    PopupFrame::showEvent(event);
}

void PresetChooser::selectCurrentPreset()
{
    // Open on the current preset's format. When it is already selected the
    // preset list stays as it was, with its selection.
    QTreeWidgetItem *item = formatTree->topLevelItem(findFormat(m_preset.formatId));
    if (item && !item->isSelected())
        formatTree->setCurrentItem(item);
}

void PresetChooser::showFormatPresets()
{
    const QList<QTreeWidgetItem *> selected = formatTree->selectedItems();
    // The selection may be empty, for example after the tree has been cleared.
    if (selected.isEmpty())
        return;
    const int position = formatTree->indexOfTopLevelItem(selected.first());
    if (position < 0 || position >= formatTable.size())
        return;
    const qint32 id = formatTable.at(position).id;

    // Refilling must not count as a choice.
    m_filling = true;
    presetTree->clear();
    for (qsizetype i = 0; i < presetTable.size(); ++i) {
        const Preset &row = presetTable.at(i);
        if (row.formatId != id)
            continue;
        auto *node = new QTreeWidgetItem(presetTree, QStringList{shownName(row.caption)});
        // The table row is kept so choose can copy the full preset later.
        node->setData(0, PresetRowRole, int(i));
        node->setIcon(0, presetIcon(row.imageIndex));
    }
    m_filling = false;
}

void PresetChooser::presetSelectionChanged()
{
    if (m_filling)
        return;
    const QList<QTreeWidgetItem *> selected = presetTree->selectedItems();
    if (selected.isEmpty())
        return;
    // A selection made by the user counts as a choice at once.
    choose(selected.first()->data(0, PresetRowRole).toInt());
}

void PresetChooser::presetClicked(QTreeWidgetItem *item)
{
    // A click on the node that is still selected from an earlier opening
    // raises no selection change. When the current preset has been edited
    // since, that click still means "this preset".
    if (!item || !item->isSelected())
        return;
    const int row = item->data(0, PresetRowRole).toInt();
    // When the current preset still equals this row, the click changes nothing and the popup stays
    // open.
    if (row >= 0 && row < presetTable.size() && !(presetTable.at(row) == m_preset))
        choose(row);
}

void PresetChooser::presetActivated(QTreeWidgetItem *item)
{
    // Enter on the keyboard's current node chooses it even when it has
    // focus without being selected yet.
    if (!item)
        return;
    if (!item->isSelected())
        presetTree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    else
        presetClicked(item);
}

void PresetChooser::choose(int presetRow)
{
    // Guards against rows outside presetTable, such as a node with no row stored.
    if (presetRow < 0 || presetRow >= presetTable.size())
        return;
    // Writes through the reference into the preset the chooser edits.
    m_preset = presetTable.at(presetRow);
    emit presetChanged(m_preset);
    // Queued, because choose runs inside a tree's signal handler.
    postCloseUp();
}
