#pragma once

#include <QByteArray>
#include <QCache>
#include <QPixmap>
#include <QString>

// Decoded thumbnails of the rows being painted. Rows keep their pictures
// compressed (a few KB each); only the pictures drawn last stay decoded here
// (36 KB each), the least recently drawn going first. GUI thread only.
class ThumbnailCache
{
public:
    // Enough for a few screens of rows on a tall window.
    static constexpr int DefaultCapacity = 64;

    explicit ThumbnailCache(int capacity = DefaultCapacity);

    // The picture that `compressed` holds, for the row of `key` (its file
    // path). Decoded on the first call, then taken from the cache while the
    // row keeps the same bytes. Null when `compressed` is empty or not a
    // picture.
    QPixmap pixmap(const QString &key, const QByteArray &compressed);

    // Pictures kept decoded at most; a smaller capacity drops the oldest.
    int capacity() const { return int(m_cache.maxCost()); }
    void setCapacity(int capacity);
    int count() const { return int(m_cache.count()); }
    void clear() { m_cache.clear(); }

    // Pictures decoded since the cache was made (its misses).
    qint64 decodeCount() const { return m_decodes; }

private:
    struct Entry
    {
        QByteArray compressed; // shared with the row: tells a replaced picture apart
        QPixmap pixmap;
    };

    QCache<QString, Entry> m_cache;
    qint64 m_decodes = 0;
};
