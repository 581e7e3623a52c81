#include "runs/applog.h"

// Critical and up by default: debug, info and warning stay quiet unless asked for.
Q_LOGGING_CATEGORY(lcApp, "quillstone.app", QtCriticalMsg)
