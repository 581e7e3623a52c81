#pragma once

// What the window tells the user about a batch: why it did not start, and
// how it ended.

#include "app/batchdriver.h"

class QWidget;

namespace BatchNotices {

// Shows it in its box; the "already started" one belongs to `window`.
void showRefusal(BatchDriver::StartCheck check, QWidget *window);
// "Conversion process completed" or "...interrupted by user", with the
// counts as a second line when something was skipped or failed.
void showEnd(bool interrupted, const BatchDriver::Summary &summary);

} // namespace BatchNotices
