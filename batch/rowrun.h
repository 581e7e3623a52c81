#pragma once

// What the batch keeps of one row from the moment its outputs are named and
// claimed until the row ends. A row writes one output or a set of them
// (every audio track to its own file, a video split into its chapters):
// either way they are an OutputSet, kept together or not at all.

#include "batch/outputclaim.h"
#include "batch/outputset.h"
#include "engine/conversionjob.h"
#include "engine/conversionrequest.h"
#include "engine/reason.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct RowRun
{
    int row = -1;
    QString input;
    QString source; // what its outputs record of the input (OutputPlan::sourceOf)
    // Several outputs named after the row's own: listed in its record, and
    // each named in its messages.
    bool several = false;
    Reason notes;               // what the row's details say when it succeeds
    QStringList createdFolders; // made for its outputs; removed again when empty
    QElapsedTimer clock;
    // The video claimed against other runs while its outputs are made (with
    // the policies that keep an existing output); given up after them.
    std::unique_ptr<VideoClaim> claim;
    OutputSet outputs;
    // Its requests until its job starts, one per output, and whether it may
    // share an encoder run with the ready rows next to it.
    QList<ConversionRequest> requests;
    bool shareable = false;
    bool encoding = true; // false once only the output checks are left
    // Declared last so that it goes first: the encoder stops before the
    // temporary files are removed. Null for the rows of a shared run other
    // than its first, and until the row starts.
    std::unique_ptr<ConversionJob> job;
};
