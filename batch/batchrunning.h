#pragma once

// What the batch driver keeps of one started row while its job runs; shared
// by the driver's single-output and several-output paths.

#include "batch/batchdriver.h"
#include "batch/outputset.h"
#include "batch/partfile.h"
#include "engine/conversionjob.h"
#include "media/outputcheck.h"

#include <QElapsedTimer>
#include <QStringList>

#include <memory>
#include <optional>

struct BatchDriver::Running
{
    int row = -1;
    QString input;
    QString target;
    QString wanted;             // the output's own name, before any number
    QString source;             // what the output records of its input (OutputPlan::sourceOf)
    bool targetExisted = false; // a file of that name was there before
    bool encoding = true;       // false once only the output check is left
    QStringList createdFolders; // made for this output; removed again when empty
    QElapsedTimer clock;
    // What the check of the finished file found; written on the job's worker
    // before the job reports.
    std::shared_ptr<OutputCheck> check = std::make_shared<OutputCheck>();
    std::unique_ptr<PartFile> part;
    // A row that writes several outputs keeps them here instead (target,
    // part and check above stay unused).
    std::unique_ptr<OutputSet> set;
    // How the row's messages name each output of a set ("track 2",
    // "chapter 3"), and what the row's details say when it succeeds.
    QList<Reason> setLabels;
    Reason setNotes;
    // The .lrc of each output (in the order of the outputs; null where none
    // is made), put in place beside its audio file once that is.
    std::vector<std::unique_ptr<PartFile>> lyricsParts;
    // A row made ready: its request, until its job starts, and whether it
    // may share an encoder run with the ready rows next to it.
    std::optional<ConversionRequest> waiting;
    bool shareable = false;
    // Declared last so that it goes first: the encoder stops before its
    // temporary file is removed.
    std::unique_ptr<ConversionJob> job;
};
