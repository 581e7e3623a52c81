/*
 * Fills a fixed-size, non-modal dialog with a two-column tree of a media file's streams.
 * setFileName clears the tree, probes the file through MediaReader and adds one bold group header
 * per video, audio and subtitle stream, each followed by caption and value rows. Every group and
 * each of its rows holds the same number in GroupIdRole: 0 for video, 1..n for the n audio
 * streams, n+1 onwards for subtitles. GridDelegate draws cell lines on rows only, leaving headers
 * plain.
 */
#include "window/propertieswindow.h"

#include "media/mediareader.h"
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
QIcon videoIcon()
{
    return QsIcons::appIcon(QsIcons::tiVideo);
}
QIcon audioIcon()
{
    return QsIcons::appIcon(QsIcons::tiAudio);
}
QIcon subtitleIcon()
{
    return QsIcons::appIcon(QsIcons::tiTag);
}
QIcon rowIcon()
{
    return QsIcons::appIcon(QsIcons::tiArrowMark);
}

// Draws the cell grid of the property rows; group headers stay plain.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Top-level items are the group headers, which get no grid.
        if (!index.parent().isValid())
            return;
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

PropertiesWindow::PropertiesWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("propertiesWindow"));
    setWindowTitle(tr("File Properties"));
    setModal(false);
    // The children are placed at fixed positions inside this size: tree 0..361, bevel 361..363,
    // button 367..395.
    setFixedSize(422, 405);
    setBackgroundRole(QPalette::Button);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("streamTree"));
    m_tree->setAccessibleName(tr("File Properties"));
    m_tree->setAccessibleDescription(tr("The file's container and its streams"));
    m_tree->setGeometry(0, 0, 422, 361);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Properties"), tr("Values")});
    // The labels are set, but the header row is not shown.
    m_tree->setHeaderHidden(true);
    m_tree->setColumnWidth(0, 200);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setItemDelegate(new GridDelegate(m_tree));

    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("bevel"));
    m_bevel->setFrameShape(QFrame::HLine);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setGeometry(0, 361, 422, 2);

    m_closeButton = new QPushButton(tr("Ok"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setGeometry(324, 367, 90, 28);
    // As the default button, Enter closes the dialog.
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &PropertiesWindow::closeClicked);
}

PropertiesWindow::~PropertiesWindow() = default;

void PropertiesWindow::closeClicked()
{
    close();
}

void PropertiesWindow::present()
{
    show();
    raise();
    // The dialog may already be open behind other windows, so it is raised and activated as well
    // as shown.
    activateWindow();
}

QTreeWidgetItem *PropertiesWindow::addGroup(const QString &header, const QIcon &icon, int id)
{
    auto *group = new QTreeWidgetItem(m_tree, {header});
    group->setIcon(0, icon);
    group->setData(0, GroupIdRole, id);
    // Headers are enabled but not selectable, so a selection only ever lands on a row.
    group->setFlags(Qt::ItemIsEnabled);
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    group->setExpanded(true);
    return group;
}

void PropertiesWindow::addRow(QTreeWidgetItem *group, const QString &caption, const QString &value)
{
    auto *row = new QTreeWidgetItem(group, {caption, value});
    row->setIcon(0, rowIcon());
    // The row takes its group's number, so a selected row tells which stream it belongs to.
    row->setData(0, GroupIdRole, group->data(0, GroupIdRole));
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void PropertiesWindow::setFileName(const QString &path)
{
    // Cleared first, so rows of the previous file are gone even when the probe finds nothing.
    m_tree->clear();

    // In the program's reading helper, like the intake's: a video that
    // crashes the reader leaves the list empty. After a failure the list
    // shows what was read, usually nothing.
    const ProbeFacts probe = MediaReader::probe(path, MediaProbe::VideoDetail::Full).value.facts;

    // Integer division truncates: 128999 gives "128 kbps", and 0 gives "0 kbps".
    auto kbps = [](int32_t bitrate) { return QString::number(bitrate / 1000) + QStringLiteral(" kbps"); };

    // A negative index means the probe found no video stream, and no video group is added.
    if (probe.videoStreamIndex >= 0) {
        const VideoStreamInfo &v = probe.video;
        QTreeWidgetItem *group = addGroup(tr("Video Stream"), videoIcon(), 0);
        addRow(group, tr("Codec"), v.codec);
        addRow(group, tr("Bitrate"), kbps(v.bitrate));
        addRow(group, tr("Framerate"), v.framesPerSecond);
        addRow(group, tr("Color depth"), QString::number(v.bitDepth) + QStringLiteral(" bits"));
        addRow(group, tr("Width"), QString::number(v.width));
        addRow(group, tr("Height"), QString::number(v.height));
        if (!v.language.isEmpty())
            addRow(group, tr("Language"), v.language);
    }

    // Kept for the subtitle group numbers: with two audio streams, audio groups get 1 and 2 and
    // the first subtitle group gets 3.
    const int32_t audioCount = int32_t(probe.audio.size());
    for (int32_t i = 0; i < audioCount; ++i) {
        const AudioStreamInfo &a = probe.audio.at(i);
        // The header counts streams from 0 while the group number is i + 1.
        QTreeWidgetItem *group = addGroup(tr("Audio Stream %1").arg(i), audioIcon(), i + 1);
        if (!a.language.isEmpty())
            addRow(group, tr("Language"), a.language);
        addRow(group, tr("Codec"), a.codec);
        addRow(group, tr("Bitrate"), kbps(a.bitrate));
        addRow(group, tr("Channels"), a.channelLayoutName);
        addRow(group, tr("Samplerate"), QString::number(a.sampleRate) + QStringLiteral(" Hz"));
    }

    for (int32_t j = 0; j < int32_t(probe.subtitles.size()); ++j) {
        const SubtitleStreamInfo &t = probe.subtitles.at(j);
        QTreeWidgetItem *group = addGroup(tr("Subtitles %1").arg(j), subtitleIcon(), audioCount + 1 + j);
        if (!t.language.isEmpty())
            addRow(group, tr("Language"), t.language);
        addRow(group, tr("Format"), t.codec);
        addRow(group, tr("Title"), t.title);
    }
}

} // namespace FileProperties
