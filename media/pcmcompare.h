#pragma once

// Whether a lossless output holds its source's samples: decodes a few
// seconds at the start, in the middle and at the end of both with the FFmpeg
// libraries (seeking, so a long file costs no more than a short one) and
// compares them sample by sample.

#include "engine/reason.h"

#include <QString>

struct PcmComparison
{
    bool compared = false; // both could be read; else nothing is known
    bool identical = false;
    Reason reason; // what differs; empty when identical or not compared
};

// Compares audio track `audioIndex` (from 0) of `source` with the first
// audio stream of `output`: rate and channels must agree, and every sample
// of the windows must be equal, or within `toleranceLsb` steps of the
// output's sample resolution (a float source written as integers is
// rounded). `seconds` is each window's length. A piece of the track (a
// chapter) is compared with the span of the source from `sourceStart` for
// `sourceLength` seconds (to the end when <= 0): its start and its end must
// both be where the span's are.
PcmComparison comparePcm(const QString &source, int audioIndex, const QString &output, double toleranceLsb,
                         double seconds = 2.0, double sourceStart = 0, double sourceLength = -1);
