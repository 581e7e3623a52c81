#pragma once

// The user's settings record and its persistence in
// QSettings("Velmora", "brantik"), group "Settings". Read once at start by
// the session, which owns the record, and written once when the run ends.

#include <QString>
#include <QtGlobal>

#include "presets/presettables.h"

struct Settings
{
    QString path;            // application folder at the first run; kept, not used
    QString user;            // kept, not used
    QString bitrate;         // neither stored nor used
    QString outputFolder;    // output folder
    QString recentFolder;    // folder last used in the file and folder dialogs
    bool sameFolder = false; // write each output beside its input
    qint32 width = -1;       // main window size at the last close; -1 = none
    qint32 height = -1;
    bool openFolder = false; // open the output folder when a batch finishes
    Preset preset;           // current output format and encoder settings
    bool recurse = false;    // include sub-folders when adding a folder
    bool askOverwrite = true;
    bool checkUpdates = true;
    OutputOptions outputOptions; // loudness and cover picture, beside the preset
    bool allFormats = true;      // take every common video format, not only the classic few
    qint32 jobs = 0;             // conversions at a time: 0 = one per processor core, else 1..16
    // Languages a new row's track is chosen by, most wanted first, as
    // ISO 639-2 codes joined by commas ("jpn,eng"); empty for none.
    QString trackLanguages;
    bool allTracks = false;                        // every audio track of a video to its own file
    QString appearance = QStringLiteral("system"); // "system", "light" or "dark"
    // Interface language: "system" follows the desktop, else a shipped
    // language's code ("de", "pt_BR"); read at start.
    QString language = QStringLiteral("system");
    bool restoreList = true; // the window comes back with the list it had
    // Outputs of videos added from a folder go into the same sub-folders
    // below the output folder as the videos below the added folder.
    bool keepTree = false;
    QString namePattern;        // output file name pattern (NamePattern), "{name}" by default
    bool splitChapters = false; // a video with chapters gives one file per chapter
    bool lyrics = false;        // a synced .lrc and the lyrics tag from text subtitles
    // Output names that FAT, exFAT and SMB storage takes, on every file
    // system (on those they are made so anyway).
    bool portableNames = false;
};

// The codes of `s.trackLanguages`; an entry that is no language (a hand-edited
// store) leaves the whole list out.
QStringList preferredLanguages(const Settings &s);

// Highest number of conversions at a time the user can ask for.
constexpr qint32 MaxJobs = 16;

// The preset used when none is stored: "CD Quality", MP3 at 44100 Hz,
// 160 kbit/s, stereo, CD picture. Matches none of the built-in presets.
Preset defaultPreset();

// Every value at its default (the music folder, "CD Quality"...).
Settings defaultSettings();

// Fills `s` with every default, then overwrites what is stored. Value names
// are matched without regard to case; a value that cannot be read as its
// field's type counts as missing, and so does a "jobs" outside 0..MaxJobs
// and a name pattern NamePattern::problem refuses.
void loadSettings(Settings &s);
Settings loadedSettings();

// Writes the 29 stored values; nothing when the store is not writable. A
// store that already holds every value as it is stays untouched.
void saveSettings(const Settings &s);

// How many conversions run at a time for a `jobs` setting: the number of
// processor cores for 0 (Auto), else the setting, at most MaxJobs.
int simultaneousConversions(qint32 jobs);

// The user's music folder (not created), trimmed; empty when the system
// reports none.
QString musicFolder();

// The application's folder with a trailing separator (default of `path`).
QString applicationFolder();

// The folder that holds the settings store (not created).
QString settingsFolder();
