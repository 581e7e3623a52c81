/*
 * A small non-modal dialog that shows the streams of one media file as a two-column tree of
 * property captions and values. setfilename clears the tree, probes the file with a TFFGetInfo,
 * and adds one bold group per stream: the video stream first, then each audio stream, then each
 * subtitle stream, each with its own rows beneath. Every item carries its group's id in
 * GroupIdRole: video 0, audio i+1, subtitles audioCount+1+j. GridDelegate draws cell lines on the
 * rows only, and the probe is released as soon as the list is filled.
 */
#include "FileProperties.h"

#include "ffinfo.h"
#include "resources/iconcollection.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace FileProperties {

namespace {

// Pictures of the toolbar collection: video, audio and tag for the group
// headers, the arrow mark for every row.
QIcon videoIcon() { return QsIcons::AppIcon(QsIcons::tiVideo); }
QIcon audioIcon() { return QsIcons::AppIcon(QsIcons::tiAudio); }
QIcon subtitleIcon() { return QsIcons::AppIcon(QsIcons::tiTag); }
QIcon rowIcon() { return QsIcons::AppIcon(QsIcons::tiArrowMark); }

// Draws the cell grid of the property rows; group headers stay plain.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base paint runs first so the lines lie over the item. Top-level items are the group
    // headers and get no lines. Column 0 also gets a right edge, which separates the caption from
    // the value.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.parent().isValid())
            return;
        // save and restore keep the Midlight pen from leaking into later painting with the same
        // painter.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        const QRect r = option.rect;
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

// The layout is fixed at 422x405: the tree fills the top 361 pixels, a 2-pixel bevel sits at 361,
// and the Ok button spans 367 to 395.
TFileInfo::TFileInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FileInfo"));
    setWindowTitle(QStringLiteral("File Properties"));
    setModal(false);
    setFixedSize(422, 405);
    setBackgroundRole(QPalette::Button);

    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setGeometry(0, 0, 422, 361);
    LV->setColumnCount(2);
    LV->setHeaderLabels({QStringLiteral("Properties"), QStringLiteral("Values")});
    LV->setHeaderHidden(true);
    LV->setColumnWidth(0, 200);
    // The value column takes all width beyond the 200-pixel caption column.
    LV->header()->setStretchLastSection(true);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setFrameShape(QFrame::NoFrame);
    LV->setIconSize(QSize(16, 16));
    // The delegate is parented to the tree, so it is deleted along with it.
    LV->setItemDelegate(new GridDelegate(LV));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 361, 422, 2);

    GPButton1 = new QPushButton(QStringLiteral("Ok"), this);
    GPButton1->setObjectName(QStringLiteral("GPButton1"));
    GPButton1->setGeometry(324, 367, 90, 28);
    GPButton1->setDefault(true);
    connect(GPButton1, &QPushButton::clicked, this, &TFileInfo::Button1Click);
}

TFileInfo::~TFileInfo() = default;

void TFileInfo::Button1Click()
{
    close();
}

// raise and activateWindow bring the dialog to the front when it is already open behind another
// window.
void TFileInfo::present()
{
    show();
    raise();
    activateWindow();
}

// Headers are enabled but not selectable. They span both columns and start expanded.
QTreeWidgetItem *TFileInfo::addGroup(const QString &header, const QIcon &icon, int id)
{
    auto *group = new QTreeWidgetItem(LV, {header});
    group->setIcon(0, icon);
    group->setData(0, GroupIdRole, id);
    group->setFlags(Qt::ItemIsEnabled);
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    group->setExpanded(true);
    return group;
}

// Each row copies its group's id, so a selected row tells which stream it belongs to.
void TFileInfo::addRow(QTreeWidgetItem *group, const QString &caption, const QString &value)
{
    auto *row = new QTreeWidgetItem(group, {caption, value});
    row->setIcon(0, rowIcon());
    row->setData(0, GroupIdRole, group->data(0, GroupIdRole));
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void TFileInfo::setfilename(const QString &path)
{
    // This drops the previous file's groups; the tree owns and deletes them.
    LV->clear();

    // The probe lives only while the list is filled, also when a Qt call throws.
    struct Release
    {
        // The reference binds to the member inf, so the reset also leaves inf empty for later
        // calls.
        std::unique_ptr<TFFGetInfo> &probe;
        ~Release() { probe.reset(); }
    } release{inf};
    inf = std::make_unique<TFFGetInfo>();
    inf->GetInfo(path); // after a failure the list shows what was read, usually nothing

    // Integer division truncates: 128999 bit/s shows as "128 kbps".
    auto kbps = [](int32_t bitrate) { return QString::number(bitrate / 1000) + QStringLiteral(" kbps"); };

    if (inf->VideoStreamIndex() >= 0) {
        const TVideoInfo &v = inf->VideoStream();
        QTreeWidgetItem *group = addGroup(QStringLiteral("Video Stream"), videoIcon(), 0);
        addRow(group, QStringLiteral("Codec"), v.Codec);
        addRow(group, QStringLiteral("Bitrate"), kbps(v.Bitrate));
        addRow(group, QStringLiteral("Framerate"), v.FramesPerSecond);
        addRow(group, QStringLiteral("Color depth"), QString::number(v.BitsDepth) + QStringLiteral(" bits"));
        addRow(group, QStringLiteral("Width"), QString::number(v.Width));
        addRow(group, QStringLiteral("Height"), QString::number(v.Height));
        if (!v.Lang.isEmpty())
            addRow(group, QStringLiteral("Language"), v.Lang);
    }

    // The count is kept because the subtitle ids start after the audio ids.
    const int32_t audioCount = inf->AudioStreamsCount();
    for (int32_t i = 0; i < audioCount; ++i) {
        const TAudioInfo a = inf->GetAudioStream(i);
        // Headers count from 0, but ids start at 1 because 0 is the video group. With two audio
        // streams, the ids are 1 and 2, and the first subtitle group gets 3.
        QTreeWidgetItem *group = addGroup(QStringLiteral("Audio Stream %1").arg(i), audioIcon(), i + 1);
        if (!a.Lang.isEmpty())
            addRow(group, QStringLiteral("Language"), a.Lang);
        addRow(group, QStringLiteral("Codec"), a.Codec);
        addRow(group, QStringLiteral("Bitrate"), kbps(a.Bitrate));
        addRow(group, QStringLiteral("Channels"), a.ChannelLayoutName);
        addRow(group, QStringLiteral("Samplerate"), QString::number(a.SampleRate) + QStringLiteral(" Hz"));
    }

    for (int32_t j = 0; j < inf->TextStreamsCount(); ++j) {
        const TTextInfo t = inf->GetTextStream(j);
        QTreeWidgetItem *group = addGroup(QStringLiteral("Subtitles %1").arg(j), subtitleIcon(),
                                          audioCount + 1 + j);
        if (!t.Lang.isEmpty())
            addRow(group, QStringLiteral("Language"), t.Lang);
        addRow(group, QStringLiteral("Format"), t.Codec);
        // Title is added even when empty, unlike Language.
        addRow(group, QStringLiteral("Title"), t.Title);
    }
}

} // namespace FileProperties
