/*
 * Copies every option onto a worker in one call, before it starts.
 */
#include "list/intakeoptions.h"

void IntakeOptions::applyTo(IntakeWorker *worker) const
{
    worker->setUnattended(unattended);
    worker->setFailureSink(failureSink);
    worker->setThumbnails(thumbnails);
    worker->setPreferredLanguages(preferredLanguages);
}
