/*
 * Makes the thumbnails for a list of files on a worker queue, one after the other. Each picture is
 * posted back to this object's thread and given to whichever row now holds that file. The
 * destructor sets the cancel flag before waiting, so the worker stops at the next file.
 */
#include "listview/thumbnailrefill.h"

#include "list/conversionlistmodel.h"
#include "listview/thumbnail.h"

ThumbnailRefill::ThumbnailRefill(ConversionListModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

ThumbnailRefill::~ThumbnailRefill()
{
    m_cancelled = true;
    m_tasks.waitForDone();
}

void ThumbnailRefill::start(const QStringList &files)
{
    if (files.isEmpty())
        return;
    m_tasks.start([this, files] {
        for (const QString &file : files) {
            if (m_cancelled)
                return;
            const QByteArray picture = makeCompressedThumbnail(file);
            if (picture.isEmpty())
                continue;
            QMetaObject::invokeMethod(
                this,
                [this, file, picture] {
                    if (!m_model)
                        return;
                    // Rows are looked up by file at delivery, since the row may have moved or
                    // gone.
                    const int row = m_model->indexOfFile(file);
                    if (row >= 0)
                        m_model->setThumbnail(row, picture);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
    });
}
