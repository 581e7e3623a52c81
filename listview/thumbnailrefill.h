#pragma once

// Pictures for rows that came without one (a list read back at start keeps
// no thumbnails): made on the shared pool, one video after the other,
// and handed to the model's row of the same file as they come.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "engine/taskqueue.h"

#include <atomic>

class ConversionListModel;

class ThumbnailRefill : public QObject
{
    Q_OBJECT
public:
    explicit ThumbnailRefill(ConversionListModel *model, QObject *parent = nullptr);
    // Stops between two videos and waits.
    ~ThumbnailRefill() override;

    // Makes the pictures of `files` (rows of the model).
    void start(const QStringList &files);
    bool isRunning() const { return m_tasks.isBusy(); }

signals:
    void finished();

private:
    QPointer<ConversionListModel> m_model;
    TaskQueue m_tasks;
    std::atomic_bool m_cancelled{false}; // written by the GUI thread, read by the worker
};
