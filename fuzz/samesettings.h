/*
 * Compares two Settings records member by member with ==, and && stops at the first member that
 * differs. A member of Settings that is not named in the expression never affects the result.
 */
#pragma once

// Field-by-field equality of two settings records, for the fuzz targets.

#include "settings/settings.h"

inline bool sameSettings(const Settings &a, const Settings &b)
{
    // Twenty-six members are compared. Each needs its own operator==, which the types of these
    // members supply.
    return a.path == b.path && a.user == b.user && a.bitrate == b.bitrate && a.outputFolder == b.outputFolder
           && a.recentFolder == b.recentFolder && a.sameFolder == b.sameFolder && a.width == b.width
           && a.height == b.height && a.openFolder == b.openFolder && a.preset == b.preset && a.recurse == b.recurse
           && a.askOverwrite == b.askOverwrite && a.checkUpdates == b.checkUpdates && a.outputOptions == b.outputOptions
           && a.allFormats == b.allFormats && a.jobs == b.jobs && a.trackLanguages == b.trackLanguages
           && a.allTracks == b.allTracks && a.appearance == b.appearance && a.restoreList == b.restoreList
           && a.keepTree == b.keepTree && a.namePattern == b.namePattern && a.splitChapters == b.splitChapters
           && a.lyrics == b.lyrics && a.language == b.language && a.portableNames == b.portableNames;
}
