/*
 * Paints each cell of a conversion-list row from its MediaEntry record. The style draws the
 * background and selection, then paintRow draws the content by column: the status and progress,
 * the delete icon, or the video cell's thumbnail, title, details and audio selector. Every
 * rectangle comes from the list's areaRect in row-relative form, so the painter is first moved to
 * the row's top.
 */
#include "listview/rowdelegate.h"

#include <QApplication>
#include <QPainter>

#include "engine/videofiles.h"
#include "engine/displaytext.h"
#include "listview/conversionlist.h"
#include "listview/rowicons.h"
#include "resources/iconcollection.h"

RowDelegate::RowDelegate(ConversionList *list)
    : QStyledItemDelegate(list)
    , m_list(list)
{
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index);
    // The width is what the view offers; the height is the list's node height, so a new height
    // takes effect once the list lays its rows out again.
    return QSize(option.rect.width(), m_list->nodeHeight());
}

void RowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Background and selection as the style draws them; no focus rectangle,
    // no default text: the cell's content is ours.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Focus, text and icon are removed so PE_PanelItemViewItem draws only the background and
    // selection; the row's focus frame comes from the list's drawRow.
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    painter->save();
    paintRow(painter, opt, index);
    painter->restore();
}

void RowDelegate::paintRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ConversionListModel *>(index.model());
    // Without a ConversionListModel or a record, the cell keeps just its background.
    const MediaEntry *rec = model ? model->record(index) : nullptr;
    if (!rec)
        return;

    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    const bool dark = QsIcons::isDarkPalette(option.palette);
    QFont font = option.font;
    font.setBold(false);
    p->setFont(font);
    p->setPen(option.palette.color(QPalette::WindowText));
    p->setBackgroundMode(Qt::TransparentMode);

    // Status rectangle: the cell less the text margins, right and bottom
    // edges one pixel in.
    const QRect S = option.rect.adjusted(ConversionList::TextMargin, 0, -ConversionList::TextMargin - 1, -1);

    // getrect with the painting flag is row-relative; move to the row's top.
    p->translate(0, option.rect.top());
    const int top = option.rect.top();
    const QSize i16 = RowIcons::iconSize();

    switch (index.column()) {
    case ConversionListModel::ColProgress:
        p->drawText(S.translated(0, -top), Qt::AlignCenter | Qt::TextSingleLine, rowStateText(rec->state));
        if (rec->progress >= 0)
            paintProgress(p, S.translated(0, -top), rec->progress, p->fontMetrics().height(), dark);
        return;
    case ConversionListModel::ColActions:
        p->drawPixmap(m_list->areaRect(index, AreaDelete, true).topLeft(), RowIcons::row(QsIcons::niDelete, dpr));
        return;
    case ConversionListModel::ColVideo: break;
    default: return;
    }

    // Clip to the cell: nothing of the video column spills into the others.
    p->setClipRect(option.rect.translated(0, -top), Qt::IntersectClip);

    // Thumbnail, or the no-video picture, at its own size.
    const QRect image = m_list->areaRect(index, AreaImage, true);
    // Only rows with video ask the cache, keyed by file name with the record's thumbnail; a null
    // result shows the no-video picture instead.
    const QPixmap thumb = rec->hasVideo ? m_thumbnails.pixmap(rec->fileName, rec->thumbnail) : QPixmap();
    if (!thumb.isNull())
        p->drawPixmap(image.topLeft(), thumb);
    else
        p->drawPixmap(image.topLeft(), RowIcons::noVideo(dpr));
    p->drawPixmap(m_list->areaRect(index, AreaPlay, true).topLeft(), RowIcons::play(dpr));

    const int lineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (!rec->title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(captionColor(dark));
        p->drawText(m_list->areaRect(index, AreaCaption, true), lineFlags, rec->title);
    }
    p->setFont(font);
    p->setPen(detailColor(dark));

    auto detail = [&](RowArea lo, int icon, const QString &text) {
        QRect r = m_list->areaRect(index, lo, true);
        p->drawPixmap(r.topLeft(), RowIcons::row(icon, dpr));
        r.setLeft(r.left() + i16.width() + 5);
        p->drawText(r, lineFlags, text);
    };
    detail(AreaVideo, QsIcons::niFilm,
           rec->resolution.isEmpty() ? rec->videoFormat : rec->resolution + QLatin1Char(' ') + rec->videoFormat);
    detail(AreaFileSize, QsIcons::niZipFolder, sizeToText(rec->fileSize));
    detail(AreaDuration, QsIcons::niClock, rec->duration);

    if (!rec->audioTracks.isEmpty()) {
        QRect a = m_list->areaRect(index, AreaAudio, true);
        // Three pixels beyond the selector on each side, the same rectangle the list's
        // audioHitRect tests the mouse against.
        const QRect frame = a.adjusted(-3, -3, 3, 3);
        p->setBrush(Qt::NoBrush);
        // The hover state shows a grey frame in place of the usual one.
        p->setPen(rec->audioFrameShown ? detailColor(dark) : frameColor(dark));
        // One pixel less on the right and bottom, so a one-pixel pen's outline stays within the
        // frame.
        p->drawRect(frame.adjusted(0, 0, -1, -1));
        p->setPen(detailColor(dark));
        const int right = a.left() + a.width();
        p->drawPixmap(a.topLeft(), RowIcons::row(QsIcons::niSpeaker, dpr));
        p->drawPixmap(QPoint(right - i16.width(), a.top()), RowIcons::row(QsIcons::niDropDown, dpr));
        a.setLeft(a.left() + i16.width() + 5);
        // Keep the text clear of the drop-down mark.
        a.setRight(right - i16.width() - 2);
        // An out-of-range index shows the nearest track: -1 shows the first, and 5 with three
        // tracks shows the third.
        const int i = qBound(0, int(rec->audioIndex), int(rec->audioTracks.size()) - 1);
        p->drawText(a, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, rec->audioTracks.at(i));
    }
}

void RowDelegate::paintProgress(QPainter *p, const QRect &statusArea, int percent, int textHeight, bool dark) const
{
    // A thin bar under the centred status text: two fills, no style calls.
    QRect bar(statusArea.left() + 4, statusArea.center().y() + textHeight / 2 + 4, statusArea.width() - 8,
              ProgressBarHeight);
    if (bar.width() <= 0)
        return;
    p->fillRect(bar, progressTrackColor(dark));
    // The done part is a share of the track: 50 percent of 73 pixels fills 36, and values outside
    // 0 to 100 are held to the ends.
    bar.setWidth(bar.width() * qBound(0, percent, 100) / 100);
    if (bar.width() > 0)
        p->fillRect(bar, progressColor(dark));
}
