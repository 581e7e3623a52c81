// The batch driver on its own: a list model, real jobs with the real ffmpeg,
// and a scripted stand-in for the user's answers. Several jobs at once.
#include "batch/batchdriver.h"
#include "batch/batchprogress.h"
#include "batch/outputplan.h"
#include "batch/overwriteprompt.h"
#include "batch/sourcerecord.h"
#include "engine/conversionjob.h"
#include "list/conversionlistmodel.h"
#include "presets/presettables.h"
#include "media/outputcheck.h"
#include "settings/settings.h"
#include "engine/terminaltext.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using QsTest::filesIn;
using QsTest::writeFile;

namespace {

// Answers the questions from a script and records them in order.
class ScriptedPrompt : public OverwritePrompt
{
public:
    // Script consumed from the front by ask(); once it is empty every answer is yes. A "name:"
    // entry only makes ask() return NewName, because the name itself is taken from newNames and
    // not from the text after the prefix.
    QStringList answers; // "yes", "no", "name:<path>" (then the save name)
    // Holds bare file names (QFileInfo::fileName), so checks compare against names like "q0.mp3"
    // and never against full paths.
    QStringList asked;   // targets asked about, in order
    // Backs applyToAll(). The script never sets it; only setApplyToAll() does, so a test can tell
    // whether the driver turned "apply to all" on.
    bool tick = false;
    // Jobs running while each question was open.
    QList<int> runningWhileAsked;
    // When set, each question also records how many jobs the driver had running at that moment.
    // init() and freshBatch() point it at the current driver after replacing the prompt.
    const BatchDriver *driver = nullptr;

    // Records the target, and the running-job count if a driver is set, before it consumes an
    // answer. Any entry other than "no" or one starting with "name:" counts as Yes, so a misspelt
    // word overwrites rather than failing.
    Overwrite::Answer ask(const QString &target) override
    {
        asked << QFileInfo(target).fileName();
        if (driver)
            runningWhileAsked << int(driver->runningJobs().size());
        const QString a = answers.isEmpty() ? QStringLiteral("yes") : answers.takeFirst();
        if (a == QLatin1String("no"))
            return Overwrite::Answer::No;
        if (a.startsWith(QLatin1String("name:")))
            return Overwrite::Answer::NewName;
        return Overwrite::Answer::Yes;
    }
    // The tick is plain state: it stays as the driver last set it, and a fresh ScriptedPrompt
    // starts with it off.
    bool applyToAll() const override { return tick; }
    void setApplyToAll(bool on) override { tick = on; }
    // Ignores all three arguments and pops the next scripted name; with none left it returns an
    // empty QString.
    QString askNewName(const QString &, const QString &, const QString &) override
    {
        return newNames.isEmpty() ? QString() : newNames.takeFirst();
    }
    QStringList newNames;
};


} // namespace

// Drives BatchDriver end to end over a ConversionListModel with real encodes. Each slot and data
// row gets fresh input and output folders, settings, model, driver and prompt from init();
// freshBatch() repeats this for a second run over the same folders.
class TestBatchDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void twoJobsAtOnce();
    void stopCancelsEveryJob();
    void questionsInRowOrder();
    void sameNameTwice();
    void namesFollowThePaths();
    void planNames_data();
    void planNames();
    void rerunFindsItsOwnOutputs_data();
    void rerunFindsItsOwnOutputs();
    void sourceRecordedInEachFormat_data();
    void sourceRecordedInEachFormat();
    void oldRecordsStillMatch_data();
    void oldRecordsStillMatch();
    void sourceRecordKey();
    void sourceRecordMatches_data();
    void sourceRecordMatches();
    void recordOfAFormatWithoutTags();
    void rowWithoutSound();
    void outputAppearsMeanwhile_data();
    void outputAppearsMeanwhile();
    void incompleteOutput_data();
    void incompleteOutput();
    void outputLength_data();
    void outputLength();
    void statusLine_data();
    void statusLine();
    void weightedProgress();
    void verifyExistingOutput_data();
    void verifyExistingOutput();
    void doneRowsKept();

private:
    // Each path becomes a Ready row titled by its complete base name, with one audio track. A
    // failing QVERIFY here returns only from this helper, so the calling test goes on with fewer
    // rows.
    void addRows(const QStringList &paths);
    // A new list and batch over the same folders, as a second run has.
    void freshBatch();
    // Runs the list; input -> output file name ("" when the row made none).
    QMap<QString, QString> runAndName();
    // Two minutes by default, which is enough for the short clips generated in initTestCase().
    bool runToEnd(int timeoutMs = 120000);

    // A 2-second video with sound, copied into each test's input folder as the usual source.
    QString m_av;
    // A long tone, used where jobs must still be encoding when the batch is stopped.
    QString m_long;
    // One temporary directory lives for the whole test case. init() makes numbered subfolders in
    // it, so no test sees another's inputs or outputs.
    QTemporaryDir m_tmp;
    QString m_in;
    QString m_out;
    Settings m_settings;
    // Declared before m_driver, so on destruction the driver goes first, while the model it was
    // given still exists.
    std::unique_ptr<ConversionListModel> m_model;
    std::unique_ptr<BatchDriver> m_driver;
    // Held by value and replaced wholesale in init() and freshBatch(). The driver only keeps the
    // pointer passed to setPrompt.
    ScriptedPrompt m_prompt;
};

void TestBatchDriver::initTestCase()
{
    // Fills the preset and format tables before defaultPreset(), presetTable or formatById are
    // used anywhere.
    buildTables();
    m_av = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_av.isEmpty());
    m_long = QsTest::longTone();
    QVERIFY(!m_long.isEmpty());
}

void TestBatchDriver::init()
{
    // The counter survives across slots and data rows, giving every run of init() its own "inN"
    // and "outN" folders inside the shared m_tmp.
    static int n = 0;
    ++n;
    m_in = m_tmp.filePath(QStringLiteral("in%1").arg(n));
    m_out = m_tmp.filePath(QStringLiteral("out%1").arg(n));
    QVERIFY(QDir().mkpath(m_in));
    QVERIFY(QDir().mkpath(m_out));
    // Settings start from defaults with askOverwrite on, so an existing output goes through the
    // scripted prompt unless a test picks an ExistingOutput policy.
    m_settings = Settings();
    m_settings.outputFolder = m_out;
    m_settings.preset = defaultPreset();
    m_settings.askOverwrite = true;
    m_model = std::make_unique<ConversionListModel>();
    // The model has to exist first, because the driver receives a raw pointer to it.
    m_driver = std::make_unique<BatchDriver>(m_model.get(), m_settings);
    // Assigning a new ScriptedPrompt clears the script, the recorded questions and the driver
    // pointer, so the pointer is set again on the next line.
    m_prompt = ScriptedPrompt();
    m_prompt.driver = m_driver.get();
    m_driver->setPrompt(&m_prompt);
}

void TestBatchDriver::addRows(const QStringList &paths)
{
    for (const QString &path : paths) {
        MediaEntry e;
        e.fileName = path;
        // completeBaseName keeps inner dots, so "clip (2).mkv" gets the title "clip (2)".
        e.title = QFileInfo(path).completeBaseName();
        e.audioTracks << QStringLiteral("Track 1");
        e.state = RowState::Ready;
        QVERIFY(m_model->appendRow(e));
    }
}

void TestBatchDriver::freshBatch()
{
    // The old driver is destroyed before the model it points to is replaced. m_settings and the
    // folders stay as they are, so the new batch meets the files left by the previous run.
    m_driver.reset();
    m_model = std::make_unique<ConversionListModel>();
    m_driver = std::make_unique<BatchDriver>(m_model.get(), m_settings);
    m_prompt = ScriptedPrompt();
    m_prompt.driver = m_driver.get();
    m_driver->setPrompt(&m_prompt);
}

QMap<QString, QString> TestBatchDriver::runAndName()
{
    // Maps input path to output file name. A row that made nothing maps to an empty string, which
    // a whole-map comparison can tell apart from a row that never finished.
    QMap<QString, QString> names;
    // The lambda holds a reference to the local map, so the connection is removed before this
    // function returns.
    connect(m_driver.get(), &BatchDriver::rowFinished, this,
            [&](int, RowState, const QString &input, const QString &output) {
                names.insert(input, output.isEmpty() ? QString() : QFileInfo(output).fileName());
            });
    // A "!" entry makes any comparison of the whole map fail and carries the reason into the
    // failure message.
    if (!runToEnd())
        names.insert(QStringLiteral("!"), QStringLiteral("the batch did not end"));
    // Drops every rowFinished connection whose receiver or context is this object, including any a
    // test made itself before calling here.
    disconnect(m_driver.get(), &BatchDriver::rowFinished, this, nullptr);
    return names;
}

bool TestBatchDriver::runToEnd(int timeoutMs)
{
    // The spy exists before start(), so a finished signal sent while start() runs is still
    // recorded.
    QSignalSpy finished(m_driver.get(), &BatchDriver::finished);
    // A check other than Ready, or a refused start, counts as a failed run without waiting.
    if (m_driver->check() != BatchDriver::StartCheck::Ready || !m_driver->start())
        return false;
    // When every row settles inside start() (all skipped, say), nothing is left running and there
    // is nothing to wait for.
    if (!m_driver->isRunning())
        return true; // every row ended at once
    // QSignalSpy::wait returns false on timeout; it also returns true at once if finished was
    // already recorded.
    return finished.wait(timeoutMs);
}

void TestBatchDriver::twoJobsAtOnce()
{
    QStringList inputs;
    for (int i = 0; i < 4; ++i) {
        inputs << m_in + QStringLiteral("/c%1.mkv").arg(i);
        QVERIFY(QFile::copy(m_av, inputs.constLast()));
    }
    addRows(inputs);
    m_driver->setMaxJobs(2);
    // Samples the running-job count at every progress signal, as an independent check beside
    // peakJobs().
    int most = 0;
    connect(m_driver.get(), &BatchDriver::progressChanged, this,
            [&] { most = qMax(most, int(m_driver->runningJobs().size())); });
    QStringList order;
    connect(m_driver.get(), &BatchDriver::rowFinished, this,
            [&](int row, RowState state) { order << QStringLiteral("%1 %2").arg(row).arg(rowStateText(state)); });
    QVERIFY(runToEnd());
    // Four rows with a limit of two must reach the limit exactly, and never go over it.
    QCOMPARE(m_driver->peakJobs(), 2);
    QVERIFY(most <= 2);
    QCOMPARE(order.size(), 4);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(m_model->status(r), QStringLiteral("Done!"));
    // One mp3 per input, named after each input's base name; all names differ, so nothing is
    // numbered.
    QCOMPARE(filesIn(m_out), (QStringList{"c0.mp3", "c1.mp3", "c2.mp3", "c3.mp3"}));
    QCOMPARE(m_driver->summary().converted, 4);
    QVERIFY(!m_driver->summary().interrupted);
}

void TestBatchDriver::stopCancelsEveryJob()
{
    QStringList inputs;
    for (int i = 0; i < 4; ++i) {
        inputs << m_in + QStringLiteral("/long%1.mkv").arg(i);
        QVERIFY(QFile::copy(m_long, inputs.constLast()));
    }
    addRows(inputs);
    // With two jobs over four long inputs, rows 0 and 1 run while rows 2 and 3 wait.
    m_driver->setMaxJobs(2);
    QSignalSpy finished(m_driver.get(), &BatchDriver::finished);
    QVERIFY(m_driver->start());
    // Waits until both running encoders have created their output files, which proves the jobs are
    // underway before stop() is called.
    QTRY_VERIFY_WITH_TIMEOUT(filesIn(m_out).size() == 2, 30000); // both encoders write
    QCOMPARE(m_driver->runningJobs().size(), 2);
    m_driver->stop();
    QVERIFY(finished.wait(30000));
    // After stop() the first argument of the first finished emission is true.
    QCOMPARE(finished.first().first().toBool(), true);
    QStringList statuses;
    for (int r = 0; r < 4; ++r)
        statuses << m_model->status(r);
    // The two running rows end as Stopped; the two that never started keep their Ready! status.
    QCOMPARE(statuses, (QStringList{"Stopped", "Stopped", "Ready!", "Ready!"}));
    // The partial outputs of the stopped jobs are removed, so the output folder ends up empty.
    QVERIFY(filesIn(m_out).isEmpty());
}

void TestBatchDriver::questionsInRowOrder()
{
    QStringList inputs;
    for (int i = 0; i < 4; ++i) {
        inputs << m_in + QStringLiteral("/q%1.mkv").arg(i);
        QVERIFY(QFile::copy(m_av, inputs.constLast()));
        // A file already at each target name makes every row ask before it converts.
        writeFile(m_out + QStringLiteral("/q%1.mp3").arg(i), "old");
    }
    addRows(inputs);
    m_driver->setMaxJobs(2);
    // Rows 0 and 2 are told to overwrite, and rows 1 and 3 to keep the old file.
    m_prompt.answers = {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("no")};
    QVERIFY(runToEnd());
    // One question per row, in list order, each before its row started.
    QCOMPARE(m_prompt.asked, (QStringList{"q0.mp3", "q1.mp3", "q2.mp3", "q3.mp3"}));
    QStringList statuses;
    for (int r = 0; r < 4; ++r)
        statuses << m_model->status(r);
    QCOMPARE(statuses, (QStringList{"Done!", "Skipped", "Done!", "Skipped"}));
    // Plain yes/no answers never turn on "apply to all".
    QVERIFY(!m_prompt.tick);
}

void TestBatchDriver::sameNameTwice()
{
    // a/clip.mkv and b/clip.mkv into one folder: the second output gets a
    // number, whatever "ask before overwriting" says.
    QVERIFY(QDir().mkpath(m_in + QStringLiteral("/a")));
    QVERIFY(QDir().mkpath(m_in + QStringLiteral("/b")));
    QVERIFY(QFile::copy(m_av, m_in + QStringLiteral("/a/clip.mkv")));
    QVERIFY(QFile::copy(m_av, m_in + QStringLiteral("/b/clip.mkv")));
    addRows({m_in + QStringLiteral("/a/clip.mkv"), m_in + QStringLiteral("/b/clip.mkv")});
    m_driver->setMaxJobs(2);
    QVERIFY(runToEnd());
    // The prompt stays silent because neither target existed beforehand; the collision between the
    // two rows is settled by numbering, with a/ taking the plain name.
    QCOMPARE(filesIn(m_out), (QStringList{"clip (2).mp3", "clip.mp3"}));
    QVERIFY(m_prompt.asked.isEmpty());
}

void TestBatchDriver::namesFollowThePaths()
{
    // The numbers follow the inputs' paths, not the list's order nor the
    // order the jobs end in.
    const QStringList inputs{m_in + QStringLiteral("/B/clip.mp4"), m_in + QStringLiteral("/A/clip.mp4"),
                             m_in + QStringLiteral("/B/clip.mkv")};
    // The first in the list takes longest.
    const QString longer = QsTest::videoWithAudio(8.0);
    // The longer 8-second source goes to the first row, so that row finishes last.
    QVERIFY(!longer.isEmpty());
    for (const QString &input : inputs) {
        QVERIFY(QDir().mkpath(QFileInfo(input).path()));
        QVERIFY(QFile::copy(input == inputs[0] ? longer : m_av, input));
    }
    addRows(inputs);
    // Three jobs at once, so all rows run together and the finishing order differs from the list
    // order.
    m_driver->setMaxJobs(3);
    const QMap<QString, QString> names = runAndName();
    // Sorted by path, ".../A/clip.mp4" < ".../B/clip.mkv" < ".../B/clip.mp4", so they get clip,
    // clip (2) and clip (3), even though B/clip.mp4 is first in the list and ends last.
    QCOMPARE(names.value(inputs[1]), QStringLiteral("clip.mp3"));
    QCOMPARE(names.value(inputs[2]), QStringLiteral("clip (2).mp3"));
    QCOMPARE(names.value(inputs[0]), QStringLiteral("clip (3).mp3"));
    // Each output names its source.
    for (const QString &input : inputs)
        QCOMPARE(OutputPlan::recordedSource(m_out + QLatin1Char('/') + names.value(input)),
                 OutputPlan::sourceOf(input));
}

void TestBatchDriver::planNames_data()
{
    // Inputs "<path>" (target "/o/<base>.mp3"); existing "<name>=<input>"
    // files in /o that record their input; the names, in the inputs' order.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("names");

    // Different base names never collide, so each input keeps its plain name.
    QTest::newRow("one each") << QStringList{"/a/x.mkv", "/a/y.mkv"} << QStringList() << QStringList{"x.mp3", "y.mp3"};
    QTest::newRow("by path, not list order")
        << QStringList{"/B/clip.mp4", "/A/clip.mp4", "/B/clip.mkv"} << QStringList()
        << QStringList{"clip (3).mp3", "clip.mp3", "clip (2).mp3"};
    // Byte order puts "/B" (0x42) before "/b" (0x62), so the upper-case path takes the plain name;
    // the order is case-sensitive.
    QTest::newRow("byte order") << QStringList{"/b/v.mkv", "/B/v.mkv"} << QStringList()
                                << QStringList{"v (2).mp3", "v.mp3"};
    // "/c/clip (2).mkv" claims "clip (2).mp3" as its own base name, so "/b/clip.mkv", second by
    // path, skips to (3).
    QTest::newRow("a number that is another input's own name")
        << QStringList{"/a/clip.mkv", "/b/clip.mkv", "/c/clip (2).mkv"} << QStringList()
        << QStringList{"clip.mp3", "clip (3).mp3", "clip (2).mp3"};
    // Files whose records name an input keep that input's name: /B/clip.mp4 keeps clip.mp3 and
    // /A/clip.mp4 keeps clip (2).mp3, leaving /B/clip.mkv the next free name, (3).
    QTest::newRow("earlier outputs keep their names") << QStringList{"/A/clip.mp4", "/B/clip.mkv", "/B/clip.mp4"}
                                                      << QStringList{"clip.mp3=/B/clip.mp4", "clip (2).mp3=/A/clip.mp4"}
                                                      << QStringList{"clip (2).mp3", "clip (3).mp3", "clip.mp3"};
    // v.mp3 records an input that is not in this batch, yet /b/v.mp4 is still planned as v.mp3
    // rather than pushed to a number.
    QTest::newRow("another video's output is no claim")
        << QStringList{"/b/v.mp4"} << QStringList{"v.mp3=/a/v.mp4"} << QStringList{"v.mp3"};
    // The input's own record sits under "v (2).mp3", so that name is reused and v.mp3 is left to
    // the file that records another input.
    QTest::newRow("found under a number")
        << QStringList{"/b/v.mp4"} << QStringList{"v.mp3=/a/v.mp4", "v (2).mp3=/b/v.mp4"} << QStringList{"v (2).mp3"};
}

void TestBatchDriver::planNames()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, names);
    QHash<QString, QString> recorded;
    for (const QString &e : std::as_const(existing))
        recorded.insert(QStringLiteral("/o/") + e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    QList<OutputPlan::Item> items;
    for (int i = 0; i < inputs.size(); ++i) {
        const QString base = QFileInfo(inputs[i]).completeBaseName();
        // Each item carries the row index, the input path, the target "/o/<base>.mp3" and, as its
        // fourth field, the input path once more.
        items.append({i, inputs[i], QStringLiteral("/o/%1.mp3").arg(base), inputs[i]});
    }
    OutputPlan plan;
    // The lookup reads only the table built from `existing`; any other path gives an empty string.
    plan.assign(items, [&](const QString &path) { return recorded.value(path); });
    QStringList got;
    for (int i = 0; i < inputs.size(); ++i)
        got << plan.nameFor(i).mid(3);
    QCOMPARE(got, names);
}

void TestBatchDriver::rerunFindsItsOwnOutputs_data()
{
    QTest::addColumn<int>("policy"); // BatchDriver::ExistingOutput
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("converts"); // what exists is made again

    using E = BatchDriver::ExistingOutput;
    // With Skip, an output that already exists is never made again.
    QTest::newRow("skip") << int(E::Skip) << QStringList() << false;
    // Every question is answered no; six answers cover the four questions the two runs raise (one,
    // then three).
    QTest::newRow("ask, no") << int(E::FromSettings) << QStringList{"no", "no", "no", "no", "no", "no"} << false;
    // With Overwrite, an output that already exists is made again.
    QTest::newRow("overwrite") << int(E::Overwrite) << QStringList() << true;
}

void TestBatchDriver::rerunFindsItsOwnOutputs()
{
    // A first run stopped after its first output; then the whole list again,
    // twice: what is missing is made under the names a whole run gives, and
    // nothing gets a name of its own beside them.
    QFETCH(int, policy);
    QFETCH(QStringList, answers);
    QFETCH(bool, converts);
    const QString a = m_in + QStringLiteral("/A/clip.mp4");
    const QString bMkv = m_in + QStringLiteral("/B/clip.mkv");
    const QString bMp4 = m_in + QStringLiteral("/B/clip.mp4");
    for (const QString &input : {a, bMkv, bMp4}) {
        QVERIFY(QDir().mkpath(QFileInfo(input).path()));
        QVERIFY(QFile::copy(m_av, input));
    }
    addRows({a});
    // A first run over A alone leaves clip.mp3 behind, like a whole run stopped after its first
    // output.
    QCOMPARE(runAndName().value(a), QStringLiteral("clip.mp3"));
    // A replaced file is a new one, even with the same bytes; a second link
    // keeps the first one's number from going to another file.
    const auto inode = [](const QString &path) {
        struct stat st = {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const QString keep = m_in + QStringLiteral("/first.mp3");
    // The hard link keeps the first clip.mp3's inode alive. If clip.mp3 is rewritten it gets a
    // different inode, which the final check detects.
    QCOMPARE(
        ::link(QFile::encodeName(m_out + QStringLiteral("/clip.mp3")).constData(), QFile::encodeName(keep).constData()),
        0);

    // The names a full run over all three inputs gives, by path order.
    const QMap<QString, QString> whole{{a, QStringLiteral("clip.mp3")},
                                       {bMkv, QStringLiteral("clip (2).mp3")},
                                       {bMp4, QStringLiteral("clip (3).mp3")}};
    for (int run = 0; run < 2; ++run) {
        freshBatch();
        m_driver->setExistingOutput(BatchDriver::ExistingOutput(policy));
        m_prompt.answers = answers;
        // The list order (A, B mp4, B mkv) differs from path order, showing again that names
        // follow paths.
        addRows({a, bMp4, bMkv});
        m_driver->setMaxJobs(2);
        const QMap<QString, QString> names = runAndName();
        QMap<QString, QString> expected = whole;
        // Without converting, run 0 finds only A's output and reports it with no output name; run
        // 1 finds all three and reports none.
        if (!converts) {
            expected[a].clear();
            if (run == 1)
                expected[bMkv].clear(), expected[bMp4].clear();
        }
        QCOMPARE(names, expected);
        QCOMPARE(m_driver->summary().failed, 0);
        // Every run leaves exactly the three planned files, so no input ever gets a fourth,
        // numbered name.
        QCOMPARE(filesIn(m_out), (QStringList{"clip (2).mp3", "clip (3).mp3", "clip.mp3"}));
    }
    // clip.mp3 is still the linked file exactly when no policy remade it.
    QCOMPARE(inode(m_out + QStringLiteral("/clip.mp3")) == inode(keep), !converts);
}

void TestBatchDriver::sourceRecordedInEachFormat_data()
{
    // `files` is the whole expected folder listing, so any extra file written beside the output
    // fails the check.
    QTest::addColumn<QString>("extension"); // of the first preset's format that has it
    QTest::addColumn<QStringList>("files");

    QTest::newRow("MP3") << ".mp3" << QStringList{"clip.mp3"};
    QTest::newRow("WAV") << ".wav" << QStringList{"clip.wav"};
    QTest::newRow("AAC") << ".m4a" << QStringList{"clip.m4a"};
    QTest::newRow("FLAC") << ".flac" << QStringList{"clip.flac"};
    QTest::newRow("Opus") << ".opus" << QStringList{"clip.opus"};
    QTest::newRow("Ogg Vorbis") << ".ogg" << QStringList{"clip.ogg"};
    QTest::newRow("Original audio, Matroska") << ".mka" << QStringList{"clip.mka"};
}

void TestBatchDriver::sourceRecordedInEachFormat()
{
    // Each output records its source in its own tags, with nothing beside
    // it, and names neither the video's folder nor its name.
    QFETCH(QString, extension);
    QFETCH(QStringList, files);
    Preset chosen;
    // Takes the first preset in table order whose format has the extension; the caption check
    // stops later matches from replacing it.
    for (const Preset &p : presetTable) {
        if (formatById(p.formatId).extension == extension && chosen.caption.isEmpty())
            chosen = p;
    }
    // Fails, naming the extension, when no preset produces that format.
    QVERIFY2(!chosen.caption.isEmpty(), qPrintable(extension));
    m_settings.preset = chosen;
    const QString clip = m_in + QStringLiteral("/clip.mkv");
    QVERIFY(QFile::copy(m_av, clip));
    addRows({clip});
    QVERIFY(runToEnd());
    QCOMPARE(m_model->status(0), QStringLiteral("Done!"));
    QCOMPARE(filesIn(m_out), files);
    const QString output = m_out + QLatin1Char('/') + files.constLast();
    QCOMPARE(OutputPlan::recordedSource(output), OutputPlan::sourceOf(clip));
    // New records use the "hmac:" form, not the plain path.
    QVERIFY(OutputPlan::sourceOf(clip).startsWith(QLatin1String("hmac:")));
    const QByteArray bytes = QsTest::readAll(output);
    QVERIFY(!bytes.isEmpty());
    // Neither the input folder's full path nor its last folder plus file name appears anywhere in
    // the output's bytes.
    QVERIFY(!bytes.contains(QFile::encodeName(m_in)));
    QVERIFY(!bytes.contains(QFile::encodeName(QFileInfo(m_in).fileName() + QStringLiteral("/clip.mkv"))));
}

namespace {

// `output` with the plain "<path>|<size>" record an earlier version wrote,
// where that version wrote it: a tag, or a hidden file beside an M4A.
bool writeOldRecord(const QString &output, const QString &record)
{
    // Copies every stream of the output into "old.<ext>" in the same folder with ffmpeg, adds a
    // metadata tag, then puts the copy in the output's place.
    const QFileInfo info(output);
    const QString ext = info.suffix();
    const QString copy = info.path() + QStringLiteral("/old.") + ext;
    QStringList tag;
    // WAV gets the record inside an ISBJ entry with its key as a prefix; M4A gets an empty
    // keywords tag, with the record written to a hidden file instead; other formats get a tag
    // whose key is the same one used in the WAV prefix.
    if (ext == QLatin1String("wav"))
        tag = {QStringLiteral("-metadata"), QStringLiteral("ISBJ=QUILLSTONE_SOURCE=") + record};
    else if (ext == QLatin1String("m4a"))
        tag = {QStringLiteral("-metadata"), QStringLiteral("keywords=")};
    else
        tag = {QStringLiteral("-metadata"), QStringLiteral("QUILLSTONE_SOURCE=") + record};
    QProcess p;
    p.start(QsTest::ffmpegPath(),
            QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), output,
                        QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy")}
                + tag + QStringList{copy});
    // A timeout, a nonzero exit or a failed remove or rename all return false.
    if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFile::remove(output) || !QFile::rename(copy, output))
        return false;
    if (ext == QLatin1String("m4a"))
        writeFile(OutputPlan::sidecarPath(output), record.toUtf8() + '\n');
    return true;
}

} // namespace

void TestBatchDriver::oldRecordsStillMatch_data()
{
    QTest::addColumn<QString>("extension"); // of the first preset's format that has it
    QTest::addColumn<int>("policy");        // BatchDriver::ExistingOutput

    using E = BatchDriver::ExistingOutput;
    QTest::newRow("MP3, skip") << ".mp3" << int(E::Skip);
    QTest::newRow("MP3, verify") << ".mp3" << int(E::Verify);
    QTest::newRow("WAV, skip") << ".wav" << int(E::Skip);
    QTest::newRow("AAC, skip") << ".m4a" << int(E::Skip);
    QTest::newRow("AAC, verify") << ".m4a" << int(E::Verify);
}

void TestBatchDriver::oldRecordsStillMatch()
{
    // Outputs of an earlier version, whose records hold the video's plain
    // path: a rerun still knows them as its own and gives no video another
    // number; an M4A made again loses the hidden file beside it.
    QFETCH(QString, extension);
    QFETCH(int, policy);
    // Takes the first preset whose format has the extension; if none has it, the default preset
    // from init() stays.
    for (const Preset &p : presetTable) {
        if (formatById(p.formatId).extension == extension) {
            m_settings.preset = p;
            break;
        }
    }
    const QString a = m_in + QStringLiteral("/A/clip.mkv");
    const QString b = m_in + QStringLiteral("/B/clip.mkv");
    for (const QString &input : {a, b}) {
        QVERIFY(QDir().mkpath(QFileInfo(input).path()));
        QVERIFY(QFile::copy(m_av, input));
    }
    addRows({a, b});
    const QMap<QString, QString> first = runAndName();
    const QString one = QStringLiteral("clip") + extension;
    const QString two = QStringLiteral("clip (2)") + extension;
    // A comes before B by path, so A gets the plain name and B gets (2).
    QCOMPARE(first.value(a), one);
    QCOMPARE(first.value(b), two);
    for (const auto &[input, name] : {std::pair{a, one}, std::pair{b, two}}) {
        const QString output = m_out + QLatin1Char('/') + name;
        // The old form is the absolute path, a '|', then the size in bytes.
        const QString old =
            QFileInfo(input).absoluteFilePath() + QLatin1Char('|') + QString::number(QFileInfo(input).size());
        QVERIFY(writeOldRecord(output, old));
        // The old record reads back unchanged, matches its own input and not the other one. Both
        // inputs are copies of m_av with equal sizes, so only the path tells them apart.
        QCOMPARE(OutputPlan::recordedSource(output), old);
        QVERIFY(OutputPlan::sameSource(old, OutputPlan::sourceOf(input)));
        QVERIFY(!OutputPlan::sameSource(old, OutputPlan::sourceOf(input == a ? b : a)));
    }
    const QStringList before = filesIn(m_out);

    // B first in the list: the numbers still follow the records.
    freshBatch();
    m_driver->setExistingOutput(BatchDriver::ExistingOutput(policy));
    // B is now first in the list, yet both rows are matched to their outputs through the records.
    addRows({b, a});
    const QMap<QString, QString> again = runAndName();
    QCOMPARE(again.value(a), QString());
    QCOMPARE(again.value(b), QString());
    // Skip and Verify both keep the two outputs, so both rows are skipped and the folder is
    // unchanged.
    QCOMPARE(m_driver->summary().skipped, 2);
    QCOMPARE(filesIn(m_out), before);

    // Made again, the output records its source in itself alone.
    freshBatch();
    m_driver->setExistingOutput(BatchDriver::ExistingOutput::Overwrite);
    addRows({a, b});
    QCOMPARE(runAndName().value(a), one);
    // After the rewrite the folder holds just the two outputs, so the M4A's hidden record file is
    // no longer listed beside them.
    QCOMPARE(filesIn(m_out), (QStringList{two, one}));
    QCOMPARE(OutputPlan::recordedSource(m_out + QLatin1Char('/') + one), OutputPlan::sourceOf(a));
}

void TestBatchDriver::sourceRecordKey()
{
    // The key is the user's own: made once, kept where only they read it.
    const QString record = SourceRecord::of(m_av);
    QVERIFY(record.startsWith(QLatin1String("hmac:")));
    // Five characters for "hmac:", then 32 more.
    QCOMPARE(record.size(), 5 + 32);
    // The same file gives the same record each time.
    QCOMPARE(SourceRecord::of(m_av), record);
    QCOMPARE(SourceRecord::keyPath(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Velmora/source.key"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(SourceRecord::keyPath()).constData(), &st), 0);
    // Permission bits allow only the owner to read and write the key file.
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
    // The key file holds exactly 32 bytes.
    QCOMPARE(st.st_size, off_t(32));
    // Another file, or the same file at another size, is another source.
    QVERIFY(SourceRecord::of(m_long) != record);
    const QString copy = m_in + QStringLiteral("/copy.mkv");
    QVERIFY(QFile::copy(m_av, copy));
    const QString before = SourceRecord::of(copy);
    QFile f(copy);
    QVERIFY(f.open(QIODevice::Append));
    QVERIFY(f.write("x") == 1);
    f.close();
    // Appending one byte to the copy changes its record, so size is part of what is recorded.
    QVERIFY(SourceRecord::of(copy) != before);
}

void TestBatchDriver::sourceRecordMatches_data()
{
    QTest::addColumn<QString>("recorded"); // %1: the input's full path, %2: its size
    QTest::addColumn<bool>("matches");
    // The input's own path and size in the old form match.
    QTest::newRow("old record of the input") << "%1|%2" << true;
    // "1%2" puts a 1 before the size, so a size of 5000 becomes 15000, which is another size.
    QTest::newRow("old record of another size") << "%1|1%2" << false;
    // Appending ".mkv" to the path names another file, so the record must not match.
    QTest::newRow("old record of another path") << "%1.mkv|%2" << false;
    // An empty record never matches.
    QTest::newRow("empty") << "" << false;
    // A path without the "|size" part does not match.
    QTest::newRow("no size") << "%1" << false;
    // A record in the "hmac:" form that this input does not produce does not match.
    QTest::newRow("another key's record") << "hmac:00000000000000000000000000000000" << false;
}

void TestBatchDriver::sourceRecordMatches()
{
    QFETCH(QString, recorded);
    QFETCH(bool, matches);
    // A name with a line break and a backslash: old records quoted it.
    const QString input = m_in + QStringLiteral("/a\\b\nc.mkv");
    QVERIFY(QFile::copy(m_av, input));
    QString filled = recorded;
    // Fills both placeholders, or just the path, or leaves a record without placeholders as it is.
    if (recorded.contains(QLatin1String("%2")))
        filled = recorded.arg(quotedForTerminal(QFileInfo(input).absoluteFilePath()),
                              QString::number(QFileInfo(input).size()));
    else if (recorded.contains(QLatin1String("%1")))
        filled = recorded.arg(quotedForTerminal(QFileInfo(input).absoluteFilePath()));
    QCOMPARE(OutputPlan::sameSource(filled, OutputPlan::sourceOf(input)), matches);
}

void TestBatchDriver::recordOfAFormatWithoutTags()
{
    // Raw AC-3 holds no tags: the record is kept in the user's state folder,
    // under a name that does not tell the output's path either.
    const QString output = m_out + QStringLiteral("/clip.ac3");
    // 1000 bytes of 'a' with a .ac3 name; the checks below depend only on the name and the bytes.
    writeFile(output, QByteArray(1000, 'a'));
    const QString record = OutputPlan::sourceOf(m_av);
    // No tag key exists for this format.
    QCOMPARE(OutputPlan::sourceTag(output, record).key, QString());
    // Recording still succeeds, since the record is kept outside the output.
    QVERIFY(OutputPlan::recordSource(output, record));
    QCOMPARE(OutputPlan::recordedSource(output), record);
    // Nothing is written beside the output in its own folder.
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.ac3")});
    const QStringList kept = filesIn(SourceRecord::storeFolder());
    // Exactly one file is added to the store folder, and its name does not contain the output's
    // name.
    QCOMPARE(kept.size(), 1);
    QVERIFY(!kept.first().contains(QLatin1String("clip")));
    // Another file under that name later is not taken for it.
    writeFile(output, QByteArray(999, 'b'));
    // After the same name is filled with 999 different bytes, the stored record is no longer
    // returned for it.
    QCOMPARE(OutputPlan::recordedSource(output), QString());
}

void TestBatchDriver::rowWithoutSound()
{
    // A 1-second video with no audio stream.
    const QString silent = QsTest::videoOnly(1.0);
    QVERIFY(!silent.isEmpty());
    QVERIFY(QFile::copy(m_av, m_in + QStringLiteral("/good.mkv")));
    MediaEntry e;
    e.fileName = silent;
    // Appended directly with no audio tracks and the NoAudio state, instead of through addRows,
    // which always adds a track.
    e.state = RowState::NoAudio;
    QVERIFY(m_model->appendRow(e)); // no track: no sound
    addRows({m_in + QStringLiteral("/good.mkv")});
    QStringList reasons;
    connect(m_driver.get(), &BatchDriver::rowFinished, this,
            [&](int, RowState state, const QString &, const QString &, const Reason &reason) {
                reasons << rowStateText(state) + QLatin1Char('/') + reason.english();
            });
    QVERIFY(runToEnd());
    // The silent row ends first with its reason; the good row finishes with an empty reason.
    QCOMPARE(reasons, (QStringList{"No audio/no audio track", "Done!/"}));
    QCOMPARE(m_model->status(0), QStringLiteral("No audio"));
    QCOMPARE(m_model->statusDetail(0).english(), QStringLiteral("no audio track"));
    // A row without sound counts as failed in the summary.
    QCOMPARE(m_driver->summary().text(), QStringLiteral("1 converted, 0 skipped, 1 failed"));
}

void TestBatchDriver::outputAppearsMeanwhile_data()
{
    QTest::addColumn<int>("policy"); // BatchDriver::ExistingOutput
    QTest::addColumn<bool>("askOverwrite");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("replaced");

    using E = BatchDriver::ExistingOutput;
    const QString appeared = QStringLiteral("output appeared meanwhile");
    QTest::newRow("skip") << int(E::Skip) << true << "Skipped" << appeared << QStringList{"clip.mp3"} << false;
    // Rename gives the new output "(2)" and leaves the other program's file alone.
    QTest::newRow("rename") << int(E::Rename) << true << "Done!"
                            << "" << QStringList{"clip (2).mp3", "clip.mp3"} << false;
    // Overwrite replaces the other program's file with the encode.
    QTest::newRow("overwrite") << int(E::Overwrite) << true << "Done!"
                               << "" << QStringList{"clip.mp3"} << true;
    // Nobody is asked after the fact: the other file stays.
    QTest::newRow("ask") << int(E::FromSettings) << true << "Skipped" << appeared << QStringList{"clip.mp3"} << false;
    // FromSettings with askOverwrite off behaves like Overwrite.
    QTest::newRow("settings overwrite") << int(E::FromSettings) << false << "Done!"
                                        << "" << QStringList{"clip.mp3"} << true;
}

void TestBatchDriver::outputAppearsMeanwhile()
{
    // Another program writes the output's name while the encoder runs.
    QFETCH(int, policy);
    QFETCH(bool, askOverwrite);
    QFETCH(QString, status);
    QFETCH(QString, detail);
    QFETCH(QStringList, files);
    QFETCH(bool, replaced);
    const QString clip = m_in + QStringLiteral("/clip.mkv");
    QVERIFY(QFile::copy(m_av, clip));
    addRows({clip});
    // askOverwrite is changed after init() built the driver, just before start().
    m_settings.askOverwrite = askOverwrite;
    m_driver->setExistingOutput(BatchDriver::ExistingOutput(policy));
    QSignalSpy finished(m_driver.get(), &BatchDriver::finished);
    QVERIFY(m_driver->start());
    // The job is still running, so the file written next appears during the encode.
    QVERIFY(m_driver->isRunning());
    // The job reports through this thread's event loop: it cannot have
    // finished yet.
    writeFile(m_out + QStringLiteral("/clip.mp3"), "another program's");
    QVERIFY(finished.wait(120000));
    QCOMPARE(m_model->status(0), status);
    QCOMPARE(m_model->statusDetail(0).english(), detail);
    QCOMPARE(filesIn(m_out), files);
    // The file counts as replaced when its contents are no longer the text written above.
    QCOMPARE(QsTest::readAll(m_out + QStringLiteral("/clip.mp3")) != "another program's", replaced);
    // No case asks the prompt, not even "ask".
    QVERIFY(m_prompt.asked.isEmpty());
}

void TestBatchDriver::incompleteOutput_data()
{
    QTest::addColumn<bool>("outputExisted");
    QTest::addColumn<QStringList>("files");
    // A fresh output that comes out short is kept under "cut (incomplete).mp3" instead of its
    // plain name.
    QTest::newRow("new file kept beside its name") << false << QStringList{"cut (incomplete).mp3"};
    // When cut.mp3 already existed, only that file is left, and it is unchanged.
    QTest::newRow("existing file untouched") << true << QStringList{"cut.mp3"};
}

void TestBatchDriver::incompleteOutput()
{
    // A source cut in the middle whose header still promises all 8 seconds:
    // ffmpeg ends early without an error.
    QFETCH(bool, outputExisted);
    QFETCH(QStringList, files);
    // QsTest::media builds an 8-second clip from these ffmpeg arguments under the given name.
    const QString whole =
        QsTest::media(QStringLiteral("av-8s-for-cut.mkv"),
                      {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=8", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=44100:duration=8", "-c:v", "libx264", "-preset", "ultrafast",
                       "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", "-shortest"});
    QVERIFY(!whole.isEmpty());
    const QString cut = m_in + QStringLiteral("/cut.mkv");
    QVERIFY(QFile::copy(whole, cut));
    // Truncating to half the bytes keeps the header's 8-second duration while the streams stop
    // partway.
    QVERIFY(QFile::resize(cut, QFileInfo(whole).size() / 2));
    if (outputExisted)
        writeFile(m_out + QStringLiteral("/cut.mp3"), "the user's file");
    // Overwrite without asking, so the existing-file case needs no scripted answers.
    m_settings.askOverwrite = false;
    addRows({cut});
    QVERIFY(runToEnd());
    QCOMPARE(m_model->status(0), QStringLiteral("Incomplete"));
    const QString detail = m_model->statusDetail(0).english();
    // The reported end is somewhere in 0:00:00 to 0:00:09 of 0:00:08, since a half-size cut ends
    // at a time that depends on the encode.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^the video's sound ends at 0:00:0\\d of 0:00:08; the video file may be cut$"))
                 .match(detail)
                 .hasMatch(),
             qPrintable(detail));
    // An incomplete result counts as failed.
    QCOMPARE(m_driver->summary().failed, 1);
    QCOMPARE(filesIn(m_out), files);
    QFile out(m_out + QLatin1Char('/') + files.constFirst());
    QVERIFY(out.open(QIODevice::ReadOnly));
    if (outputExisted) {
        QCOMPARE(out.readAll(), QByteArray("the user's file"));
        return;
    }
    // The kept file holds the sound decoded before the cut, which is more than 10000 bytes.
    QVERIFY(out.size() > 10000); // the sound that was there

    // The output's own name is still free: a run that skips existing
    // outputs tries the video again, and keeps the first try.
    m_driver->setExistingOutput(BatchDriver::ExistingOutput::Skip);
    QVERIFY(runToEnd());
    QCOMPARE(m_model->status(0), QStringLiteral("Incomplete"));
    QCOMPARE(filesIn(m_out), (QStringList{"cut (incomplete) (2).mp3", "cut (incomplete).mp3"}));
}

void TestBatchDriver::outputLength_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("cutPercent"); // of the file's bytes, from its end
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("detail"); // a pattern

    // The container's 15 s count the 5 s before the sound.
    const QString late = QsTest::media(QStringLiteral("av-sound-5s-late.mkv"),
                                       {"-f",         "lavfi",
                                        "-i",         "testsrc2=size=160x120:rate=25:duration=15",
                                        "-itsoffset", "5",
                                        "-f",         "lavfi",
                                        "-i",         "sine=frequency=440:sample_rate=44100:duration=10",
                                        "-map",       "0",
                                        "-map",       "1",
                                        "-c:v",       "libx264",
                                        "-preset",    "ultrafast",
                                        "-pix_fmt",   "yuv420p",
                                        "-c:a",       "aac"});
    // A minute of sound that fills nearly every byte, so that the bytes cut
    // are the sound's.
    const QString minute = QsTest::media(QStringLiteral("av-60s-pcm.mkv"),
                                         {"-f", "lavfi", "-i", "color=size=16x16:rate=1:duration=60", "-f", "lavfi",
                                          "-i", "sine=frequency=440:sample_rate=44100:duration=60", "-c:v", "libx264",
                                          "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le"});
    QTest::newRow("sound starts 5 s late") << late << 0.0 << "Done!"
                                           << "^$";
    QTest::newRow("whole minute") << minute << 0.0 << "Done!"
                                  << "^$";
    // 0.3 s of 60: a share of the length used to let it through.
    QTest::newRow("last 0.5 % cut") << minute << 0.5 << "Incomplete"
                                    << "^the video's sound ends at 0:00:59 of 0:01:00; the video file may be cut$";
}

void TestBatchDriver::outputLength()
{
    QFETCH(QString, source);
    QFETCH(double, cutPercent);
    QFETCH(QString, status);
    QFETCH(QString, detail);

    QVERIFY(!source.isEmpty());
    const QString input = m_in + QLatin1Char('/') + QFileInfo(source).fileName();
    QVERIFY(QFile::copy(source, input));
    const qint64 size = QFileInfo(source).size();
    // Removes cutPercent of the bytes from the end; 0.5 on a 10,000,000-byte file removes 50,000
    // bytes.
    QVERIFY(QFile::resize(input, size - qint64(double(size) * cutPercent / 100.0)));
    m_settings.askOverwrite = false;
    addRows({input});
    QVERIFY(runToEnd());
    QCOMPARE(m_model->status(0), status);
    const QString got = m_model->statusDetail(0).english();
    // The detail is matched as a regular expression; "^$" demands an empty detail.
    QVERIFY2(QRegularExpression(detail).match(got).hasMatch(), qPrintable(got));
}

void TestBatchDriver::statusLine_data()
{
    QTest::addColumn<QList<qint64>>("lengths");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("runningPercent");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");

    // At 200 ms with nothing finished, only the count is shown.
    QTest::newRow("just started") << QList<qint64>{10000, 10000} << 0 << 0 << qint64(200) << "0 of 2";
    // One 10 s row done in 2 s is 5.0× real time; the other 10 s at 5× leaves 2 s, shown as 0:02.
    QTest::newRow("one of two") << QList<qint64>{10000, 10000} << 1 << 0 << qint64(2000)
                                << "1 of 2 \u00b7 5.0\u00d7 real time \u00b7 about 0:02 left";
    // One 600 s row plus half of the next is 900 s in 10 s, or 90× real time; the 300 s left take
    // 3.33 s, shown rounded up as 0:04. The speed has no decimal at this size.
    QTest::newRow("fast") << QList<qint64>{600000, 600000} << 1 << 50 << qint64(10000)
                          << "1 of 2 \u00b7 90\u00d7 real time \u00b7 about 0:04 left";
    // With no lengths known, neither speed nor time left is shown.
    QTest::newRow("lengths unknown") << QList<qint64>{-1, -1} << 1 << 50 << qint64(5000) << "1 of 2";
}

void TestBatchDriver::statusLine()
{
    QFETCH(QList<qint64>, lengths);
    QFETCH(int, finished);
    QFETCH(int, runningPercent);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    BatchProgress p;
    p.begin(lengths);
    for (int r = 0; r < finished; ++r)
        p.finishRow(r);
    // A percent is set only when above zero, and only on the row right after the finished ones.
    if (runningPercent > 0)
        p.setRowPercent(finished, runningPercent);
    QCOMPARE(p.statusText(elapsedMs), text);
}

void TestBatchDriver::weightedProgress()
{
    // A 30 s row weighs three times a 10 s one; an unknown one counts as the
    // average of the known (20 s): 60 s in all.
    BatchProgress p;
    p.begin({30000, 10000, -1});
    QCOMPARE(p.position(), 0);
    p.setRowPercent(0, 50);
    // 15 s of 60 s done gives position 25.
    QCOMPARE(p.position(), 25); // 15 of 60 s
    p.finishRow(0);
    // 30 s of 60 s done gives position 50.
    QCOMPARE(p.position(), 50);
    p.setRowPercent(1, 100);
    // Row 1 at 100% adds its 10 s: 40 s of 60 s is 66.7, shown as 67.
    QCOMPARE(p.position(), 67);
    p.finishRow(1);
    p.finishRow(2);
    // Finishing the unknown-length row brings the position to 100.
    QCOMPARE(p.position(), 100);
}

QS_TEST_MAIN(TestBatchDriver)
void TestBatchDriver::verifyExistingOutput_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("converts");
    // An untouched output passes the check and is kept.
    QTest::newRow("whole: kept") << "none" << false;
    // A halved output fails the check and is made again.
    QTest::newRow("cut: made again") << "cut" << true;
    // A valid 0.5 s file now sits at the output's name; it is too short for the 2 s video, so it
    // is made again.
    QTest::newRow("replaced by a shorter file: made again") << "replaced" << true;
    // A zero-length output is made again.
    QTest::newRow("emptied: made again") << "empty" << true;
}

void TestBatchDriver::verifyExistingOutput()
{
    // --on-exists verify: an existing output is kept only when it passes the
    // same check as a fresh one against its video.
    QFETCH(QString, damage);
    QFETCH(bool, converts);
    const QString input = m_in + QStringLiteral("/clip.mkv");
    QVERIFY(QFile::copy(m_av, input));
    addRows({input});
    QCOMPARE(runAndName().value(input), QStringLiteral("clip.mp3"));
    const QString output = m_out + QStringLiteral("/clip.mp3");
    if (damage == QLatin1String("cut")) {
        QFile f(output);
        QVERIFY(f.resize(f.size() / 2));
    } else if (damage == QLatin1String("empty")) {
        QFile f(output);
        QVERIFY(f.resize(0));
    } else if (damage == QLatin1String("replaced")) {
        // ffmpeg -y writes a 0.5 s sine tone over the output at its own path.
        QProcess p;
        p.start(QsTest::ffmpegPath(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=0.5"), output});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    }
    // The inode before the run shows whether the verify run replaced the file.
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(output).constData(), &before), 0);

    freshBatch();
    m_driver->setExistingOutput(BatchDriver::ExistingOutput::Verify);
    addRows({input});
    const QMap<QString, QString> names = runAndName();
    // A kept output is reported with no output name; a remade one is reported as clip.mp3.
    QCOMPARE(names.value(input), converts ? QStringLiteral("clip.mp3") : QString());
    QCOMPARE(m_driver->summary().converted, converts ? 1 : 0);
    QCOMPARE(m_driver->summary().skipped, converts ? 0 : 1);
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(output).constData(), &after), 0);
    // The inode changes exactly when the output was made again.
    QCOMPARE(after.st_ino != before.st_ino, converts);
    // In every case the file left behind passes checkOutput against the length of the input's
    // first audio track.
    QVERIFY(checkOutput(output, QStringLiteral("mp3"), audioTrackSeconds(input, 0)).ok);
}

void TestBatchDriver::doneRowsKept()
{
    // A list converted before (kept across runs): Done rows whose output is
    // still there in this batch's folder and format are left alone; a Done
    // row whose output went, or that another format would make, is converted.
    const QString a = m_in + QStringLiteral("/a.mkv"), b = m_in + QStringLiteral("/b.mkv");
    QVERIFY(QFile::copy(m_av, a));
    QVERIFY(QFile::copy(m_av, b));
    addRows({a, b});
    // The first run's names are not needed, only the Done rows and their outputs.
    runAndName();
    // The model row keeps the path of the output it made.
    QCOMPARE(m_model->output(0), m_out + QStringLiteral("/a.mp3"));
    // Removing b's output makes row 1 a Done row whose output is gone.
    QVERIFY(QFile::remove(m_model->output(1)));
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(m_model->output(0)).constData(), &before), 0);

    // Even under Overwrite, a Done row whose output still exists is left alone.
    m_driver->setKeepDone(true);
    m_driver->setExistingOutput(BatchDriver::ExistingOutput::Overwrite);
    QMap<QString, QString> names = runAndName();
    // The kept row is still reported with its existing output name.
    QCOMPARE(names.value(a), QStringLiteral("a.mp3"));
    QCOMPARE(names.value(b), QStringLiteral("b.mp3"));
    QCOMPARE(m_driver->summary().converted, 1);
    QCOMPARE(m_driver->summary().skipped, 1);
    QCOMPARE(m_model->state(0), RowState::Done);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(m_model->output(0)).constData(), &after), 0);
    // Same inode, so a.mp3 was not rewritten.
    QCOMPARE(after.st_ino, before.st_ino);

    // Another format: everything is made again.
    for (const Preset &p : presetTable)
        if (outputExtension(p, QStringLiteral("aac")) == QLatin1String(".wav")) {
            m_settings.preset = p;
            break;
        }
    // Fails here if no preset in the table produces .wav for that track.
    QCOMPARE(outputExtension(m_settings.preset, QStringLiteral("aac")), QStringLiteral(".wav"));
    // Same driver with a new preset: neither Done row's output matches the format, so both are
    // converted.
    names = runAndName();
    QCOMPARE(m_driver->summary().converted, 2);
    // Row 0's stored output is no longer the earlier mp3.
    QCOMPARE(m_model->output(0).endsWith(QStringLiteral(".mp3")), false);
}

#include "tst_batchdriver.moc"
