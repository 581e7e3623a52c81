// The command line: options beside the legacy "/AUTOMATE", what they set,
// and what a wrong one says.
#include "runs/commandline.h"
#include "presets/presettables.h"
#include "settings/settings.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

// Each slot is a Qt Test function. A _data slot fills the rows its partner then runs once per row.
// Every case goes through CommandLine::parse with a plain argument list that has no program name
// in front.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void options_data();
    void options();
    void wrongValues_data();
    void wrongValues();
    void outputChoice_data();
    void outputChoice();
    void filesAfterDoubleDash();
    void filesFromList_data();
    void filesFromList();
    void helpListsEveryOption();
    void appliedOnlyForTheRun();

private:
    // The scratch folder that holds the files initTestCase makes. filesAfterDoubleDash and
    // filesFromList build their paths under it, and filesFromList also writes its list file there.
    QString m_dir;
};

void TestCommandLine::initTestCase()
{
    // Runs once, before any test function, so the tables it builds are in place when a row is
    // parsed.
    buildTables();
    m_dir = QsTest::scratchDir() + QStringLiteral("/cmdline");
    // A folder whose name ends like a video file, so the tests can show it is listed as a folder
    // as well as a file.
    QVERIFY(QDir().mkpath(m_dir + QStringLiteral("/folder.avi")));
    // Makes three empty files: a video name, a video name that starts like an option, and a
    // non-video. Opening each QFile for writing creates the file, and it closes when it leaves
    // scope at the end of the loop body.
    for (const char *name : {"clip.mkv", "-dash.avi", "notes.txt"}) {
        QFile f(m_dir + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

void TestCommandLine::options_data()
{
    // A row gives the arguments, the expected action as an int, the expected automatic flag and at
    // most one field=value pair. An empty check makes options() verify instead that every optional
    // setting stayed unset.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("check"); // field=value to look at

    const int run = int(CommandLine::Action::Run);
    QTest::newRow("nothing") << QStringList() << run << false << "";
    QTest::newRow("legacy automate") << QStringList{"/AUTOMATE"} << run << true << "";
    // The legacy switch matches in any case and may be followed by files. The next row shows it
    // counts only as the first argument: after a file it sets nothing.
    QTest::newRow("legacy, lower case") << QStringList{"/automate", "x.mkv"} << run << true << "";
    QTest::newRow("legacy only first") << QStringList{"x.mkv", "/AUTOMATE"} << run << false << "";
    QTest::newRow("-a") << QStringList{"-a"} << run << true << "";
    QTest::newRow("--automate") << QStringList{"--automate"} << run << true << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(CommandLine::Action::ShowHelp) << false << "";
    // Help takes over the action even when -a came first. For rows that are not Run, options()
    // checks only the action and a non-empty message, so the automatic column is not compared
    // here.
    QTest::newRow("--help wins") << QStringList{"-a", "--help"} << int(CommandLine::Action::ShowHelp) << true << "";
    QTest::newRow("-v") << QStringList{"-v"} << int(CommandLine::Action::ShowVersion) << false << "";
    QTest::newRow("--version") << QStringList{"--version"} << int(CommandLine::Action::ShowVersion) << false << "";
    // A value can follow as the next argument or come after '='. The '=' form keeps the spaces
    // inside the value.
    QTest::newRow("-o") << QStringList{"-a", "-o", "/music"} << run << true << "output=/music";
    QTest::newRow("--output=") << QStringList{"--output=/m u"} << run << false << "output=/m u";
    QTest::newRow("--same-folder") << QStringList{"--same-folder"} << run << false << "same=1";
    QTest::newRow("-r") << QStringList{"-r"} << run << false << "recursive=1";
    // Short flags can be run together, so -ar sets both automatic and recursive.
    QTest::newRow("compacted -ar") << QStringList{"-ar"} << run << true << "recursive=1";
    // Track numbers are one-based on the command line and stored zero-based: -t 2 gives 1, and
    // --track=1 gives 0.
    QTest::newRow("-t 2") << QStringList{"-t", "2"} << run << false << "track=1";
    QTest::newRow("--track=1") << QStringList{"--track=1"} << run << false << "track=0";
    // The list is split on commas and trimmed. Each entry, whether a two-letter code, an English
    // name or a three-letter code, becomes the three-letter code shown: ja, English and deu become
    // jpn, eng and ger.
    QTest::newRow("--track-lang") << QStringList{"--track-lang", "ja, English,deu"} << run << false
                                  << "tracklang=jpn,eng,ger";
    QTest::newRow("--track-lang=") << QStringList{"--track-lang=fre"} << run << false << "tracklang=fre";
    QTest::newRow("--all-tracks") << QStringList{"-a", "--all-tracks"} << run << true << "alltracks=1";
    QTest::newRow("--split-chapters") << QStringList{"-a", "--split-chapters"} << run << true << "splitchapters=1";
    QTest::newRow("--lyrics") << QStringList{"-a", "--lyrics"} << run << true << "lyrics=1";
    QTest::newRow("--portable-names") << QStringList{"-a", "--portable-names"} << run << true << "portable=1";
    // 0 is accepted for jobs and kept as 0. wrongValues shows that 256 is the highest count
    // allowed.
    QTest::newRow("-j 0") << QStringList{"-j", "0"} << run << false << "jobs=0";
    QTest::newRow("--jobs 16") << QStringList{"--jobs", "16"} << run << false << "jobs=16";
    QTest::newRow("--jobs 256") << QStringList{"--jobs", "256"} << run << false << "jobs=256";
    QTest::newRow("--json") << QStringList{"-a", "--json"} << run << true << "json=1";
    QTest::newRow("--report") << QStringList{"-a", "--report", "/r.jsonl"} << run << true << "report=/r.jsonl";
    QTest::newRow("--dry-run") << QStringList{"-a", "--dry-run"} << run << true << "dryrun=1";
    QTest::newRow("--no-config") << QStringList{"-a", "--no-config"} << run << true << "noconfig=1";
    QTest::newRow("--log-dir") << QStringList{"-a", "--log-dir", "/logs"} << run << true << "logdir=/logs";
    // The --on-exists word matches in any case. It is compared here as the int value of the
    // resulting enum.
    QTest::newRow("--on-exists skip") << QStringList{"--on-exists", "skip"} << run << false << "exists=2";
    QTest::newRow("--on-exists RENAME") << QStringList{"--on-exists", "RENAME"} << run << false << "exists=4";
    QTest::newRow("--on-exists verify") << QStringList{"-a", "--on-exists", "verify"} << run << true << "exists=5";
    QTest::newRow("--no-restore") << QStringList{"--no-restore"} << run << false << "norestore=1";
    QTest::newRow("-q") << QStringList{"-q"} << run << false << "quiet=1";
    // Every argument after --watch is a folder to watch. /srv/in and /srv/in/ count as one folder
    // and order is kept. The options() branch also requires that folders stays empty and settleMs
    // defaults to 3000.
    QTest::newRow("--watch") << QStringList{"--watch", "/srv/in", "/srv/in/", "/srv/b"} << run << true
                             << "watch=/srv/in,/srv/b";
    // --settle takes seconds and stores milliseconds, so 0.5 becomes 500. Here the watched folder
    // follows the --settle value.
    QTest::newRow("--settle") << QStringList{"--watch", "--settle", "0.5", "/srv/in"} << run << true << "settle=500";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(bool, automatic);
    QFETCH(QString, check);

    // parse is static and returns the whole result, so each row gets its own CommandLine.
    const CommandLine c = CommandLine::parse(args);
    QCOMPARE(int(c.action), action);
    // Help and version rows carry their text in message and get no further checks.
    if (c.action != CommandLine::Action::Run) {
        QVERIFY(!c.message.isEmpty());
        return;
    }
    QCOMPARE(c.automatic, automatic);
    // field is the text before the first '=' and value is everything after it, so a value may
    // itself contain '='. An empty check gives an empty field, which falls through to the last
    // branch.
    const QString field = check.section(QLatin1Char('='), 0, 0);
    const QString value = check.section(QLatin1Char('='), 1);
    // Optional members are read through value_or, so an unset one fails the comparison instead of
    // being dereferenced. The same and recursive branches ignore value.
    if (field == QLatin1String("output"))
        QCOMPARE(c.outputFolder.value_or(QString()), value);
    else if (field == QLatin1String("same"))
        QCOMPARE(c.sameFolder.value_or(false), true);
    else if (field == QLatin1String("recursive"))
        QCOMPARE(c.recursive.value_or(false), true);
    else if (field == QLatin1String("track"))
        QCOMPARE(c.track, value.toInt());
    else if (field == QLatin1String("tracklang"))
        QCOMPARE(c.trackLanguages.value_or(QStringList()).join(QLatin1Char(',')), value);
    else if (field == QLatin1String("alltracks"))
        QVERIFY(c.allTracks);
    else if (field == QLatin1String("splitchapters"))
        QVERIFY(c.splitChapters);
    else if (field == QLatin1String("lyrics"))
        QVERIFY(c.lyrics);
    else if (field == QLatin1String("portable"))
        QVERIFY(c.portableNames);
    else if (field == QLatin1String("jobs"))
        QCOMPARE(c.jobs, value.toInt());
    else if (field == QLatin1String("exists"))
        QCOMPARE(int(c.onExists), value.toInt());
    else if (field == QLatin1String("quiet"))
        QVERIFY(c.quiet);
    else if (field == QLatin1String("json"))
        QVERIFY(c.json);
    else if (field == QLatin1String("report"))
        QCOMPARE(c.report.value_or(QString()), value);
    else if (field == QLatin1String("dryrun"))
        QVERIFY(c.dryRun);
    else if (field == QLatin1String("noconfig"))
        QVERIFY(c.noConfig);
    else if (field == QLatin1String("norestore"))
        QVERIFY(c.noRestore);
    else if (field == QLatin1String("logdir"))
        QCOMPARE(c.logDir.value_or(QString()), value);
    else if (field == QLatin1String("watch"))
        QVERIFY(c.watch && c.watchFolders.join(u',') == value && c.folders.isEmpty() && c.settleMs == 3000);
    else if (field == QLatin1String("settle"))
        QCOMPARE(c.settleMs, value.toLongLong());
    else {
        // Rows without a check must leave every optional setting unset and track and jobs at -1,
        // the value they hold when the option is absent.
        QVERIFY(!c.json && !c.report && !c.dryRun && !c.noConfig && !c.logDir && !c.noRestore);
        QVERIFY(!c.outputFolder && !c.sameFolder && !c.recursive && !c.preset);
        QCOMPARE(c.track, -1);
        QVERIFY(!c.trackLanguages && !c.allTracks && !c.splitChapters && !c.lyrics && !c.portableNames);
        QCOMPARE(c.jobs, -1);
    }
}

void TestCommandLine::wrongValues_data()
{
    // A row pairs arguments that parse must refuse with a piece of text its message must contain,
    // often the list or range of allowed values.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says"); // part of the message

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
    QTest::newRow("missing value") << QStringList{"-o"} << "Missing value";
    // Track numbers start at 1, and both 0 and a word get the same hint.
    QTest::newRow("track 0") << QStringList{"-t", "0"} << "from 1";
    QTest::newRow("track word") << QStringList{"--track", "two"} << "from 1";
    QTest::newRow("unknown language") << QStringList{"--track-lang", "jpn,qqq"} << "unknown language 'qqq'";
    // und is refused with a different message than an unknown code such as qqq; this one names the
    // accepted forms.
    QTest::newRow("no language") << QStringList{"--track-lang", "und"} << "ISO 639 codes or English language names";
    QTest::newRow("jobs 257") << QStringList{"-j", "257"} << "0 (one per core) to 256";
    QTest::newRow("watch nothing") << QStringList{"--watch"} << "--watch needs the folders to watch";
    // A watched path must be a folder, and /dev/null exists but is not one.
    QTest::newRow("watch a file") << QStringList{"--watch", "/dev/null"} << "'/dev/null' is not a folder";
    // --watch cannot be combined with --dry-run, and the next row shows --settle is refused
    // without --watch.
    QTest::newRow("watch dry run") << QStringList{"--watch", "--dry-run", "/tmp"}
                                   << "cannot be combined with --dry-run";
    QTest::newRow("settle alone") << QStringList{"--settle", "2", "/tmp"} << "--settle needs --watch";
    QTest::newRow("settle word") << QStringList{"--watch", "--settle", "soon", "/tmp"} << "0 to 3600";
    QTest::newRow("on-exists") << QStringList{"--on-exists", "maybe"} << "ask, skip, overwrite, rename, verify";
    QTest::newRow("format") << QStringList{"-f", "xyz"} << "mp3, wav";
    QTest::newRow("preset") << QStringList{"-p", "Loudest"} << "CD quality";
    // Codec, rate, bitrate and channel values are checked against the format chosen with -f, and
    // the message lists what that format allows.
    QTest::newRow("codec") << QStringList{"-f", "mp3", "--codec", "pcm_s16le"} << "libmp3lame";
    QTest::newRow("rate") << QStringList{"-f", "mp3", "--rate", "12345"} << "44100";
    QTest::newRow("bitrate") << QStringList{"-f", "mp3", "--bitrate", "999"} << "320";
    QTest::newRow("channels") << QStringList{"-f", "mp3", "--channels", "5.1"} << "stereo, mono";
    QTest::newRow("list missing") << QStringList{"--files-from", "/nonexistent/list"} << "cannot read the list";
    QTest::newRow("chapters with all tracks")
        << QStringList{"--split-chapters", "--all-tracks"} << "--split-chapters and --all-tracks cannot be combined";
    // 7.1 is refused for MP3, though outputChoice shows it is accepted for m4a and WAV.
    QTest::newRow("7.1 in MP3") << QStringList{"-f", "mp3", "--channels", "7.1"} << "stereo, mono, source";
    // For the original format, source is not an allowed rate, and the message lists the allowed
    // ones starting with auto.
    QTest::newRow("rate source of a copy") << QStringList{"-f", "original", "--rate", "source"} << "allowed are auto";
    // A preset named with -p must belong to the format given with -f.
    QTest::newRow("preset against format") << QStringList{"-p", "Audio CD", "-f", "mp3"} << "not a mp3 preset";
}

void TestCommandLine::wrongValues()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const CommandLine c = CommandLine::parse(args);
    // Every usage error must also point the user to --help. If the expected part is missing, the
    // whole message is printed.
    QCOMPARE(c.action, CommandLine::Action::UsageError);
    QVERIFY2(c.message.contains(says), qPrintable(c.message));
    QVERIFY(c.message.contains(QStringLiteral("--help")));
}

void TestCommandLine::outputChoice_data()
{
    // A row gives the arguments and the preset that parse must build: its caption, the codec name
    // behind codecId, and the rate, bitrate and channel strings.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("bitrate");
    QTest::addColumn<QString>("channels");

    // Preset names match in any case, and the stored caption keeps the preset's own spelling.
    QTest::newRow("preset, any case") << QStringList{"-p", "audio cd"} << "Audio CD"
                                      << "pcm_s16le"
                                      << "44100"
                                      << "auto"
                                      << "stereo";
    // A format alone picks its starting preset, which is CD quality for MP3.
    QTest::newRow("format only") << QStringList{"-f", "MP3"} << "CD quality"
                                 << "libmp3lame"
                                 << "44100"
                                 << "320"
                                 << "stereo";
    // Changing a value from the format's preset makes the caption Custom. The next row shows that
    // values matching another preset take that preset's caption instead: MP3 at 128 becomes For
    // Mobile Devices.
    QTest::newRow("format and values") << QStringList{"-f", "mp3", "--bitrate", "192", "--channels", "mono"} << "Custom"
                                       << "libmp3lame"
                                       << "44100"
                                       << "192"
                                       << "mono";
    QTest::newRow("values naming a preset") << QStringList{"-f", "mp3", "--bitrate", "128"} << "For Mobile Devices"
                                            << "libmp3lame"
                                            << "44100"
                                            << "128"
                                            << "stereo";
    // A codec may be named by its codec name or by its caption. WAV with pcm_s24le at 96000
    // matches DVD Audio. With PCM 8-bit and no rate given, the rate stays 96000 and the caption
    // becomes Custom.
    QTest::newRow("codec by name") << QStringList{"-f", "wav", "--codec", "pcm_s24le", "--rate", "96000"} << "DVD Audio"
                                   << "pcm_s24le"
                                   << "96000"
                                   << "auto"
                                   << "stereo";
    QTest::newRow("codec by caption") << QStringList{"-f", "wav", "--codec", "PCM 8-bit"} << "Custom"
                                      << "pcm_u8"
                                      << "96000"
                                      << "auto"
                                      << "stereo";
    // source, in any case, is stored as source. The next row shows that auto for rate and channels
    // is also stored as source.
    QTest::newRow("same as source") << QStringList{"-f", "flac", "--rate", "source", "--channels", "Source"}
                                    << "Lossless FLAC"
                                    << "flac"
                                    << "source"
                                    << "auto"
                                    << "source";
    QTest::newRow("auto reads as source")
        << QStringList{"-f", "mp3", "--rate", "auto", "--channels", "auto"} << "Custom"
        << "libmp3lame"
        << "source"
        << "320"
        << "source";
    // 7.1 for m4a keeps aac at a bitrate of 256, and for WAV the codec shown is pcm_s24le.
    QTest::newRow("7.1") << QStringList{"-f", "m4a", "--channels", "7.1"} << "Custom"
                         << "aac"
                         << "44100"
                         << "256"
                         << "7.1";
    QTest::newRow("7.1 WAV") << QStringList{"-f", "wav", "--channels", "7.1", "--rate", "48000"} << "Custom"
                             << "pcm_s24le"
                             << "48000"
                             << "auto"
                             << "7.1";
}

void TestCommandLine::outputChoice()
{
    QFETCH(QStringList, args);
    QFETCH(QString, caption);
    QFETCH(QString, codec);
    QFETCH(QString, rate);
    QFETCH(QString, bitrate);
    QFETCH(QString, channels);

    const CommandLine c = CommandLine::parse(args);
    // Every row must give a Run with a preset, even when only some values were passed.
    QCOMPARE(c.action, CommandLine::Action::Run);
    QVERIFY(c.preset);
    QCOMPARE(c.preset->caption, caption);
    // codecId is resolved through codecById so that codec names are compared rather than ids.
    QCOMPARE(codecById(c.preset->codecId).codecName, codec);
    QCOMPARE(c.preset->samplingRate, rate);
    QCOMPARE(c.preset->bitrate, bitrate);
    QCOMPARE(c.preset->channels, channels);
}

void TestCommandLine::filesAfterDoubleDash()
{
    const QString clip = m_dir + QStringLiteral("/clip.mkv");
    const QString dash = m_dir + QStringLiteral("/-dash.avi");
    const QString folder = m_dir + QStringLiteral("/folder.avi");
    // Makes the scratch folder current so the relative name -dash.avi finds the file made there.
    // The change lasts for the rest of the process.
    QDir::setCurrent(m_dir);
    // A file named like an option is a file after "--"; a folder named like
    // a video goes to both lists; other files are left out of both...
    const CommandLine c =
        CommandLine::parse({QStringLiteral("-a"), clip, QStringLiteral("--"), QStringLiteral("-dash.avi"), folder,
                            m_dir + QStringLiteral("/notes.txt")});
    QCOMPARE(c.action, CommandLine::Action::Run);
    // Relative names stay as given, and the order follows the arguments.
    QCOMPARE(c.files, (QStringList{clip, QStringLiteral("-dash.avi"), folder}));
    QCOMPARE(c.folders, QStringList{folder});
    // ... and kept aside, for the automatic mode to report.
    QCOMPARE(c.others, QStringList{m_dir + QStringLiteral("/notes.txt")});
    // Without "--" it is an unknown option.
    QCOMPARE(CommandLine::parse({QStringLiteral("-dash.avi")}).action, CommandLine::Action::UsageError);
}

void TestCommandLine::filesFromList_data()
{
    // A row is the raw content of a list file, whether --null is passed, and the files and folders
    // parse must take from the list.
    QTest::addColumn<QByteArray>("list"); // "<dir>" stands for the scratch folder
    QTest::addColumn<bool>("null");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");

    // Blank lines are skipped and notes.txt is dropped. -dash.avi needs no -- inside a list.
    QTest::newRow("lines") << QByteArray("<dir>/clip.mkv\n\n<dir>/notes.txt\n<dir>/folder.avi\n<dir>/-dash.avi")
                           << false << QStringList{"<dir>/clip.mkv", "<dir>/folder.avi", "<dir>/-dash.avi"}
                           << QStringList{"<dir>/folder.avi"};
    // Carriage returns are removed along with the line feeds.
    QTest::newRow("CR line ends") << QByteArray("<dir>/clip.mkv\r\n\r\n<dir>/folder.avi\r\n") << false
                                  << QStringList{"<dir>/clip.mkv", "<dir>/folder.avi"}
                                  << QStringList{"<dir>/folder.avi"};
    // With --null only NUL ends an entry, so a newline can be part of a name, and the empty entry
    // between two NULs is skipped. The second name was never created on disk, yet it is kept.
    QTest::newRow("NUL-separated") << (QByteArray("<dir>/clip.mkv") + '\0' + '\0' + "<dir>/line\nbreak.mkv" + '\0')
                                   << true << QStringList{"<dir>/clip.mkv", "<dir>/line\nbreak.mkv"} << QStringList();
    // An empty list still gives a Run, with nothing to convert.
    QTest::newRow("empty") << QByteArray() << false << QStringList() << QStringList();
}

void TestCommandLine::filesFromList()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, null);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    // The placeholder in the bytes is replaced with the folder encoded as file names are, while
    // the expected lists use its QString form.
    list.replace("<dir>", QFile::encodeName(m_dir));
    files.replaceInStrings(QStringLiteral("<dir>"), m_dir);
    folders.replaceInStrings(QStringLiteral("<dir>"), m_dir);
    const QString path = m_dir + QStringLiteral("/list.txt");
    QFile f(path);
    // Truncate is needed because every row reuses list.txt.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write would leave a list that differs from the one the row describes.
    QCOMPARE(f.write(list), list.size());
    f.close();
    QStringList args{QStringLiteral("-a"), QStringLiteral("--files-from"), path};
    if (null)
        args << QStringLiteral("--null");
    const CommandLine c = CommandLine::parse(args);
    QCOMPARE(c.action, CommandLine::Action::Run);
    QCOMPARE(c.files, files);
    QCOMPARE(c.folders, folders);
    QCOMPARE(c.nullSeparated, null);
}

void TestCommandLine::helpListsEveryOption()
{
    // The help names every option the manual page documents.
    const QString help = CommandLine::helpText();
    // QS_SOURCE_DIR must point at the source tree, otherwise the manual page cannot be opened and
    // the test fails.
    QFile man(qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/resources/free-quillstone.1"));
    QVERIFY(man.open(QIODevice::ReadOnly));
    // Manual pages write a hyphen as \-, so it is turned back into a plain hyphen before matching.
    const QString page = QString::fromUtf8(man.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // Captures long options at the start of the text or after a character that is neither a word
    // character nor a hyphen. A dash run inside a word, as in x--y, is not taken for an option.
    const QRegularExpression option(QStringLiteral("(?:^|[^\\w-])(--[a-z][a-z-]*)"));
    QStringList inPage;
    for (auto it = option.globalMatch(page); it.hasNext();)
        inPage << it.next().captured(1);
    inPage.removeDuplicates();
    // At least 15 distinct options are required, so a page read empty or a pattern that matches
    // nothing cannot pass by checking an empty list.
    QVERIFY(inPage.size() >= 15);
    for (const QString &o : std::as_const(inPage))
        QVERIFY2(help.contains(o), qPrintable(o));
    // The version text must start with the program's name followed by a space.
    QVERIFY(CommandLine::versionText().startsWith(QStringLiteral("Free Quillstone ")));
}

void TestCommandLine::appliedOnlyForTheRun()
{
    // stored stands for the saved settings. The command line may change them only in the copy used
    // for the run.
    Settings stored;
    stored.outputFolder = QStringLiteral("/stored");
    stored.preset = defaultPreset();
    stored.trackLanguages = QStringLiteral("ita");
    const CommandLine c =
        CommandLine::parse({QStringLiteral("-o"), QStringLiteral("/run"), QStringLiteral("-r"), QStringLiteral("-p"),
                            QStringLiteral("Audio CD"), QStringLiteral("--track-lang"), QStringLiteral("Japanese"),
                            QStringLiteral("--all-tracks"), QStringLiteral("--portable-names")});
    // applyTo changes s in place. -r sets recurse, and the English name Japanese is stored as jpn.
    Settings s = stored;
    c.applyTo(s);
    QVERIFY(s.portableNames);
    QCOMPARE(s.outputFolder, QStringLiteral("/run"));
    QVERIFY(s.recurse);
    QCOMPARE(s.preset.caption, QStringLiteral("Audio CD"));
    QCOMPARE(s.trackLanguages, QStringLiteral("jpn"));
    QVERIFY(s.allTracks);
    // What the window saves at close: the user's own values.
    s.askOverwrite = false; // changed in the window meanwhile
    // restoreStored copies back from stored each setting the command line changed and leaves the
    // rest as the window left them, so askOverwrite stays false.
    c.restoreStored(s, stored);
    QCOMPARE(s.outputFolder, QStringLiteral("/stored"));
    QVERIFY(!s.recurse);
    QCOMPARE(s.preset, stored.preset);
    QCOMPARE(s.trackLanguages, QStringLiteral("ita"));
    QVERIFY(!s.allTracks);
    QVERIFY(!s.portableNames);
    QVERIFY(!s.askOverwrite);

    // Each of the two several-file modes turns the other off for the run.
    stored.allTracks = true;
    // --split-chapters alone also clears allTracks in the run copy, and restoring brings back the
    // stored true.
    const CommandLine split = CommandLine::parse({QStringLiteral("--split-chapters")});
    s = stored;
    split.applyTo(s);
    QVERIFY(s.splitChapters);
    QVERIFY(!s.allTracks);
    split.restoreStored(s, stored);
    QVERIFY(!s.splitChapters);
    QVERIFY(s.allTracks);
}

QS_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
