#pragma once

// Developer messages of the application module: off by default, switched on with
// QT_LOGGING_RULES="quillstone.app=true" (or "quillstone.*=true" for every module).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
