#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QtTest>

#include <memory>

#include "settings/settings.h"
#include "testsupport.h"

namespace {

std::unique_ptr<QSettings> openStore()
{
    auto s = std::make_unique<QSettings>(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    s->beginGroup(QStringLiteral("Settings"));
    return s;
}

void clearStore()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    s.clear();
    s.sync();
}

// Stores the given raw values, replacing whatever was there.
void storeRaw(const QVariantMap &values)
{
    clearStore();
    auto s = openStore();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s->setValue(it.key(), it.value());
    s->sync();
}

Settings loaded()
{
    Settings c;
    loadSettings(c);
    return c;
}

const QStringList kValueNames{"path",       "user",         "output",      "recent",
                              "samefolder", "width",        "height",      "openfolder",
                              "presetname", "format",       "codec",       "samplingrate",
                              "bitrate",    "channels",     "imageindex",  "recurse",
                              "askoverwrite", "checkupdates"};

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStore(); }

    void noStoreGivesDefaults();
    void storeLivesInTheIsolatedConfigFolder();
    void recentDefaultsToStoredPath();
    void roundTripKeepsEveryValue();
    void stringsSurviveTheStore_data();
    void stringsSurviveTheStore();
    void saveWritesExactlyTheEighteenValues();
    void booleansReadNonZeroAsTrue_data();
    void booleansReadNonZeroAsTrue();
    void namesIgnoreCase();
    void saveReplacesOtherSpellings();
    void wrongTypeReadsAsDefault_data();
    void wrongTypeReadsAsDefault();
    void integersOfEveryRange_data();
    void integersOfEveryRange();
    void musicFolderIsTrimmedAndNotCreated();
};

void TestConfig::noStoreGivesDefaults()
{
    const Settings c = loaded();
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
    QCOMPARE(presetCaption(c.preset), QString("Custom"));
}

void TestConfig::storeLivesInTheIsolatedConfigFolder()
{
    Settings c = loaded();
    saveSettings(c);
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Velmora/brantik.conf";
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QVERIFY(file.startsWith(QsTest::scratchDir()));
}

void TestConfig::recentDefaultsToStoredPath()
{
    storeRaw({{"path", "/opt/stored/"}});
    const Settings c = loaded();
    QCOMPARE(c.path, QString("/opt/stored/"));
    QCOMPARE(c.recentFolder, QString("/opt/stored/"));
    QCOMPARE(c.user, QString("User"));
}

void TestConfig::roundTripKeepsEveryValue()
{
    Settings c = loaded();
    c.path = "/srv/app, with comma/";
    c.user = QString::fromUtf8("Jürgen \"J\" ; = [x]");
    c.bitrate = "999";
    c.outputFolder = QString::fromUtf8("/home/u/Musik/Ausgabe – neu");
    c.recentFolder = "";
    c.sameFolder = true;
    c.width = 1234;
    c.height = -1;
    c.openFolder = true;
    c.preset = Preset{"Custom", 1, 3, "8000", "auto", "", 4};
    c.recurse = true;
    c.askOverwrite = false;
    c.checkUpdates = false;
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
    QVERIFY(r.bitrate.isEmpty()); // the record's own bitrate is never stored
}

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

void TestConfig::saveWritesExactlyTheEighteenValues()
{
    Settings c = loaded();
    c.bitrate = "999";
    c.sameFolder = true;
    saveSettings(c);
    Settings again = loaded();
    saveSettings(again);

    auto s = openStore();
    QStringList keys = s->childKeys();
    QStringList expected = kValueNames;
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(s->value("bitrate").toString(), QString("160"));
    // Booleans are plain numbers 0/1 in the file.
    QCOMPARE(s->value("samefolder").toString(), QString("1"));
    QCOMPARE(s->value("recurse").toString(), QString("0"));
    QCOMPARE(s->value("askoverwrite").toString(), QString("1"));
    QCOMPARE(s->value("format").toString(), QString("0"));
}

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

void TestConfig::booleansReadNonZeroAsTrue()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, value);
    // askoverwrite defaults to true, recurse to false: both directions show.
    storeRaw({{"recurse", stored}, {"askoverwrite", stored}});
    const Settings c = loaded();
    QCOMPARE(c.recurse, value);
    QCOMPARE(c.askOverwrite, value);
    saveSettings(c);
    QCOMPARE(openStore()->value("recurse").toString(), QString(value ? "1" : "0"));
}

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
              {"CheckUpdates", "0"}});
    const Settings c = loaded();
    QCOMPARE(c.path, QString("/p/"));
    QCOMPARE(c.user, QString("Ann"));
    QCOMPARE(c.recentFolder, QString("/r/"));
    QCOMPARE(c.width, 640);
    QCOMPARE(c.sameFolder, true);
    QVERIFY(c.preset == (Preset{"Audio CD", 1, 1, "44100", "auto", "stereo", 1}));
    QCOMPARE(c.checkUpdates, false);
}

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
    QCOMPARE(s->value("path").toString(), QString("/p/"));
    QCOMPARE(s->value("width").toString(), QString("800"));
    QCOMPARE(s->value("unrelated").toString(), QString("kept"));
    QCOMPARE(keys.size(), 19);
}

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
}

void TestConfig::wrongTypeReadsAsDefault()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    const Settings defaults = loaded(); // the store is empty here
    // A good neighbour proves the rest of the store is still read.
    storeRaw({{name, stored}, {"user", "Neighbour"}});
    Settings c = loaded();
    QCOMPARE(c.user, QString("Neighbour"));
    c.user = defaults.user;
    QCOMPARE(c.width, defaults.width);
    QCOMPARE(c.sameFolder, defaults.sameFolder);
    QCOMPARE(c.outputFolder, defaults.outputFolder);
    QVERIFY(c.preset == defaults.preset);
}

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

void TestConfig::integersOfEveryRange()
{
    QFETCH(QVariant, stored);
    QFETCH(int, value);
    storeRaw({{"height", stored}});
    QCOMPARE(loaded().height, value);
}

void TestConfig::musicFolderIsTrimmedAndNotCreated()
{
    const QString dir = musicFolder();
    QCOMPARE(dir, dir.trimmed());
    QCOMPARE(dir, QStandardPaths::writableLocation(QStandardPaths::MusicLocation).trimmed());
}

QS_TEST_GUILESS_MAIN(TestConfig)

#include "tst_settings.moc"
