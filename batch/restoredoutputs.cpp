/*
 * Checks in the background whether the outputs of Done rows still hold their whole track. start
 * copies each Done row's input, output and track, and one task on the TaskQueue runs problemWith
 * for each item. Each problem found is posted back to this object's thread as outputFailed, with
 * finished at the end. The destructor raises the cancel flag before waiting, so the task stops
 * early and never outlives the object.
 */
#include "batch/restoredoutputs.h"

#include "engine/localpath.h"
#include "media/mediareader.h"

RestoredOutputsCheck::RestoredOutputsCheck(QObject *parent)
    : QObject(parent)
{
}

RestoredOutputsCheck::~RestoredOutputsCheck()
{
    // Set before the wait, so the loop leaves at its next item instead of checking the files that
    // remain.
    m_cancelled = true;
    m_tasks.waitForDone();
}

Reason RestoredOutputsCheck::problemWith(const QString &input, int audioIndex, const QString &output)
{
    if (output.isEmpty() || !LocalPath::exists(output))
        return Reason(ReasonKind::OutputGone);
    const LocalPath::ReadableName source(input), made(output);
    // The format may have changed since: any codec will do, the length must.
    const MediaReader::Result<double> seconds = MediaReader::audioTrackSeconds(source.path(), audioIndex);
    // A reader crash returns the crash reason rather than a verdict on the file.
    if (seconds.crashed)
        return MediaReader::crashReason();
    const MediaReader::Result<OutputCheck> check = MediaReader::checkOutput(made.path(), QString(), seconds.value);
    if (check.crashed)
        return MediaReader::crashReason();
    return check.value.ok ? Reason() : check.value.reason;
}

void RestoredOutputsCheck::start(const MediaEntryList &rows)
{
    struct Item
    {
        QString input;
        QString output;
        int audioIndex;
    };
    QList<Item> items;
    for (const MediaEntry &e : rows)
        if (e.state == RowState::Done)
            items.append({e.fileName, e.output, e.audioIndex});
    // No Done rows: no task runs and finished is never emitted.
    if (items.isEmpty())
        return;
    // Items are captured by value, so the worker never reads `rows` after start returns.
    m_tasks.start([this, items] {
        for (const Item &item : items) {
            if (m_cancelled)
                return;
            const Reason reason = problemWith(item.input, item.audioIndex, item.output);
            if (!reason.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, input = item.input, reason] { emit outputFailed(input, reason); },
                    Qt::QueuedConnection);
        }
        // A cancelled run returns before this point and posts no finished signal.
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
    });
}
