#pragma once

// Developer messages of the batch: off by default, switched on with
// QT_LOGGING_RULES="quillstone.batch=true" (or "quillstone.*=true" for every module).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBatch)
