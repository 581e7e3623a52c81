#pragma once

// What the encoder's filter chain needs to know of a source track.

#include <QString>

#include "presets/presettables.h"

struct MediaEntry;

// Layout, rate and sample type of the `audioIndex`-th audio track of
// `input` (read from the headers with the FFmpeg libraries), so that the
// encode's filter chain does only what the track needs: a lossless output
// of an untouched track stays sample for sample. Only `codec` is set when
// the file cannot be read.
SourceAudio probeSourceAudio(const QString &input, int audioIndex, const QString &codec = QString());

// The same from the facts the intake probed for a row; a row made without
// them (not by the intake) is probed here.
SourceAudio sourceAudioOf(const MediaEntry &entry, int audioIndex, const QString &codec);
