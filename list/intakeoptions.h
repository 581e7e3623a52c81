#pragma once

// How an intake takes files in. The session decides it for every kind of
// run (the window, the headless run, the folder watcher: see
// Session::intakeOptions), and each intake hands it to its worker.

#include <QStringList>

#include "list/intakeworker.h"

struct IntakeOptions
{
    // Errors are reported (on stderr, or to the failure sink) instead of
    // shown in boxes nobody would answer: the automatic mode and the watcher.
    bool unattended = false;
    // Unattended: takes each video that gave no row; called on the intake's
    // thread.
    IntakeWorker::FailureSink failureSink;
    // Rows nobody will see need no thumbnails.
    bool thumbnails = true;
    // The languages (ISO 639-2 codes, most wanted first) that pick each new
    // row's track.
    QStringList preferredLanguages;

    // Sets all of it on `worker`, before it starts.
    void applyTo(IntakeWorker *worker) const;
};
