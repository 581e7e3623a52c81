/*
 * Builds the panel's zero-margin vertical layout, first holding an empty styled frame, and draws
 * the placeholder thumbnail once at construction. setView() later empties the layout and puts the
 * given view in its place.
 */
#include "window/listpanel.h"

#include "resources/iconcollection.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

ListPanel::ListPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("listPanel"));
    setMinimumWidth(200);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto *emptyList = new QFrame(this);
    emptyList->setObjectName(QStringLiteral("emptyListFrame"));
    emptyList->setFrameShape(QFrame::StyledPanel);
    emptyList->setAutoFillBackground(true);
    // White on the light scheme, the dark ground on the dark one.
    emptyList->setBackgroundRole(QPalette::Base);
    m_layout->addWidget(emptyList);

    m_noVideoImage = new QLabel(this);
    m_noVideoImage->setObjectName(QStringLiteral("noVideoImage"));
    m_noVideoImage->setFixedSize(100, 62);
    m_noVideoImage->setAlignment(Qt::AlignCenter);
    // Stands in for the thumbnail of a file without a picture.
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels, e.g. 200x124 at a ratio of 2, then tagged with the ratio so it lays
    // out as 100x62.
    QPixmap pm(QSize(100, 62) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(200, 205, 210));
    p.setBrush(QColor(232, 235, 238));
    // The half-pixel inset puts the 1 px pen on whole pixels and keeps the frame inside 100x62.
    p.drawRoundedRect(QRectF(0.5, 0.5, 99, 61), 3, 3);
    // Centres the 32 px icon: (100 - 32) / 2 = 34 and (62 - 32) / 2 = 15.
    p.drawPixmap(QPoint(34, 15), QsIcons::iconPixmap(QsIcons::appIcon(QsIcons::tiVideo), 32, dpr));
    p.end();
    m_noVideoImage->setPixmap(pm);
    m_noVideoImage->hide();
}

void ListPanel::setView(QWidget *view)
{
    if (!view || view == m_view)
        return;
    // The label is never in the layout, so it survives this; the view, if already there, is
    // re-added rather than deleted.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (w != view)
                w->deleteLater();
        }
        delete item;
    }
    view->setParent(this);
    m_layout->addWidget(view);
    view->show();
    m_view = view;
}
