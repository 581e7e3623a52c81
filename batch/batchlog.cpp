#include "batch/batchlog.h"

// Critical and up by default: debug, info and warning stay quiet unless asked for.
Q_LOGGING_CATEGORY(lcBatch, "quillstone.batch", QtCriticalMsg)
