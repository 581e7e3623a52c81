/*
 * Defines the player's logging category, showing only critical messages by default.
 */
#include "playerlog.h"

Q_LOGGING_CATEGORY(lcPlayer, "quillstone.player", QtCriticalMsg)
