#pragma once

// Developer messages of the probe module: off by default, switched on with
// QT_LOGGING_RULES="quillstone.probe=true" (or "quillstone.*=true" for every module).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProbe)
