#pragma once

// Developer messages of the update check module: off by default, switched on with
// QT_LOGGING_RULES="quillstone.update=true" (or "quillstone.*=true" for every module).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
