#include "enginelog.h"

// Critical and up by default: debug, info and warning stay quiet unless asked for.
Q_LOGGING_CATEGORY(lcEngine, "quillstone.engine", QtCriticalMsg)
