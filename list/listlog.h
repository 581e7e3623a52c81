#pragma once

// Developer messages of the list module: off by default, switched on with
// QT_LOGGING_RULES="quillstone.list=true" (or "quillstone.*=true" for every module).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcList)
