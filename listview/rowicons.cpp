/*
 * Renders the row icons, the play overlay and the no-video picture on demand and keeps each in one
 * shared hash. The key for an entry combines its kind, its position and the device pixel ratio, so
 * each ratio gets its own rendering. The cache empties itself when the application object is
 * destroyed.
 */
#include "listview/rowicons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>

#include "resources/iconcollection.h"

namespace {

// Cache key: kind and position in the upper bits, the pixel ratio in
// hundredths below.
enum Kind : quint64 { kRow = 1, kPlay = 2, kNoVideo = 3 };

quint64 key(Kind kind, int position, qreal dpr)
{
    // The kind goes in bits 48 and up, and the position, cut to 16 bits, in bits 32 to 47; the
    // ratio in hundredths fills the low bits. For example, kRow, position 5 and ratio 1.5 give
    // (1<<48)|(5<<32)|150.
    return (quint64(kind) << 48) | (quint64(quint16(position)) << 32) | quint64(qRound(dpr * 100));
}

QHash<quint64, QPixmap> &cache()
{
    static QHash<quint64, QPixmap> c;
    static bool hooked = false;
    // Before an application object exists, no hook is made and a later call tries again; resetting
    // `hooked` on destruction lets a new application object be hooked.
    if (!hooked && QCoreApplication::instance()) {
        // Pixmaps must not outlive the application object.
        hooked = true;
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
            cache().clear();
            hooked = false;
        });
    }
    return c;
}

QPixmap makeNoVideo(qreal dpr)
{
    const QSize size = RowIcons::noVideoSize();
    // The pixmap is allocated in device pixels and then marked with the ratio, so it draws at the
    // logical 100x62.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(QColor(224, 229, 233));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(190, 198, 205));
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // The film picture in the middle, larger than a row icon.
    const int side = 32;
    const QPixmap film = QsIcons::iconPixmap(QsIcons::nodeIcon(QsIcons::niFilm), side, dpr);
    p.setOpacity(0.55);
    // The picture is centred: (100-32)/2 = 34 and (62-32)/2 = 15.
    p.drawPixmap(QPoint((size.width() - side) / 2, (size.height() - side) / 2), film);
    return pm;
}

} // namespace

const QPixmap &RowIcons::row(int position, qreal dpr)
{
    auto &c = cache();
    const quint64 k = key(kRow, position, dpr);
    auto it = c.find(k);
    if (it == c.end())
        it = c.insert(k, QsIcons::iconPixmap(QsIcons::nodeIcon(position), iconSize().width(), dpr));
    // The reference points into the hash, so hold it only until the next call.
    return *it;
}

const QPixmap &RowIcons::play(qreal dpr)
{
    auto &c = cache();
    const quint64 k = key(kPlay, 0, dpr);
    auto it = c.find(k);
    if (it == c.end())
        it = c.insert(k, QsIcons::iconPixmap(QsIcons::appIcon(QsIcons::tiPlayOverlay), overlaySize().width(), dpr));
    return *it;
}

const QPixmap &RowIcons::noVideo(qreal dpr)
{
    auto &c = cache();
    const quint64 k = key(kNoVideo, 0, dpr);
    auto it = c.find(k);
    if (it == c.end())
        it = c.insert(k, makeNoVideo(dpr));
    return *it;
}
