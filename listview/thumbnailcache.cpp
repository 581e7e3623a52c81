#include "listview/thumbnailcache.h"

#include <QImage>

ThumbnailCache::ThumbnailCache(int capacity)
    : m_cache(qMax(1, capacity))
{
}

void ThumbnailCache::setCapacity(int capacity)
{
    m_cache.setMaxCost(qMax(1, capacity));
}

QPixmap ThumbnailCache::pixmap(const QString &key, const QByteArray &compressed)
{
    if (compressed.isEmpty())
        return {};
    if (Entry *e = m_cache.object(key)) {
        // Same bytes as the row holds (the same buffer, as a rule): a hit.
        // A row made again for the path may bring another picture.
        const bool same =
            (e->compressed.constData() == compressed.constData() && e->compressed.size() == compressed.size())
            || e->compressed == compressed;
        if (same)
            return e->pixmap;
        // Replacing in place would make room for a new entry all the same.
        m_cache.remove(key);
    }
    ++m_decodes;
    auto *e = new Entry{compressed, QPixmap::fromImage(QImage::fromData(compressed))};
    const QPixmap result = e->pixmap;
    m_cache.insert(key, e, 1);
    return result;
}
