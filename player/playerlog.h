#pragma once

// The preview player's logging category, off below critical by default:
// QT_LOGGING_RULES="quillstone.player*=true" shows why a file did not play.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
