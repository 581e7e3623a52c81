/*
 * Paints each cell of a conversion-list row from the model's record. paint lets the style draw the
 * background and selection, then hands the cell to VSTDrawNode. VSTDrawNode places every picture
 * and text at the rectangles the list's getrect returns with its painting flag set. Those
 * rectangles are row-relative, so the painter is shifted to the row's top, and cell-based
 * rectangles are shifted back by the same amount. Only the progress, actions and video columns get
 * content, and sizeHint gives every row the list's node height.
 */
#include "list/rowdelegate.h"

#include <QApplication>
#include <QPainter>

#include "engine/utils.h"
#include "list/conversionlist.h"
#include "list/rowicons.h"
#include "resources/iconcollection.h"

// The list is both the Qt parent and the source of row height and area rectangles.
TRowDelegate::TRowDelegate(TConversionList *list) : QStyledItemDelegate(list), m_list(list) {}

QSize TRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index);
    // Width follows the given cell; height is always the list's, so all rows are the same height
    // whatever their text.
    return QSize(option.rect.width(), m_list->nodeHeight());
}

void TRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // Background and selection as the style draws them; no focus rectangle,
    // no default text: the cell's content is ours.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Clearing focus, text, icon and their feature flags leaves the style nothing to draw but the
    // background and selection.
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    // save/restore undoes VSTDrawNode's translation, clip, font and pen, so the next cell starts
    // from the painter as paint received it.
    painter->save();
    VSTDrawNode(painter, opt, index);
    painter->restore();
}

void TRowDelegate::VSTDrawNode(QPainter *p, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TFileListModel *>(index.model());
    // A foreign model, or an index without a record, leaves the cell with only its background.
    const TFileInfo *rec = model ? model->record(index) : nullptr;
    if (!rec)
        return;

    // Every TRowIcons pixmap is asked for at this ratio; a painter without a device uses 1.0.
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    QFont font = option.font;
    font.setBold(false);
    p->setFont(font);
    p->setPen(option.palette.color(QPalette::WindowText));
    p->setBackgroundMode(Qt::TransparentMode);

    // Status rectangle: the cell less the text margins, right and bottom
    // edges one pixel in.
    const QRect S = option.rect.adjusted(TConversionList::TextMargin, 0,
                                         -TConversionList::TextMargin - 1, -1);

    // getrect with the painting flag is row-relative; move to the row's top.
    p->translate(0, option.rect.top());
    // Rectangles taken from option.rect, such as S and the clip, must be moved up by top to match
    // the translated painter: a row at y=180 has S shifted by -180, so its top lands at 0.
    const int top = option.rect.top();
    const QSize i16 = TRowIcons::iconSize();

    switch (index.column()) {
    case TFileListModel::ColProgress:
        p->drawText(S.translated(0, -top), Qt::AlignCenter | Qt::TextSingleLine, rec->status);
        return;
    case TFileListModel::ColActions:
        // Only the icon's top-left comes from loDelete; the pixmap's own size decides how far it
        // reaches.
        p->drawPixmap(m_list->getrect(index, loDelete, true).topLeft(),
                      TRowIcons::row(QsIcons::niDelete, dpr));
        return;
    case TFileListModel::ColVideo:
        break;
    default:
        return;
    }

    // Clip to the cell: nothing of the video column spills into the others.
    p->setClipRect(option.rect.translated(0, -top), Qt::IntersectClip);

    // Thumbnail, or the no-video picture, at its own size.
    const QRect image = m_list->getrect(index, loImage, true);
    // A record without video, or with a null thumbnail, shows the no-video picture in the same
    // place.
    if (rec->hasvideo && !rec->thumb.isNull())
        p->drawPixmap(image.topLeft(), rec->thumb);
    else
        p->drawPixmap(image.topLeft(), TRowIcons::noVideo(dpr));
    // The play overlay is drawn after, and so on top of, whichever image was chosen.
    p->drawPixmap(m_list->getrect(index, loPlay, true).topLeft(), TRowIcons::play(dpr));

    const int lineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // An empty title draws nothing; the bold font and caption colour are then never set.
    if (!rec->title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        p->setFont(bold);
        p->setPen(captionColor());
        p->drawText(m_list->getrect(index, loCaption, true), lineFlags, rec->title);
    }
    p->setFont(font);
    p->setPen(detailColor());

    // Each detail line draws its icon at the area's left, with the text starting the icon width
    // plus 5 pixels further right; with a 16-pixel icon, an area at x=100 puts its text at x=121.
    auto detail = [&](TLayoutObject lo, int icon, const QString &text) {
        QRect r = m_list->getrect(index, lo, true);
        p->drawPixmap(r.topLeft(), TRowIcons::row(icon, dpr));
        r.setLeft(r.left() + i16.width() + 5);
        p->drawText(r, lineFlags, text);
    };
    // Without a resolution the codec name stands alone; otherwise the two are joined by a space,
    // e.g. "1920x1080 h264".
    detail(loVideo, QsIcons::niFilm,
           rec->resolution.isEmpty() ? rec->vformat
                                     : rec->resolution + QLatin1Char(' ') + rec->vformat);
    detail(loFileSize, QsIcons::niZipFolder, SizeToText(rec->filesize));
    detail(loDuration, QsIcons::niClock, rec->duration);

    // A record with no audio descriptions gets no selector at all.
    if (!rec->audio.isEmpty()) {
        QRect a = m_list->getrect(index, loAudio, true);
        // The frame sits 3 pixels outside the selector area; a stroked QRect covers one pixel more
        // than its size, so the -1 keeps the outline within the frame.
        const QRect frame = a.adjusted(-3, -3, 3, 3);
        p->setBrush(Qt::NoBrush);
        // The hover state shows a grey frame in place of the usual one.
        p->setPen(rec->audioactiveframe ? detailColor() : frameColor());
        p->drawRect(frame.adjusted(0, 0, -1, -1));
        p->setPen(detailColor());
        // right is one past the area's last pixel, so the drop-down mark ends flush with the area.
        const int right = a.left() + a.width();
        p->drawPixmap(a.topLeft(), TRowIcons::row(QsIcons::niSpeaker, dpr));
        p->drawPixmap(QPoint(right - i16.width(), a.top()),
                      TRowIcons::row(QsIcons::niDropDown, dpr));
        a.setLeft(a.left() + i16.width() + 5);
        // Keep the text clear of the drop-down mark.
        a.setRight(right - i16.width() - 2);
        // The index is clamped into the list, so an out-of-range value still shows a track: with 3
        // tracks an index of 5 shows the third and -1 the first.
        const int i = qBound(0, int(rec->audioindex), int(rec->audio.size()) - 1);
        p->drawText(a, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, rec->audio.at(i));
    }
}
