#include "media/probelog.h"

// Critical and up by default: debug, info and warning stay quiet unless asked for.
Q_LOGGING_CATEGORY(lcProbe, "quillstone.probe", QtCriticalMsg)
