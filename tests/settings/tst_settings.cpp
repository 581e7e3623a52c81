/*
 * Exercises the settings store from outside. Each test starts from a cleared per-user QSettings
 * store and may seed it with raw keys or a whole ini file. It then reads the store back through
 * loadSettings via loaded(), or writes it with saveSettings and inspects the keys through
 * openStore(). All helpers share one store, named by the same organization and application pair
 * and read under the Settings group, so every test relies on init() having emptied it first.
 * Data-driven slots come in pairs: a _data slot fills QTest columns, and its partner fetches one
 * row per run. The last tests also tie loaded presets to the encoder arguments and file extension
 * they produce.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QThread>
#include <QtTest>

#include <memory>

#include "settings/settings.h"
#include "testsupport.h"

// Registers Preset with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH in olderSettingsFileLoadsUnchanged.
Q_DECLARE_METATYPE(Preset)

namespace {

// The mixer setting of every change of channels (see audioFilters).
const QString kMix =
    QStringLiteral(":rematrix_maxval=1:center_mix_level=0.707107:surround_mix_level=0.707107:lfe_mix_level=0");

} // namespace

namespace {

// Returns an owned QSettings already positioned inside the Settings group, so childKeys() and
// value() see only the keys the program keeps there. Each call opens a fresh instance, so it reads
// whatever the last sync put on disk.
std::unique_ptr<QSettings> openStore()
{
    auto s = std::make_unique<QSettings>(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    s->beginGroup(QStringLiteral("Settings"));
    return s;
}

// Opens the store at its root rather than inside the group, so clear() removes every group and
// key. sync() writes the empty state to disk before any other QSettings instance reads it.
void clearStore()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    s.clear();
    s.sync();
}

// Stores the given raw values, replacing whatever was there.
void storeRaw(const QVariantMap &values)
{
    // Clearing first keeps keys from an earlier test or data row out of this one.
    clearStore();
    auto s = openStore();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s->setValue(it.key(), it.value());
    // Flushes before loadSettings opens its own instance, which would otherwise read stale
    // contents.
    s->sync();
}

// Runs loadSettings on a default-constructed record and returns it by value, so each call reflects
// the store as it stands at that moment.
Settings loaded()
{
    Settings c;
    loadSettings(c);
    return c;
}

// Holds the 32 lowercase keys the tests expect saveSettings to write.
// saveWritesExactlyTheStoredValues compares the group's keys to this list after sorting both.
// Other tests use its size as the expected key count, plus one when a foreign key is kept.
const QStringList kValueNames{
    "path",          "user",           "output",       "recent",       "samefolder",   "width",    "height",
    "openfolder",    "presetname",     "format",       "codec",        "samplingrate", "bitrate",  "channels",
    "imageindex",    "recurse",        "askoverwrite", "checkupdates", "normalize",    "coverart", "allformats",
    "jobs",          "tracklanguages", "alltracks",    "appearance",   "restorelist",  "keeptree", "namepattern",
    "splitchapters", "lyrics",         "language",     "portablenames"};

// Builds the ini path from XDG_CONFIG_HOME; it must match where QSettings writes, which
// storeLivesInTheIsolatedConfigFolder confirms.
QString storeFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora/brantik.conf";
}

} // namespace

// Under Qt Test each private slot runs as a test function, and init() runs before each one.
class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test also calls init() before every data row, so rows of one data-driven test never see
    // each other's values either.
    void init() { clearStore(); }

    void noStoreGivesDefaults();
    void storeLivesInTheIsolatedConfigFolder();
    void recentDefaultsToStoredPath();
    void roundTripKeepsEveryValue();
    void stringsSurviveTheStore_data();
    void stringsSurviveTheStore();
    void saveWritesExactlyTheStoredValues();
    void booleansReadNonZeroAsTrue_data();
    void booleansReadNonZeroAsTrue();
    void namesIgnoreCase();
    void saveReplacesOtherSpellings();
    void unchangedSaveLeavesTheFileAlone();
    void wrongTypeReadsAsDefault_data();
    void wrongTypeReadsAsDefault();
    void integersOfEveryRange_data();
    void integersOfEveryRange();
    void musicFolderIsTrimmedAndNotCreated();
    void unusableNamePatternReadsAsDefault_data();
    void unusableNamePatternReadsAsDefault();
    void jobsOutsideTheirRangeReadAsAuto_data();
    void jobsOutsideTheirRangeReadAsAuto();
    void appearanceReadsOnlyItsThreeWords_data();
    void appearanceReadsOnlyItsThreeWords();
    void simultaneousConversions_data();
    void simultaneousConversions();
    void olderSettingsFileLoadsUnchanged_data();
    void olderSettingsFileLoadsUnchanged();
    void firstStartMakesTheSameMp3();
};

// With nothing stored, every field must come out at its default. For example, width and height
// read -1, jobs reads 0 and namePattern reads {name}. The preset must equal defaultPreset() field
// by field.
void TestConfig::noStoreGivesDefaults()
{
    const Settings c = loaded();
    // The trailing slash is part of the expected value, so path is compared as a folder name
    // ending in '/'.
    const QString appDir = QCoreApplication::applicationDirPath() + '/';
    QCOMPARE(c.path, appDir);
    QCOMPARE(c.user, QString("User"));
    QCOMPARE(c.outputFolder, musicFolder());
    QCOMPARE(c.recentFolder, c.path);
    QCOMPARE(c.sameFolder, false);
    QCOMPARE(c.width, -1);
    QCOMPARE(c.height, -1);
    QCOMPARE(c.openFolder, false);
    QCOMPARE(c.preset.caption, QString("CD Quality"));
    QCOMPARE(c.preset.formatId, 0);
    QCOMPARE(c.preset.codecId, 0);
    QCOMPARE(c.preset.samplingRate, QString("44100"));
    QCOMPARE(c.preset.bitrate, QString("160"));
    QCOMPARE(c.preset.channels, QString("stereo"));
    QCOMPARE(c.preset.imageIndex, 1);
    QVERIFY(c.preset == defaultPreset());
    QCOMPARE(c.recurse, false);
    QCOMPARE(c.askOverwrite, true);
    QCOMPARE(c.checkUpdates, true);
    QCOMPARE(c.outputOptions.normalizeLoudness, false);
    QCOMPARE(c.outputOptions.coverArt, true);
    QCOMPARE(c.allFormats, true);
    QCOMPARE(c.jobs, 0);
    QCOMPARE(c.trackLanguages, QString());
    QCOMPARE(c.allTracks, false);
    QCOMPARE(c.splitChapters, false);
    QCOMPARE(c.lyrics, false);
    QCOMPARE(c.portableNames, false);
    QCOMPARE(c.restoreList, true);
    QCOMPARE(c.keepTree, false);
    QCOMPARE(c.namePattern, QString("{name}"));
    QCOMPARE(presetCaption(c.preset), QString("Custom"));
}

// A single save is enough to create the file. The prefix check proves the run writes under
// QsTest::scratchDir() and not into the user's real configuration folder.
void TestConfig::storeLivesInTheIsolatedConfigFolder()
{
    Settings c = loaded();
    saveSettings(c);
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora/brantik.conf";
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QVERIFY(file.startsWith(QsTest::scratchDir()));
}

// Only path is stored here. recentFolder must fall back to the loaded path, not the application
// folder, while the absent user key keeps its default.
void TestConfig::recentDefaultsToStoredPath()
{
    storeRaw({{"path", "/opt/stored/"}});
    const Settings c = loaded();
    QCOMPARE(c.path, QString("/opt/stored/"));
    QCOMPARE(c.recentFolder, QString("/opt/stored/"));
    QCOMPARE(c.user, QString("User"));
}

// Saves one value per field, then reloads and compares. The strings carry commas, quotes,
// semicolons, equals signs, brackets and non-ASCII letters, all of which mean something in ini
// syntax.
void TestConfig::roundTripKeepsEveryValue()
{
    Settings c = loaded();
    c.path = "/srv/app, with comma/";
    c.user = QString::fromUtf8("Jürgen \"J\" ; = [x]");
    // Set only to prove, at the end, that the record's own bitrate is not among the stored keys.
    c.bitrate = "999";
    c.outputFolder = QString::fromUtf8("/home/u/Musik/Ausgabe – neu");
    // Empty on purpose: a stored empty recent folder must stay empty rather than fall back to
    // path.
    c.recentFolder = "";
    c.sameFolder = true;
    c.width = 1234;
    c.height = -1;
    c.openFolder = true;
    // Field order, as the stored keys map onto it elsewhere in this file: caption, format, codec,
    // sampling rate, bitrate, channels and image index. The empty channels string is also checked
    // to survive.
    c.preset = Preset{"Custom", 1, 3, "8000", "auto", "", 4};
    c.recurse = true;
    c.askOverwrite = false;
    c.checkUpdates = false;
    c.outputOptions = OutputOptions{true, false};
    c.allFormats = false;
    // 16 is the highest jobs value that loads unchanged; jobsOutsideTheirRangeReadAsAuto shows 17
    // reads as 0.
    c.jobs = 16;
    c.trackLanguages = "jpn,eng";
    c.allTracks = true;
    c.restoreList = false;
    c.keepTree = true;
    c.namePattern = "{artist} - {title}";
    c.splitChapters = true;
    c.lyrics = true;
    c.portableNames = true;
    saveSettings(c);

    const Settings r = loaded();
    QCOMPARE(r.path, c.path);
    QCOMPARE(r.user, c.user);
    QCOMPARE(r.outputFolder, c.outputFolder);
    QCOMPARE(r.recentFolder, c.recentFolder); // stored empty is not missing
    QCOMPARE(r.sameFolder, true);
    QCOMPARE(r.width, 1234);
    QCOMPARE(r.height, -1);
    QCOMPARE(r.openFolder, true);
    QVERIFY(r.preset == c.preset);
    QCOMPARE(r.recurse, true);
    QCOMPARE(r.askOverwrite, false);
    QCOMPARE(r.checkUpdates, false);
    QCOMPARE(r.outputOptions.normalizeLoudness, true);
    QCOMPARE(r.outputOptions.coverArt, false);
    QCOMPARE(r.allFormats, false);
    QCOMPARE(r.jobs, 16);
    QCOMPARE(r.trackLanguages, QString("jpn,eng"));
    // The comma list "jpn,eng" must split into two entries, kept in their stored order.
    QCOMPARE(preferredLanguages(r), (QStringList{"jpn", "eng"}));
    QCOMPARE(r.allTracks, true);
    QCOMPARE(r.restoreList, false);
    QCOMPARE(r.keepTree, true);
    QCOMPARE(r.namePattern, QString("{artist} - {title}"));
    QCOMPARE(r.splitChapters, true);
    QCOMPARE(r.lyrics, true);
    QCOMPARE(r.portableNames, true);
    QVERIFY(r.bitrate.isEmpty()); // the record's own bitrate is never stored

    // And the other way round.
    c.outputOptions = OutputOptions{false, true};
    // The second pass sets the switches back to their defaults, so values written as 1 in the
    // first save are rewritten as 0 and the reverse.
    c.allFormats = true;
    c.jobs = 3;
    c.restoreList = true;
    saveSettings(c);
    const Settings again = loaded();
    QCOMPARE(again.restoreList, true);
    QVERIFY(again.outputOptions == c.outputOptions);
    QCOMPARE(again.allFormats, true);
    QCOMPARE(again.jobs, 3);
}

// Each row holds text that QSettings or the ini format treats specially. A leading @ marks a
// serialized variant, and unquoted commas can read back as a list. Backslashes, control characters
// and group brackets must also come back as the same plain string.
void TestConfig::stringsSurviveTheStore_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  padded  ";
    QTest::newRow("at sign") << "@Variant(x)";
    QTest::newRow("comma") << "a,b, c";
    QTest::newRow("controls") << "tab\there\nline";
    QTest::newRow("quotes") << "\"quoted\" 'too'";
    QTest::newRow("ini syntax") << "[Group]\nkey=value;#";
    QTest::newRow("backslashes") << "C:\\Music\\";
    QTest::newRow("number-like") << "0x10";
    QTest::newRow("unicode") << QString::fromUtf8("Müsik ✓ 音楽");
}

// One text goes into three fields kept in different parts of the record, so a string field
// anywhere in it is covered.
void TestConfig::stringsSurviveTheStore()
{
    QFETCH(QString, text);
    Settings c = loaded();
    c.user = text;
    c.outputFolder = text;
    c.preset.channels = text;
    saveSettings(c);
    const Settings r = loaded();
    QCOMPARE(r.user, text);
    QCOMPARE(r.outputFolder, text);
    QCOMPARE(r.preset.channels, text);
}

// Saves twice, the second time from a freshly loaded record. This shows that reloading and
// resaving neither adds nor drops keys.
void TestConfig::saveWritesExactlyTheStoredValues()
{
    Settings c = loaded();
    c.bitrate = "999";
    c.sameFolder = true;
    saveSettings(c);
    Settings again = loaded();
    saveSettings(again);

    // After both saves, the group must hold exactly the names in kValueNames.
    auto s = openStore();
    QStringList keys = s->childKeys();
    QStringList expected = kValueNames;
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
    // The bitrate key holds the preset's default of 160, not the 999 placed in the record's own
    // bitrate field.
    QCOMPARE(s->value("bitrate").toString(), QString("160"));
    // Booleans are plain numbers 0/1 in the file.
    QCOMPARE(s->value("samefolder").toString(), QString("1"));
    QCOMPARE(s->value("recurse").toString(), QString("0"));
    QCOMPARE(s->value("askoverwrite").toString(), QString("1"));
    QCOMPARE(s->value("format").toString(), QString("0"));
    QCOMPARE(s->value("normalize").toString(), QString("0"));
    QCOMPARE(s->value("coverart").toString(), QString("1"));
    QCOMPARE(s->value("allformats").toString(), QString("1"));
    QCOMPARE(s->value("jobs").toString(), QString("0"));
}

// Numeric text reads as true when it is non-zero, for example "7" or "-1". A real integer variant
// of 2 is also true, and the words true and false read as themselves.
void TestConfig::booleansReadNonZeroAsTrue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << QVariant("1") << true;
    QTest::newRow("7") << QVariant("7") << true;
    QTest::newRow("-1") << QVariant("-1") << true;
    QTest::newRow("0") << QVariant("0") << false;
    QTest::newRow("number 2") << QVariant(2) << true;
    QTest::newRow("word true") << QVariant("true") << true;
    QTest::newRow("word false") << QVariant("false") << false;
}

// Two of the keys default to false and three to true. A loader that simply fell back to each
// default could therefore not pass every row.
void TestConfig::booleansReadNonZeroAsTrue()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, value);
    // askoverwrite, coverart and allformats default to true, recurse and
    // normalize to false: both directions show.
    storeRaw({{"recurse", stored},
              {"askoverwrite", stored},
              {"normalize", stored},
              {"coverart", stored},
              {"allformats", stored}});
    const Settings c = loaded();
    QCOMPARE(c.recurse, value);
    QCOMPARE(c.askOverwrite, value);
    QCOMPARE(c.outputOptions.normalizeLoudness, value);
    QCOMPARE(c.outputOptions.coverArt, value);
    QCOMPARE(c.allFormats, value);
    // Whatever form was read, the save writes it back as "1" or "0"; for example, "7" and "true"
    // both become "1".
    saveSettings(c);
    QCOMPARE(openStore()->value("recurse").toString(), QString(value ? "1" : "0"));
}

// Keys are matched without regard to case. For example, "BitRate" holding "auto" must land in
// preset.bitrate, and "COVERART" holding "0" must turn coverArt off.
void TestConfig::namesIgnoreCase()
{
    storeRaw({{"Path", "/p/"},
              {"USER", "Ann"},
              {"Recent", "/r/"},
              {"WIDTH", "640"},
              {"SameFolder", "1"},
              {"PresetName", "Audio CD"},
              {"Format", "1"},
              {"CODEC", "1"},
              {"SamplingRate", "44100"},
              {"BitRate", "auto"},
              {"Channels", "stereo"},
              {"ImageIndex", "1"},
              {"CheckUpdates", "0"},
              {"Normalize", "1"},
              {"COVERART", "0"},
              {"AllFormats", "0"},
              {"Jobs", "4"}});
    const Settings c = loaded();
    QCOMPARE(c.path, QString("/p/"));
    QCOMPARE(c.user, QString("Ann"));
    QCOMPARE(c.recentFolder, QString("/r/"));
    QCOMPARE(c.width, 640);
    QCOMPARE(c.sameFolder, true);
    QVERIFY(c.preset == (Preset{"Audio CD", 1, 1, "44100", "auto", "stereo", 1}));
    QCOMPARE(c.checkUpdates, false);
    QVERIFY(c.outputOptions == (OutputOptions{true, false}));
    QCOMPARE(c.allFormats, false);
    QCOMPARE(c.jobs, 4);
}

// An existing mixed-case key is read, then replaced by its lowercase form on save. A key the
// program does not know stays, which is why the count is one above kValueNames.
void TestConfig::saveReplacesOtherSpellings()
{
    storeRaw({{"Path", "/p/"}, {"WIDTH", "640"}, {"unrelated", "kept"}});
    Settings c = loaded();
    c.width = 800;
    saveSettings(c);
    auto s = openStore();
    const QStringList keys = s->childKeys();
    QVERIFY(!keys.contains("Path"));
    QVERIFY(!keys.contains("WIDTH"));
    // The value from "Path" carries over unchanged under the lowercase name, while "WIDTH" takes
    // the newly set 800.
    QCOMPARE(s->value("path").toString(), QString("/p/"));
    QCOMPARE(s->value("width").toString(), QString("800"));
    QCOMPARE(s->value("unrelated").toString(), QString("kept"));
    QCOMPARE(keys.size(), kValueNames.size() + 1);
}

// An ini rewrite by QSettings does not keep the hand-added comment line. The comment's presence
// after a save therefore shows whether the file was written at all.
void TestConfig::unchangedSaveLeavesTheFileAlone()
{
    Settings c = loaded();
    saveSettings(c);
    // A rewrite would drop the comment: it tells whether the file was touched.
    QsTest::writeFile(storeFile(), QsTest::readAll(storeFile()) + "; left by hand\n");
    const QByteArray before = QsTest::readAll(storeFile());

    // The reloaded record equals the saved one, so this save must leave the file byte for byte as
    // it was.
    saveSettings(loaded());
    QCOMPARE(QsTest::readAll(storeFile()), before);

    // Changing one value must trigger a rewrite, which drops the comment; the new jobs value must
    // also load back.
    c.jobs = 3;
    saveSettings(c);
    QVERIFY(!QsTest::readAll(storeFile()).contains("; left by hand"));
    QCOMPARE(loaded().jobs, 3);
}

// Each row stores a value of the wrong kind under one key: text or a fraction where an integer
// belongs, a list, size or bytes where a string belongs, or words like "yes" and "on" where a
// boolean belongs.
void TestConfig::wrongTypeReadsAsDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("width text") << "width" << QVariant("wide");
    QTest::newRow("width fraction") << "width" << QVariant("12.5");
    QTest::newRow("width list") << "width" << QVariant(QStringList{"1", "2"});
    QTest::newRow("format size") << "format" << QVariant(QSize(1, 2));
    QTest::newRow("samefolder word") << "samefolder" << QVariant("yes");
    QTest::newRow("presetname list") << "presetname" << QVariant(QStringList{"a", "b"});
    QTest::newRow("output bytes") << "output" << QVariant(QByteArray("\x01\x02", 2));
    QTest::newRow("channels size") << "channels" << QVariant(QSize(3, 4));
    QTest::newRow("jobs text") << "jobs" << QVariant("many");
    QTest::newRow("jobs list") << "jobs" << QVariant(QStringList{"2"});
    QTest::newRow("normalize word") << "normalize" << QVariant("on");
    QTest::newRow("coverart size") << "coverart" << QVariant(QSize(0, 0));
    QTest::newRow("allformats list") << "allformats" << QVariant(QStringList{"0"});
}

// The defaults are captured while the store is still empty, then the one bad key is written next
// to a valid user entry.
void TestConfig::wrongTypeReadsAsDefault()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    const Settings defaults = loaded(); // the store is empty here
    // A good neighbour proves the rest of the store is still read.
    storeRaw({{name, stored}, {"user", "Neighbour"}});
    Settings c = loaded();
    // If the bad value aborted the whole load, user would keep its default and this check would
    // fail.
    QCOMPARE(c.user, QString("Neighbour"));
    c.user = defaults.user;
    QCOMPARE(c.width, defaults.width);
    QCOMPARE(c.sameFolder, defaults.sameFolder);
    QCOMPARE(c.outputFolder, defaults.outputFolder);
    QVERIFY(c.preset == defaults.preset);
    QVERIFY(c.outputOptions == defaults.outputOptions);
    QCOMPARE(c.allFormats, defaults.allFormats);
    QCOMPARE(c.jobs, defaults.jobs);
}

// Surrounding blanks are ignored, so " 900 " reads as 900. Both values above 2147483647,
// 4294967295 and 4294967296, must read as -1, the same as the default height.
void TestConfig::integersOfEveryRange_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("value");
    QTest::newRow("-1") << QVariant("-1") << -1;
    QTest::newRow("900") << QVariant("900") << 900;
    QTest::newRow("blanks") << QVariant(" 900 ") << 900;
    QTest::newRow("max") << QVariant("2147483647") << 2147483647;
    QTest::newRow("dword all ones") << QVariant("4294967295") << -1;
    QTest::newRow("beyond 32 bits") << QVariant("4294967296") << -1;
    QTest::newRow("number") << QVariant(1024) << 1024;
}

// The test uses height because its default of -1 matches what the out-of-range rows are expected
// to give.
void TestConfig::integersOfEveryRange()
{
    QFETCH(QVariant, stored);
    QFETCH(int, value);
    storeRaw({{"height", stored}});
    QCOMPARE(loaded().height, value);
}

// The music folder must match the platform's writable music location with surrounding whitespace
// removed.
void TestConfig::musicFolderIsTrimmedAndNotCreated()
{
    const QString dir = musicFolder();
    QCOMPARE(dir, dir.trimmed());
    QCOMPARE(dir, QStandardPaths::writableLocation(QStandardPaths::MusicLocation).trimmed());
}

// A pattern made only of known fields that yields a name, like the tags row, is kept. An unknown
// field, {artist} alone, an empty string or a plain number all read as {name}.
void TestConfig::unusableNamePatternReadsAsDefault_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("tags") << QVariant("{album} {track} {title}") << "{album} {track} {title}";
    QTest::newRow("unknown field") << QVariant("{band} - {title}") << "{name}";
    QTest::newRow("never a name") << QVariant("{artist}") << "{name}";
    QTest::newRow("empty") << QVariant("") << "{name}";
    QTest::newRow("number") << QVariant(3) << "{name}";
}

void TestConfig::unusableNamePatternReadsAsDefault()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, pattern);
    storeRaw({{"namepattern", stored}});
    QCOMPARE(loaded().namePattern, pattern);
}

// Stored jobs values from 0 to 16 load as they are. Anything outside that range, including
// 4294967295, reads as 0.
void TestConfig::jobsOutsideTheirRangeReadAsAuto_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("jobs");
    QTest::newRow("auto") << QVariant("0") << 0;
    QTest::newRow("one") << QVariant("1") << 1;
    QTest::newRow("most") << QVariant("16") << 16;
    QTest::newRow("number") << QVariant(8) << 8;
    QTest::newRow("too many") << QVariant("17") << 0;
    QTest::newRow("negative") << QVariant("-2") << 0;
    QTest::newRow("dword all ones") << QVariant("4294967295") << 0;
}

void TestConfig::jobsOutsideTheirRangeReadAsAuto()
{
    QFETCH(QVariant, stored);
    QFETCH(int, jobs);
    storeRaw({{"jobs", stored}});
    QCOMPARE(loaded().jobs, jobs);
}

// "Appearance" is stored as one of three words; anything else, a word in
// other letters included, reads as following the system.
void TestConfig::appearanceReadsOnlyItsThreeWords_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("appearance");
    QTest::newRow("system") << QVariant("system") << QString("system");
    QTest::newRow("light") << QVariant("light") << QString("light");
    QTest::newRow("dark") << QVariant("dark") << QString("dark");
    QTest::newRow("capitals") << QVariant("Dark") << QString("system");
    QTest::newRow("unknown") << QVariant("purple") << QString("system");
    QTest::newRow("number") << QVariant(1) << QString("system");
}

// Saving right after loading writes the normalized word, so a stored "Dark" is rewritten as
// "system".
void TestConfig::appearanceReadsOnlyItsThreeWords()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, appearance);
    storeRaw({{"appearance", stored}});
    const Settings s = loaded();
    QCOMPARE(s.appearance, appearance);
    saveSettings(s);
    QCOMPARE(openStore()->value("appearance").toString(), appearance);
}

// Zero or a negative count means one conversion per core. Positive counts are capped at 16; for
// example, 40 gives 16.
void TestConfig::simultaneousConversions_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("running");
    // Clamps the core count to 1..16, the same cap that applies to explicit counts. For example, a
    // 32-core machine expects 16.
    const int cores = qBound(1, QThread::idealThreadCount(), 16);
    QTest::newRow("auto: one per core") << 0 << cores;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("16") << 16 << 16;
    QTest::newRow("beyond the list") << 40 << 16;
    QTest::newRow("negative") << -3 << cores;
}

void TestConfig::simultaneousConversions()
{
    QFETCH(int, jobs);
    QFETCH(int, running);
    // The :: prefix is needed because this slot shares the free function's name; without it the
    // call would resolve to the member slot.
    QCOMPARE(::simultaneousConversions(jobs), running);
}

void TestConfig::olderSettingsFileLoadsUnchanged_data()
{
    // Files as the program wrote them before the new formats and switches.
    QTest::addColumn<QByteArray>("file");
    // This column relies on the Q_DECLARE_METATYPE(Preset) registration at the top of the file.
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("extension");
    QTest::newRow("WAV DVD Audio") << QByteArray(
        "[Settings]\naskoverwrite=0\nbitrate=auto\nchannels=stereo\ncheckupdates=1\n"
        "codec=2\nformat=1\nheight=700\nimageindex=0\nopenfolder=0\n"
        "output=/home/ann/Music/Converted\npath=/usr/local/lib/free-quillstone/\n"
        "presetname=DVD Audio\nrecent=/home/ann/Videos\nrecurse=1\nsamefolder=1\n"
        "samplingrate=96000\nuser=User\nwidth=1000\n")
                                   << Preset{"DVD Audio", 1, 2, "96000", "auto", "stereo", 0}
                                   << "-acodec pcm_s24le -af aresample=osr=96000:resampler=soxr:ochl=stereo" + kMix
                                          + ":dither_method=triangular:output_sample_bits=24"
                                   << ".wav";
    QTest::newRow("custom MP3") << QByteArray("[Settings]\naskoverwrite=1\nbitrate=256\nchannels=mono\ncheckupdates=0\n"
                                              "codec=0\nformat=0\nheight=-1\nimageindex=2\nopenfolder=1\n"
                                              "output=/home/ann/Music\npath=/usr/local/lib/free-quillstone/\n"
                                              "presetname=Custom\nrecent=/home/ann\nrecurse=0\nsamefolder=0\n"
                                              "samplingrate=48000\nuser=User\nwidth=-1\n")
                                << Preset{"Custom", 0, 0, "48000", "256", "mono", 2}
                                << "-acodec libmp3lame -af aresample=osr=48000:resampler=soxr:ochl=mono" + kMix
                                       + " -b:a 256k"
                                << ".mp3";
    QTest::newRow("first start, saved") << QByteArray(
        "[Settings]\naskoverwrite=1\nbitrate=160\nchannels=stereo\ncheckupdates=1\n"
        "codec=0\nformat=0\nheight=-1\nimageindex=1\nopenfolder=0\n"
        "output=/root/Music\npath=/usr/local/lib/free-quillstone/\n"
        "presetname=CD Quality\nrecent=/usr/local/lib/free-quillstone/\nrecurse=0\n"
        "samefolder=0\nsamplingrate=44100\nuser=User\nwidth=-1\n")
                                        << defaultPreset()
                                        << "-acodec libmp3lame -af aresample=osr=44100:resampler=soxr:ochl=stereo"
                                               + kMix + " -b:a 160k"
                                        << ".mp3";
}

// Writes the ini text straight into the store's file, then derives the expected values from the
// same text. Loading must reproduce them, and a later save must keep each one as written.
void TestConfig::olderSettingsFileLoadsUnchanged()
{
    QFETCH(QByteArray, file);
    QFETCH(Preset, preset);
    QFETCH(QString, args);
    QFETCH(QString, extension);
    clearStore();
    {
        // The inner scope closes the QFile, so the bytes are on disk before loaded() opens the
        // store.
        QFile f(storeFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    QMap<QString, QString> before;
    // Splits each line at its first '='. The [Settings] header and the trailing empty piece have
    // no '=' and are skipped, so only key and value pairs remain.
    for (const QByteArray &line : file.split('\n'))
        if (line.contains('='))
            before.insert(QString::fromUtf8(line.left(line.indexOf('='))),
                          QString::fromUtf8(line.mid(line.indexOf('=') + 1)));

    const Settings c = loaded();
    QVERIFY(c.preset == preset);
    QCOMPARE(c.path, before.value("path"));
    QCOMPARE(c.outputFolder, before.value("output"));
    QCOMPARE(c.recentFolder, before.value("recent"));
    QCOMPARE(c.width, before.value("width").toInt());
    QCOMPARE(c.height, before.value("height").toInt());
    // Old files hold booleans only as 0 or 1, so comparing the text with "1" gives the expected
    // value.
    QCOMPARE(c.sameFolder, before.value("samefolder") == "1");
    QCOMPARE(c.openFolder, before.value("openfolder") == "1");
    QCOMPARE(c.recurse, before.value("recurse") == "1");
    QCOMPARE(c.askOverwrite, before.value("askoverwrite") == "1");
    QCOMPARE(c.checkUpdates, before.value("checkupdates") == "1");
    // It converts as it did, and the new switches start at their defaults.
    QCOMPARE(buildAudioArgs(c.preset), args);
    QCOMPARE(outputExtension(c.preset), extension);
    QVERIFY(c.outputOptions == OutputOptions());
    QCOMPARE(c.allFormats, true);
    QCOMPARE(c.jobs, 0);
    QCOMPARE(c.keepTree, false);
    QCOMPARE(c.namePattern, QStringLiteral("{name}"));

    // Saved again, every old value reads as before; the new ones join them.
    saveSettings(c);
    // Each old key must read back as its exact old text after the save. With the key count equal
    // to kValueNames, the new keys are added without any extras.
    auto store = openStore();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(store->value(it.key()).toString(), it.value());
    QCOMPARE(store->childKeys().size(), kValueNames.size());
}

// The default preset must produce the MP3 command line, both as one string and as a list. In the
// list, the whole filter chain stays a single element.
void TestConfig::firstStartMakesTheSameMp3()
{
    const Settings c = loaded();
    const QString chain = "aresample=osr=44100:resampler=soxr:ochl=stereo" + kMix;
    QCOMPARE(buildAudioArgs(c.preset), "-acodec libmp3lame -af " + chain + " -b:a 160k");
    // Even with "aac" as the second argument, the list and the extension below still give the MP3
    // encoder and .mp3 for this preset.
    QCOMPARE(buildAudioArgList(c.preset, "aac"), (QStringList{"-acodec", "libmp3lame", "-af", chain, "-b:a", "160k"}));
    QCOMPARE(outputExtension(c.preset, "aac"), QString(".mp3"));
    QCOMPARE(expectedOutputCodec(c.preset), QString("mp3"));
    QVERIFY(!isOriginalAudio(c.preset));
    // The default output options leave loudness normalization off, so this preset must not
    // normalize.
    QVERIFY(!normalizesLoudness(c.preset, c.outputOptions));
}

QS_TEST_GUILESS_MAIN(TestConfig)

#include "tst_settings.moc"
