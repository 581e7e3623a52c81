#pragma once

// Presets as the chooser and the encoder options tests write them.

#include <QMetaType>

#include "presets/presettables.h"

Q_DECLARE_METATYPE(Preset)

inline Preset P(const char *caption, qint32 formatID, qint32 codecID, const char *sr, const char *br, const char *ch,
                qint32 image = 1)
{
    return Preset{QString::fromLatin1(caption), formatID, codecID, QString::fromLatin1(sr), QString::fromLatin1(br),
                  QString::fromLatin1(ch),      image};
}

// The preset a first start shows.
inline Preset firstStart()
{
    return P("CD Quality", 0, 0, "44100", "160", "stereo", 1);
}
