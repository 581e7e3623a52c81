/*
 * Parses the program's arguments into a CommandLine value: an action (show help, show the version,
 * or a usage error with its message), flags for the run, an output request, watch folders, and the
 * named paths sorted into videos, folders and others. Output choices are checked against the
 * preset, format and codec tables, which each reading entry point first builds with buildTables.
 * resolveOutput turns a request into a Preset: at parse time when a preset or format is named,
 * otherwise later in applyTo against the stored preset. applyTo writes the run's choices over
 * loaded Settings, and restoreStored takes the stored values of the same fields back, so options
 * never reach the saved settings.
 */
#include "runs/commandline.h"

#include "runs/fileslist.h"

#include "engine/videofiles.h"
#include "list/trackchoice.h"
#include "settings/namepattern.h"
#include "settings/settings.h"
#include "versioninfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString joined(const QStringList &values)
{
    // Lists of allowed values in the help and in error messages are separated by a comma and a
    // blank.
    return values.join(QStringLiteral(", "));
}

QString formatKey(const AudioFormat &format)
{
    // Formats are named on the command line by their file extension; the
    // one without a fixed extension copies the track as it is.
    if (format.id == FormatId::OriginalAudio)
        return QStringLiteral("original");
    // Drops the extension's first character and lowers the case, so an extension ".MP3" is typed
    // as "mp3".
    return format.extension.mid(1).toLower();
}

QStringList formatKeys()
{
    // Keys come in formatTable's order, so a key's index is its format's index; resolveOutput
    // relies on this when it looks up formatTable.at(at).
    QStringList keys;
    for (const AudioFormat &f : formatTable)
        keys << formatKey(f);
    return keys;
}

// The value of `list` (a codec's comma-separated choices) equal to `value`,
// ignoring letter case; empty when it is not one of them.
QString pick(const QString &list, const QString &value)
{
    // Returns the entry as the list writes it, so a value typed "STEREO" is stored in the list's
    // own spelling.
    for (const QString &entry : splitCodecList(list))
        if (entry.compare(value, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

// Keeps a value the new codec offers, else takes the codec's default (or its
// first choice).
QString keepOrDefault(const QString &list, const QString &current, const QString &fallback)
{
    // Example with the choices "44100,48000": current "48000" is kept; current "22050" with
    // fallback "44100" gives "44100"; if the fallback is not listed either, the first choice
    // "44100" is used. An empty list gives an empty string.
    const QStringList values = splitCodecList(list);
    if (values.contains(current))
        return current;
    if (values.contains(fallback))
        return fallback;
    return values.value(0);
}

} // namespace

QString CommandLine::versionText()
{
    // Product name, a blank and the file version, ending with a line end, as printed by --version.
    return QStringLiteral("%1 %2\n").arg(QString::fromUtf8(VersionInfo::ProductName),
                                         QString::fromUtf8(VersionInfo::FileVersion));
}

namespace {

// One option of the help: its names as typed, and what it does (line
// breaks where the text wraps; the continuation lines line up under the
// first).
struct HelpEntry
{
    // Printed exactly as written, never translated.
    const char *names;
    // Only marked for translation here; helpText translates the text with tr when the help is
    // built, so the context named in QT_TRANSLATE_NOOP has to be the one tr uses.
    const char *text;
};

// The option names stay as typed; only the description is translated.
const HelpEntry kHelpEntries[] = {
    {"-h, --help", QT_TRANSLATE_NOOP("CommandLine", "Print this help and exit.")},
    {"-v, --version", QT_TRANSLATE_NOOP("CommandLine", "Print the version and exit.")},
    {"-a, --automate", QT_TRANSLATE_NOOP("CommandLine", "Convert the named files and folders, then exit;\n"
                                                        "needs no display.")},
    {"-o, --output <dir>", QT_TRANSLATE_NOOP("CommandLine", "Write the audio files into <dir>.")},
    {"--same-folder", QT_TRANSLATE_NOOP("CommandLine", "Write each audio file beside its video.")},
    {"-r, --recursive", QT_TRANSLATE_NOOP("CommandLine", "Also take videos from sub-folders of named folders.")},
    {"--keep-tree", QT_TRANSLATE_NOOP("CommandLine", "Keep the folder structure: the audio of a video\n"
                                                     "found in a named folder goes into the same\n"
                                                     "sub-folders of the output folder.")},
    {"--name <pattern>", QT_TRANSLATE_NOOP("CommandLine", "Output file name from the video's name and tags,\n"
                                                          "e.g. '{artist} - {title}'; fields: {name} (the\n"
                                                          "default), {title}, {artist}, {album}, {date},\n"
                                                          "{track}, {lang}, {chapter}, {chapter_title}.")},
    {"-p, --preset <name>", QT_TRANSLATE_NOOP("CommandLine", "Use the preset with this caption (any letter case).")},
    //: %1 is the list of format names (mp3, wav, ...), typed as they are.
    {"-f, --format <format>", QT_TRANSLATE_NOOP("CommandLine", "Output format: %1.")},
    {"--codec <name>", QT_TRANSLATE_NOOP("CommandLine", "Audio codec of the format.")},
    //: "source" is typed as it is: keep it in English.
    {"--rate <hz>", QT_TRANSLATE_NOOP("CommandLine", "Sample rate, or source: the source's (the nearest\n"
                                                     "one the format can write).")},
    {"--bitrate <kbps>", QT_TRANSLATE_NOOP("CommandLine", "Bit rate.")},
    //: mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.
    {"--channels <layout>", QT_TRANSLATE_NOOP("CommandLine", "Channels: mono, stereo, 5.1, 7.1, or source: the\n"
                                                             "source's (MP3 at most stereo).")},
    {"-t, --track <n>", QT_TRANSLATE_NOOP("CommandLine", "Audio track of every video, counted from 1.")},
    {"--track-lang <langs>", QT_TRANSLATE_NOOP("CommandLine", "Take the first audio track in the first of these\n"
                                                              "languages that a video has (ISO 639 codes or\n"
                                                              "English names, comma-separated: jpn,eng); else\n"
                                                              "the default track. Commentary and tracks for the\n"
                                                              "visually or hearing impaired are passed over.\n"
                                                              "-t wins when both are given.")},
    {"--all-tracks", QT_TRANSLATE_NOOP("CommandLine", "Every audio track of a video to its own file,\n"
                                                      "<name>.<language>.<ext> (or <name>.track<n>.<ext>);\n"
                                                      "all of a video's files are kept, or none; -t and\n"
                                                      "--track-lang have no effect then.")},
    {"--split-chapters", QT_TRANSLATE_NOOP("CommandLine", "A video with chapters gives one file per chapter,\n"
                                                          "<name>/<nn> - <chapter title>.<ext> (or as --name\n"
                                                          "says when it uses {chapter} or {chapter_title}),\n"
                                                          "tagged track n/total; all of a video's files are\n"
                                                          "kept, or none. Not with --all-tracks.")},
    {"--lyrics", QT_TRANSLATE_NOOP("CommandLine", "From a text subtitle track (the audio track's\n"
                                                  "language, else the default, else the first):\n"
                                                  "a synced <name>.lrc beside each file and the\n"
                                                  "text as its lyrics tag (not in WAV).")},
    {"--portable-names", QT_TRANSLATE_NOOP("CommandLine", "Replace the characters FAT, exFAT and SMB storage\n"
                                                          "refuses (: \" < > ? * | \\ and control characters)\n"
                                                          "with _ and drop dots and blanks at the end of a\n"
                                                          "name; done anyway where the output folder is on\n"
                                                          "such a file system.")},
    //: ask, skip, overwrite, rename and verify are typed as they are: keep them in English.
    {"--on-exists <action>", QT_TRANSLATE_NOOP("CommandLine", "When an output exists: ask, skip, overwrite, rename,\n"
                                                              "or verify: skip it only when it holds the video's\n"
                                                              "whole sound, else convert again.")},
    {"-j, --jobs <n>", QT_TRANSLATE_NOOP("CommandLine", "Conversions at once, 1 to 256; 0 = one per core.")},
    {"-q, --quiet", QT_TRANSLATE_NOOP("CommandLine", "Print only failures.")},
    {"--files-from <file>", QT_TRANSLATE_NOOP("CommandLine", "Also take the files and folders named in <file>,\n"
                                                             "one per line (- reads standard input); empty lines\n"
                                                             "are ignored, a CR ending a line is not part of\n"
                                                             "the name.")},
    //: Done:, Skipped: and Failed: are printed in English: keep them.
    {"-0, --null", QT_TRANSLATE_NOOP("CommandLine", "Names in the --files-from list end with NUL\n"
                                                    "instead of a line end (find -print0); the report's\n"
                                                    "Done:, Skipped: and Failed: records end with NUL.")},
    {"--json", QT_TRANSLATE_NOOP("CommandLine", "One JSON object per line on stdout for each input,\n"
                                                "then a summary object; other lines go to stderr.")},
    {"--report <file>", QT_TRANSLATE_NOOP("CommandLine", "Append the same JSON lines to <file> (runs at\n"
                                                         "once may share it).")},
    {"--dry-run", QT_TRANSLATE_NOOP("CommandLine", "Print what would be converted into which file;\n"
                                                   "convert and write nothing.")},
    {"--no-config", QT_TRANSLATE_NOOP("CommandLine", "Neither read nor write the stored settings; the\n"
                                                     "output folder is then the current one unless -o.")},
    {"--no-restore", QT_TRANSLATE_NOOP("CommandLine", "Start the window with an empty list and leave the\n"
                                                      "saved list as it is.")},
    {"--log-dir <dir>", QT_TRANSLATE_NOOP("CommandLine", "Keep the ffmpeg output of each failed file as\n"
                                                         "<dir>/<name>.log.")},
    {"--watch", QT_TRANSLATE_NOOP("CommandLine", "Watch the named folders (with -r their sub-folders\n"
                                                 "too) and convert every video that appears in them\n"
                                                 "once it is complete, until stopped (SIGTERM,\n"
                                                 "SIGINT, SIGHUP); files that came meanwhile are\n"
                                                 "converted at the start. A journal in\n"
                                                 "$XDG_STATE_HOME/free-quillstone keeps what was\n"
                                                 "converted or failed: nothing is converted twice,\n"
                                                 "a failed video is tried again once it changed.\n"
                                                 "Needs no display. As a systemd user service:\n"
                                                 "systemctl --user enable --now\n"
                                                 "free-quillstone-watch@$(systemd-escape --path DIR).service\n"
                                                 "(options in ~/.config/free-quillstone/watch.env).")},
    {"--settle <seconds>", QT_TRANSLATE_NOOP("CommandLine", "With --watch: a video is complete when its size\n"
                                                            "and time stayed the same this long and no writer\n"
                                                            "holds it (default 3).")},
    {"--", QT_TRANSLATE_NOOP("CommandLine", "End of options; every following argument is a file\n"
                                            "or folder.")},
};

// Width of the column of option names, the two leading spaces included.
constexpr int kHelpNameColumn = 27;

} // namespace

// Each option's names are padded to kHelpNameColumn − 1 characters, followed by one blank, so the
// description starts at column 27; every continuation line gets 27 blanks so it lines up under the
// first. Names longer than the column are not cut and push their first description line to the
// right.
QString CommandLine::helpText()
{
    // The format names listed in the help come from formatTable, which has to be built first.
    buildTables();
    QString text = tr("Usage: free-quillstone [options] [files and folders...]\n"
                      "       free-quillstone /AUTOMATE [files and folders...]\n"
                      "Extracts the sound of video files into audio files.\n");
    text += QLatin1Char('\n');
    text += tr("Options:") + QLatin1Char('\n');
    const QString indent(kHelpNameColumn, QLatin1Char(' '));
    for (const HelpEntry &entry : kHelpEntries) {
        QString description = tr(entry.text);
        // Only the format entry holds %1, and the translated text has to keep that placeholder for
        // the format names to appear.
        if (description.contains(QLatin1String("%1")))
            description = description.arg(joined(formatKeys()));
        const QStringList lines = description.split(QLatin1Char('\n'));
        QString names = QStringLiteral("  ") + QLatin1String(entry.names);
        text += names.leftJustified(kHelpNameColumn - 1) + QLatin1Char(' ') + lines.first() + QLatin1Char('\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            text += indent + lines.at(i) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n');
    //: The exit codes (0, 1, 2, 75, 64) are what scripts read: keep them.
    text += tr("Options apply to this run only; they are never saved.\n"
               "Exit status: 0 all converted or skipped, 1 nothing to convert, 2 an input\n"
               "is bad (not a video, no audio, unreadable, a lossless output not identical:\n"
               "trying again will not help; also when both kinds of failure occurred),\n"
               "75 interrupted, an encoder killed, a write failed or the disk was full\n"
               "(trying again may help), 64 wrong command line.\n");
    text += tr("With --watch: 0 stopped by a signal with nothing failed, 2 or 75 as above\n"
               "for what failed while watching, 1 the folders cannot be watched.\n");
    return text;
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    // Built first because format and preset checks below read the tables.
    buildTables();
    CommandLine c;
    c.arguments = arguments;
    QStringList args = arguments;
    // The legacy form: "/AUTOMATE" first, in any letter case.
    if (!args.isEmpty() && args.first().toUpper() == QLatin1String("/AUTOMATE")) {
        c.automatic = true;
        args.removeFirst();
    }

    QCommandLineParser parser;
    // "-rq" reads as -r and -q, and options after a file name still count as options, so
    // "video.mkv -q" is quiet; only "--" ends the options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // The descriptions are left empty because helpText, not the parser, prints the help.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption automate({QStringLiteral("a"), QStringLiteral("automate")}, QString());
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("dir"));
    const QCommandLineOption sameFolder(QStringLiteral("same-folder"), QString());
    const QCommandLineOption recursive({QStringLiteral("r"), QStringLiteral("recursive")}, QString());
    const QCommandLineOption keepTree(QStringLiteral("keep-tree"), QString());
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("pattern"));
    const QCommandLineOption preset({QStringLiteral("p"), QStringLiteral("preset")}, QString(), QStringLiteral("name"));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")}, QString(),
                                    QStringLiteral("format"));
    const QCommandLineOption codec(QStringLiteral("codec"), QString(), QStringLiteral("name"));
    const QCommandLineOption rate(QStringLiteral("rate"), QString(), QStringLiteral("hz"));
    const QCommandLineOption bitrate(QStringLiteral("bitrate"), QString(), QStringLiteral("kbps"));
    const QCommandLineOption channels(QStringLiteral("channels"), QString(), QStringLiteral("layout"));
    const QCommandLineOption track({QStringLiteral("t"), QStringLiteral("track")}, QString(), QStringLiteral("n"));
    const QCommandLineOption trackLang(QStringLiteral("track-lang"), QString(), QStringLiteral("langs"));
    const QCommandLineOption allTracks(QStringLiteral("all-tracks"), QString());
    const QCommandLineOption splitChapters(QStringLiteral("split-chapters"), QString());
    const QCommandLineOption lyrics(QStringLiteral("lyrics"), QString());
    const QCommandLineOption portableNames(QStringLiteral("portable-names"), QString());
    const QCommandLineOption onExists(QStringLiteral("on-exists"), QString(), QStringLiteral("action"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")}, QString(), QStringLiteral("n"));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")}, QString());
    const QCommandLineOption filesFrom(QStringLiteral("files-from"), QString(), QStringLiteral("file"));
    const QCommandLineOption null({QStringLiteral("0"), QStringLiteral("null")}, QString());
    const QCommandLineOption json(QStringLiteral("json"), QString());
    const QCommandLineOption report(QStringLiteral("report"), QString(), QStringLiteral("file"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QString());
    const QCommandLineOption noConfig(QStringLiteral("no-config"), QString());
    const QCommandLineOption logDir(QStringLiteral("log-dir"), QString(), QStringLiteral("dir"));
    const QCommandLineOption noRestore(QStringLiteral("no-restore"), QString());
    const QCommandLineOption watch(QStringLiteral("watch"), QString());
    const QCommandLineOption settle(QStringLiteral("settle"), QString(), QStringLiteral("seconds"));
    parser.addOptions({watch,     settle,   help,   version,   automate,     output,        sameFolder,
                       recursive, keepTree, name,   preset,    format,       codec,         rate,
                       bitrate,   channels, track,  trackLang, allTracks,    splitChapters, lyrics,
                       onExists,  jobs,     quiet,  filesFrom, null,         json,          report,
                       dryRun,    noConfig, logDir, noRestore, portableNames});

    // Marks the result as a usage error with the full usage text and returns a copy, so "return
    // usage(...)" ends the parse at the first problem found.
    const auto usage = [&c](const QString &text) {
        c.action = Action::UsageError;
        c.message = usageText(text);
        return c;
    };

    // QCommandLineParser takes the first element as the program's name, so one is put in front of
    // the real arguments.
    if (!parser.parse(QStringList{QStringLiteral("free-quillstone")} + args))
        return usage(parser.errorText());
    // Help and version are checked before any value, so "--help -t 0" prints the help rather than
    // a track error.
    if (parser.isSet(help)) {
        c.action = Action::ShowHelp;
        c.message = helpText();
        return c;
    }
    if (parser.isSet(version)) {
        c.action = Action::ShowVersion;
        c.message = versionText();
        return c;
    }

    // Either the "/AUTOMATE" form or -a turns on the automatic mode.
    c.automatic = c.automatic || parser.isSet(automate);
    c.quiet = parser.isSet(quiet);
    c.nullSeparated = parser.isSet(null);
    c.json = parser.isSet(json);
    if (parser.isSet(report))
        c.report = parser.value(report);
    c.dryRun = parser.isSet(dryRun);
    c.noConfig = parser.isSet(noConfig);
    c.noRestore = parser.isSet(noRestore);
    if (parser.isSet(logDir))
        c.logDir = parser.value(logDir);
    // Fields like this one stay unset when their option is absent, so applyTo and restoreStored
    // touch only the settings the user gave.
    if (parser.isSet(output))
        c.outputFolder = parser.value(output);
    if (parser.isSet(sameFolder))
        c.sameFolder = true;
    if (parser.isSet(recursive))
        c.recursive = true;
    if (parser.isSet(keepTree))
        c.keepTree = true;
    if (parser.isSet(name)) {
        // A non-empty problem text from NamePattern means the pattern is refused as a usage error.
        const QString problem = NamePattern::problem(parser.value(name));
        if (!problem.isEmpty())
            return usage(problem);
        c.namePattern = parser.value(name);
    }

    // Typed counting from 1, stored counting from 0: "-t 2" stores 1. "0", "-1" or "x" is a usage
    // error.
    if (parser.isSet(track)) {
        bool ok = false;
        const int n = parser.value(track).toInt(&ok);
        if (!ok || n < 1)
            return usage(tr("invalid track '%1': give a number from 1").arg(parser.value(track)));
        c.track = n - 1;
    }
    if (parser.isSet(trackLang)) {
        QString error;
        c.trackLanguages = TrackChoice::parseLanguages(parser.value(trackLang), &error);
        // An empty result means the list was refused; error holds the part that was not
        // understood.
        if (!c.trackLanguages)
            return usage(tr("invalid track-lang: %1: give ISO 639 codes or English language names").arg(error));
    }
    c.allTracks = parser.isSet(allTracks);
    c.splitChapters = parser.isSet(splitChapters);
    c.lyrics = parser.isSet(lyrics);
    c.portableNames = parser.isSet(portableNames);
    // Which file would a chapter of the second track be? Neither answer is
    // what everyone expects: the two are not combined.
    if (c.allTracks && c.splitChapters)
        return usage(tr("--split-chapters and --all-tracks cannot be combined"));
    if (parser.isSet(jobs)) {
        bool ok = false;
        const int n = parser.value(jobs).toInt(&ok);
        // 0 is accepted and kept as 0, meaning one conversion per core (see simultaneousJobs); any
        // value above MaxJobs is refused.
        if (!ok || n < 0 || n > MaxJobs)
            return usage(
                tr("invalid jobs '%1': allowed are 0 (one per core) to %2").arg(parser.value(jobs)).arg(MaxJobs));
        c.jobs = n;
    }
    if (parser.isSet(onExists)) {
        static const QStringList actions{QStringLiteral("ask"), QStringLiteral("skip"), QStringLiteral("overwrite"),
                                         QStringLiteral("rename"), QStringLiteral("verify")};
        // Compared in lower case, so "SKIP" is accepted.
        const int at = int(actions.indexOf(parser.value(onExists).toLower()));
        if (at < 0)
            return usage(tr("invalid on-exists '%1': allowed are %2").arg(parser.value(onExists), joined(actions)));
        // The +1 steps past OnExists::Default, so this list has to keep the order of the OnExists
        // values that follow it.
        c.onExists = OnExists(at + 1);
    }

    // The output choice: a preset by caption, or a format by its extension,
    // then codec, rate, bit rate and channels checked against the tables.
    // With neither a preset nor a format, the values change the user's
    // stored choice: that is resolved once the settings are loaded.
    const std::pair<const QCommandLineOption &, std::optional<QString> OutputRequest::*> outputOptions[] = {
        {preset, &OutputRequest::preset}, {format, &OutputRequest::format},   {codec, &OutputRequest::codec},
        {rate, &OutputRequest::rate},     {bitrate, &OutputRequest::bitrate}, {channels, &OutputRequest::channels}};
    // Each option that was given stores its raw text through the member pointer into the request;
    // checking the values against the tables is left to resolveOutput.
    for (const auto &[option, field] : outputOptions)
        if (parser.isSet(option))
            c.output.*field = parser.value(option);
    // With a preset or a format, the choice is complete now and is checked against the built-in
    // default preset. Codec or values alone, such as "--bitrate 192", wait for applyTo, which
    // checks them against the user's stored preset.
    if (c.output.preset || c.output.format) {
        QString error;
        c.preset = resolveOutput(c.output, defaultPreset(), &error);
        if (!c.preset)
            return usage(error);
    }

    QStringList named = parser.positionalArguments();
    // Fractions are allowed: "1.5" gives 1500 ms. The range is checked before the need for
    // --watch, so a bad value reports its own error first.
    if (parser.isSet(settle)) {
        bool ok = false;
        const double seconds = parser.value(settle).toDouble(&ok);
        if (!ok || seconds < 0 || seconds > 3600)
            return usage(tr("invalid settle '%1': give seconds from 0 to 3600").arg(parser.value(settle)));
        if (!parser.isSet(watch))
            return usage(tr("--settle needs --watch"));
        c.settleMs = qint64(seconds * 1000);
    }
    // Returns before --files-from and the sorting of names, so a watch run fills only
    // watchFolders, never files, folders or others.
    if (parser.isSet(watch)) {
        // Watching is the automatic mode without an end; a plan or a list
        // of files has no place in it.
        if (parser.isSet(dryRun) || parser.isSet(filesFrom))
            return usage(tr("--watch cannot be combined with %1")
                             .arg(parser.isSet(dryRun) ? QStringLiteral("--dry-run") : QStringLiteral("--files-from")));
        if (named.isEmpty())
            return usage(tr("--watch needs the folders to watch"));
        // Paths are made absolute and cleaned before the duplicate check, so "music/" and
        // "./music" are watched once.
        for (const QString &folder : std::as_const(named)) {
            const QFileInfo info(folder);
            // A folder that is not there yet is watched for.
            if (info.exists() && !info.isDir())
                return usage(tr("--watch: '%1' is not a folder").arg(folder));
            const QString absolute = QDir::cleanPath(info.absoluteFilePath());
            if (!c.watchFolders.contains(absolute))
                c.watchFolders << absolute;
        }
        c.watch = true;
        c.automatic = true;
        return c;
    }
    // A list that cannot be read is a usage error. Its names are added after the ones on the
    // command line and are then sorted like them.
    if (parser.isSet(filesFrom)) {
        c.filesFrom = parser.value(filesFrom);
        QString error;
        FilesList::RawNames raw;
        const std::optional<QStringList> listed = FilesList::read(*c.filesFrom, c.nullSeparated, &error, &raw);
        if (!listed)
            return usage(error);
        for (auto it = raw.cbegin(); it != raw.cend(); ++it)
            FilesList::noteRawName(c.rawNames, it.key(), it.value());
        named += *listed;
    }
    // Any video extension is taken here; the intake applies the user's
    // "accept every common video format" setting, read later.
    for (const QString &param : std::as_const(named)) {
        // A folder whose name has a video extension lands in both files and folders. A name that
        // is neither lands in others, which the automatic run reports as failed when the intake
        // ends.
        const bool video = isVideoFile(param, true);
        const bool folder = QFileInfo(param).isDir();
        if (video)
            c.files.append(param);
        if (folder)
            c.folders.append(param);
        if (!video && !folder)
            c.others.append(param);
    }
    return c;
}

QString CommandLine::usageText(const QString &problem)
{
    // The problem on one line, then a pointer to --help, each ending with a line end.
    return tr("free-quillstone: %1\nTry 'free-quillstone --help' for more information.\n").arg(problem);
}

// Builds the result in steps: a preset by caption; otherwise a format's first preset, or a Preset
// made from the format's first codec and that codec's defaults; otherwise `current`. Then the
// codec, and then rate, bit rate and channels, each checked against the chosen codec's lists. On
// any failure the result is empty and the message goes to `error` when one is given.
std::optional<Preset> CommandLine::resolveOutput(const OutputRequest &request, const Preset &current, QString *error)
{
    buildTables();
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return std::optional<Preset>();
    };
    std::optional<Preset> p;
    if (request.preset) {
        const QString name = request.preset->trimmed();
        QStringList captions;
        for (const Preset &candidate : presetTable) {
            captions << candidate.caption;
            // The first caption that matches, ignoring letter case, wins; the loop still collects
            // every caption for the error message.
            if (!p && candidate.caption.compare(name, Qt::CaseInsensitive) == 0)
                p = candidate;
        }
        if (!p)
            return fail(tr("unknown preset '%1': allowed are %2").arg(name, joined(captions)));
    }
    if (request.format) {
        const QString key = request.format->toLower();
        const QStringList keys = formatKeys();
        const int at = int(keys.indexOf(key));
        if (at < 0)
            return fail(tr("unknown format '%1': allowed are %2").arg(*request.format, joined(keys)));
        const AudioFormat &f = formatTable.at(at);
        // Example: an MP3 preset given together with "-f wav" is refused rather than having one
        // override the other.
        if (p && p->formatId != f.id)
            return fail(tr("preset '%1' is not a %2 preset").arg(p->caption, key));
        if (!p) {
            for (const Preset &candidate : presetTable)
                if (candidate.formatId == f.id) {
                    p = candidate;
                    break;
                }
        }
        if (!p) {
            Preset made;
            made.formatId = f.id;
            // A format without codecs gets codec id 0.
            made.codecId = f.audioCodecs.isEmpty() ? 0 : f.audioCodecs.first()->id;
            const AudioCodec ac = codecById(made.codecId);
            // With no current value, each entry takes the codec's default when its list has it,
            // else the list's first choice.
            made.samplingRate = keepOrDefault(ac.samplingRates, QString(), ac.defaultSamplingRate);
            made.bitrate = keepOrDefault(ac.bitrates, QString(), ac.defaultBitrate);
            made.channels = keepOrDefault(ac.channels, QString(), ac.defaultChannels);
            p = made;
        }
    }
    // Reached only when neither a preset nor a format was named.
    if (!p) // only codec or values given: change the current choice
        p = current;

    const AudioFormat f = formatById(p->formatId);
    if (request.codec) {
        const QString &name = *request.codec;
        QStringList names;
        const AudioCodec *chosen = nullptr;
        // Only codecs of the chosen format are offered, and either the full codec name or the
        // short name matches, ignoring letter case.
        for (AudioCodecPtr candidate : f.audioCodecs) {
            names << candidate->codecName;
            if (!chosen
                && (candidate->codecName.compare(name, Qt::CaseInsensitive) == 0
                    || candidate->shortName.compare(name, Qt::CaseInsensitive) == 0))
                chosen = candidate;
        }
        if (!chosen)
            return fail(tr("unknown codec '%1' for %2: allowed are %3").arg(name, f.longName, joined(names)));
        // Naming the codec already chosen changes nothing. A new codec keeps each old value that
        // it also offers; example: a bit rate of 192 stays if the new codec lists 192, and
        // otherwise becomes the new codec's default.
        if (chosen->id != p->codecId) {
            p->codecId = chosen->id;
            p->samplingRate = keepOrDefault(chosen->samplingRates, p->samplingRate, chosen->defaultSamplingRate);
            p->bitrate = keepOrDefault(chosen->bitrates, p->bitrate, chosen->defaultBitrate);
            p->channels = keepOrDefault(chosen->channels, p->channels, chosen->defaultChannels);
        }
    }
    // Looked up after the codec step, so the values are checked against the codec actually chosen.
    const AudioCodec ac = codecById(p->codecId);
    const struct
    {
        const std::optional<QString> &given;
        const QString &choices;
        QString Preset::*field;
        const char *what;
    } values[] = {{request.rate, ac.samplingRates, &Preset::samplingRate, "rate"},
                  {request.bitrate, ac.bitrates, &Preset::bitrate, "bitrate"},
                  {request.channels, ac.channels, &Preset::channels, "channels"}};
    for (const auto &v : values) {
        if (!v.given)
            continue;
        QString value = pick(v.choices, *v.given);
        // "auto" reads as "whatever the source has" where a list has no
        // "auto" of its own.
        if (value.isEmpty() && v.given->compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
            value = pick(v.choices, SameAsSource);
        if (value.isEmpty())
            return fail(tr("invalid %1 '%2' for %3: allowed are %4")
                            .arg(QLatin1String(v.what), *v.given, ac.shortName, joined(splitCodecList(v.choices))));
        (*p).*(v.field) = value;
    }
    // Recomputed so a changed preset does not keep the caption of the preset it was made from.
    p->caption = presetCaption(*p);
    return p;
}

// Example: "-j 4" gives 4, and "-j 0" gives simultaneousConversions(0); any other value (below
// zero) hands the stored setting to simultaneousConversions.
int CommandLine::simultaneousJobs(qint32 settingJobs) const
{
    // A number given here was checked against MaxJobs, past the setting's own limit.
    if (jobs > 0)
        return jobs;
    return simultaneousConversions(jobs == 0 ? 0 : settingJobs);
}

// Nobody can answer a question in the automatic mode: there, "ask" becomes Skip, and with no
// option the ask-before-overwrite setting gives Skip, otherwise Overwrite. In the window with no
// option, the settings decide.
BatchDriver::ExistingOutput CommandLine::existingOutputPolicy(bool askOverwrite) const
{
    using Existing = BatchDriver::ExistingOutput;
    switch (onExists) {
    case OnExists::Default:
        if (!automatic)
            return Existing::FromSettings;
        return askOverwrite ? Existing::Skip : Existing::Overwrite;
    case OnExists::Ask: return automatic ? Existing::Skip : Existing::Ask;
    case OnExists::Skip: return Existing::Skip;
    case OnExists::Overwrite: return Existing::Overwrite;
    case OnExists::Rename: return Existing::Rename;
    case OnExists::Verify: return Existing::Verify;
    }
    // Reached only for a value outside the enum.
    return Existing::FromSettings;
}

// Returns an empty string on success, or the usage text when codec or values given alone do not
// fit the stored preset. parse refuses --all-tracks with --split-chapters, so at most one of the
// two blocks below runs.
QString CommandLine::applyTo(Settings &settings) const
{
    if (outputFolder)
        settings.outputFolder = *outputFolder;
    if (sameFolder)
        settings.sameFolder = *sameFolder;
    if (recursive)
        settings.recurse = *recursive;
    if (trackLanguages)
        settings.trackLanguages = TrackChoice::joinLanguages(*trackLanguages);
    // Each of the two turns the other off for the run.
    if (allTracks) {
        settings.allTracks = true;
        settings.splitChapters = false;
    }
    if (splitChapters) {
        settings.splitChapters = true;
        settings.allTracks = false;
    }
    if (lyrics)
        settings.lyrics = true;
    if (portableNames)
        settings.portableNames = true;
    if (keepTree)
        settings.keepTree = *keepTree;
    if (namePattern)
        settings.namePattern = *namePattern;
    if (preset) {
        // A preset resolved at parse time replaces the stored one as a whole; codec or values
        // alone are resolved now against the stored preset.
        settings.preset = *preset;
    } else if (output.changesPreset()) {
        // Codec or values alone change the user's own choice.
        QString error;
        const std::optional<Preset> changed = resolveOutput(output, settings.preset, &error);
        if (!changed)
            return usageText(error);
        settings.preset = *changed;
    }
    return {};
}

// Mirrors applyTo field by field, taking the stored value back for each field applyTo changed, so
// settings saved after the run keep the user's own values. A field added to applyTo needs the same
// condition here, or the run's value would be saved.
void CommandLine::restoreStored(Settings &settings, const Settings &stored) const
{
    if (outputFolder)
        settings.outputFolder = stored.outputFolder;
    if (sameFolder)
        settings.sameFolder = stored.sameFolder;
    if (recursive)
        settings.recurse = stored.recurse;
    if (trackLanguages)
        settings.trackLanguages = stored.trackLanguages;
    // applyTo changed both track fields together, so both are taken back.
    if (allTracks) {
        settings.allTracks = stored.allTracks;
        settings.splitChapters = stored.splitChapters;
    }
    if (splitChapters) {
        settings.splitChapters = stored.splitChapters;
        settings.allTracks = stored.allTracks;
    }
    if (lyrics)
        settings.lyrics = stored.lyrics;
    if (portableNames)
        settings.portableNames = stored.portableNames;
    if (keepTree)
        settings.keepTree = stored.keepTree;
    if (namePattern)
        settings.namePattern = stored.namePattern;
    // Same condition as in applyTo, where either a named preset or codec or values alone replaced
    // the preset.
    if (preset || output.changesPreset())
        settings.preset = stored.preset;
}
