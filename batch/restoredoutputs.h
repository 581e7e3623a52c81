#pragma once

// At start, the outputs of the rows a saved list brings back as Done are
// checked in the background (gone, cut, replaced by something shorter): a
// row whose output no longer holds its video's sound is reported, so that
// the window shows it as needing conversion again.

#include "engine/reason.h"

#include <QObject>
#include <QString>

#include <atomic>

#include "engine/taskqueue.h"
#include "list/mediaentry.h"

class RestoredOutputsCheck : public QObject
{
    Q_OBJECT
public:
    explicit RestoredOutputsCheck(QObject *parent = nullptr);
    // Stops the check between two files and waits for it.
    ~RestoredOutputsCheck() override;

    // Checks the output of every Done row of `rows` on the shared pool.
    void start(const MediaEntryList &rows);
    bool isRunning() const { return m_tasks.isBusy(); }

    // Why `output` no longer stands for the whole track `audioIndex` of
    // `input`; empty when it still does.
    static Reason problemWith(const QString &input, int audioIndex, const QString &output);

signals:
    // On the GUI thread: the Done row of `input` needs converting again.
    void outputFailed(const QString &input, const Reason &reason);
    void finished();

private:
    TaskQueue m_tasks;
    std::atomic_bool m_cancelled{false}; // written by the GUI thread, read by the check
};
