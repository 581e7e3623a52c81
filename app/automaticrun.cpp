#include "app/automaticrun.h"

#include "app/batchdriver.h"
#include "list/conversionlistmodel.h"

#include <QTimer>

#include <cstdio>

AutomaticRun::AutomaticRun(ConversionListModel *model, BatchDriver *batch, QObject *parent)
    : QObject(parent), m_model(model), m_batch(batch)
{
    connect(m_batch, &BatchDriver::finished, this, &AutomaticRun::batchFinished);
}

void AutomaticRun::intakeFinished()
{
    if (m_model->count() > 0)
        // Start from the event loop, once the window is up.
        QTimer::singleShot(0, this, &AutomaticRun::convertRequested);
    else
        emit exitRequested(NothingToConvert);
}

void AutomaticRun::refused(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    emit exitRequested(SomeFailed);
}

void AutomaticRun::batchFinished(bool interrupted)
{
    emit exitRequested(interrupted || m_batch->failures() > 0 ? SomeFailed : AllDone);
}
