#pragma once

// The program's command line: the files and folders to take in, whether the
// automatic mode converts them without a click, and options that apply to
// this run only (never saved). Conventional options sit beside the legacy
// "/AUTOMATE" first parameter, which keeps working as before.

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <optional>

#include "batch/batchdriver.h"
#include "presets/presettables.h"

struct Settings;

struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, ShowHelp, ShowVersion, UsageError };
    // What to do with an output file that already exists.
    enum class OnExists { Default, Ask, Skip, Overwrite, Rename, Verify };

    // Exit code of a wrong command line (EX_USAGE).
    static constexpr int UsageExitCode = 64;

    Action action = Action::Run;
    // The help or version text, or what was wrong and what is allowed.
    QString message;

    QStringList arguments; // as given, without the program name
    bool automatic = false;
    bool quiet = false;
    QStringList files;   // video files by extension
    QStringList folders; // existing folders (one named like a video is both)
    QStringList others;  // the rest (no video's name, no folder): reported, never converted
    // --files-from: the list's path ("-" for standard input), read by parse
    // into files and folders like the named ones.
    std::optional<QString> filesFrom;
    // -0/--null: the list is NUL-separated, and the report's records end
    // with NUL.
    bool nullSeparated = false;
    // Raw bytes of listed names that the text cannot give back, by the
    // absolute path the intake will use.
    QHash<QString, QByteArray> rawNames;
    bool json = false;             // JSON lines on stdout, the lines for people on stderr
    std::optional<QString> report; // JSON lines appended to this file
    bool dryRun = false;           // print the plan, convert and write nothing
    bool noConfig = false;         // stored settings neither read nor written
    bool noRestore = false;        // the window starts with an empty list and keeps none
    std::optional<QString> logDir; // a failed file's encoder output as <name>.log

    // The output choice exactly as given (caption, format key, codec name,
    // values); what it means may depend on the user's stored preset.
    struct OutputRequest
    {
        std::optional<QString> preset;
        std::optional<QString> format;
        std::optional<QString> codec;
        std::optional<QString> rate;
        std::optional<QString> bitrate;
        std::optional<QString> channels;

        bool changesPreset() const { return preset || format || codec || rate || bitrate || channels; }
    };

    std::optional<QString> outputFolder;
    std::optional<bool> sameFolder;
    std::optional<bool> recursive;
    std::optional<bool> keepTree;       // --keep-tree
    std::optional<QString> namePattern; // --name, checked while parsing
    OutputRequest output;
    // The preset a named preset or format gives, resolved while parsing;
    // empty when neither was named (codec or values alone are resolved
    // against the stored preset by applyTo).
    std::optional<Preset> preset;
    int track = -1; // audio track for every row, from 0; -1 = the row's own
    // --track-lang: the preferred languages (ISO 639-2 codes) for this run;
    // a track given with -t wins over them.
    std::optional<QStringList> trackLanguages;
    bool allTracks = false;     // --all-tracks: every audio track to its own file
    bool splitChapters = false; // --split-chapters: one file per chapter
    bool lyrics = false;        // --lyrics: a .lrc and the lyrics tag from text subtitles
    bool portableNames = false; // --portable-names: names FAT, exFAT and SMB storage takes
    OnExists onExists = OnExists::Default;
    int jobs = -1; // -1 = the setting; 0 = one per processor core
    // --watch: the named folders (absolute) are watched until a termination
    // signal, converting every video that settles in them.
    bool watch = false;
    QStringList watchFolders;
    // --settle: how long a video's size and time must stay unchanged.
    qint64 settleMs = 3000;
    // The most conversions at once the command line may ask for (the
    // settings dialog keeps its own, smaller limit).
    static constexpr int MaxJobs = 256;

    // `arguments` without the program name. Needs the preset tables
    // (buildTables), which it builds on first use. Reads no settings.
    static CommandLine parse(const QStringList &arguments);
    // The preset `request` gives when `current` is the user's choice; empty
    // with `error` saying what is wrong and what is allowed.
    static std::optional<Preset> resolveOutput(const OutputRequest &request, const Preset &current,
                                               QString *error = nullptr);
    // "free-quillstone: <problem>" and where to find help, as printed.
    static QString usageText(const QString &problem);

    // What the batch does with an output that exists: --on-exists, else the
    // user's "ask before overwriting" (which the automatic mode, never
    // waiting for an answer, reads as "keep the file").
    BatchDriver::ExistingOutput existingOutputPolicy(bool askOverwrite) const;
    // How many conversions run at once: -j, else the user's setting.
    int simultaneousJobs(qint32 settingJobs) const;

    // The options that change settings, applied over the loaded `settings`
    // for this run. Returns the usage message when the output choice does
    // not fit the stored preset (exit UsageExitCode), else an empty string.
    QString applyTo(Settings &settings) const;
    // Puts back what applyTo changed, taking the values from `stored`
    // (so that closing the window saves the user's own settings).
    void restoreStored(Settings &settings, const Settings &stored) const;

    static QString helpText();
    static QString versionText();
};
