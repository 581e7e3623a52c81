#pragma once

// What the window tells the user about a batch: why it did not start, and
// how it ended.

#include "batch/batchdriver.h"

#include <QString>

class QWidget;

namespace BatchNotices {

// Shows it in its box; the "already started" one belongs to `window`.
void showRefusal(BatchDriver::StartCheck check, QWidget *window);
// The end box's text: "Conversion process completed" or "...interrupted by user".
QString endText(bool interrupted);
// endText, with the
// counts as a second line when something was skipped or failed.
void showEnd(bool interrupted, const BatchDriver::Summary &summary);

} // namespace BatchNotices
