// The conversion list kept across runs: the file format and its faults, the
// store's locking and atomic writes, the window restoring its list, and a
// window killed in the middle of a batch that resumes where it stopped.

#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "runs/liststate.h"
#include "runs/liststore.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "batch/partfile.h"
#include "batch/restoredoutputs.h"
#include "runs/session.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "settings/settings.h"
#include "programfixture.h"
#include "settings/translations.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Every field that the list file keeps gets a value that is not its default, so a round trip that
// dropped a field, or swapped two fields of the same type, would show in the comparisons. The two
// audio tracks have different facts for the same reason.
MediaEntry entryFor(const QString &path, RowState state = RowState::Ready)
{
    MediaEntry e;
    e.fileName = path;
    e.title = QFileInfo(path).completeBaseName();
    e.titleTag = QStringLiteral("A title");
    e.format = QStringLiteral("h264/aac");
    e.videoFormat = QStringLiteral("h264");
    e.container = QStringLiteral("Matroska / WebM");
    e.duration = QStringLiteral("00:00:02");
    e.resolution = QStringLiteral("320x240");
    e.audioTracks = {QStringLiteral("Track 1"), QStringLiteral("Track 2")};
    e.audioCodecs = {QStringLiteral("aac"), QStringLiteral("ac3")};
    e.audioFacts = {AudioTrackFacts{44100, 2, 8, 0}, AudioTrackFacts{48000, 6, 8, 24}};
    e.subtitles = {QStringLiteral("English")};
    e.fileSize = 12345;
    e.durationMs = 2000;
    e.audioIndex = 1;
    e.hasVideo = true;
    e.hasAudio = true;
    e.state = state;
    return e;
}

// The file sits directly in the state folder. init gives each test its own folder, so no test
// reads another's file.
QString stateFileIn(const QString &folder)
{
    return folder + QStringLiteral("/list.state");
}

// Reads the bytes straight off the disk, without going through ListStore, so a test sees exactly
// what was written. It returns nullopt both when the file cannot be opened and when decode refuses
// its contents.
std::optional<MediaEntryList> readState(const QString &folder)
{
    QFile f(stateFileIn(folder));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ListState::decode(f.readAll());
}

// The rows of a window's list as "<file name>=<status>".
QStringList rowsOf(const ConversionListModel *m)
{
    QStringList rows;
    // Only the file name, not the full path, so the expected rows do not depend on where the
    // temporary directory is.
    for (int r = 0; r < m->count(); ++r)
        rows << QFileInfo(m->fileName(r)).fileName() + QLatin1Char('=') + m->status(r);
    return rows;
}

// A list file as the first version of the program wrote it: each row's
// reason as its English text.
QByteArray versionOneFile(const std::vector<std::pair<MediaEntry, QString>> &rows)
{
    // The payload is built first because the header needs both its length and its hash.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        // Pinning the stream version keeps the byte layout independent of the Qt version that runs
        // the test.
        out.setVersion(QDataStream::Qt_6_0);
        // A row count comes first, then each row's fields in a fixed order. The detail string goes
        // where the reason is kept.
        out << quint32(rows.size());
        for (const auto &[e, detail] : rows) {
            out << e.fileName << e.title << e.titleTag << e.format << e.videoFormat << e.container << e.duration
                << e.resolution << e.audioTracks << e.audioCodecs << e.subtitles << detail << e.output
                << qint64(e.fileSize) << qint64(e.durationMs) << qint32(e.audioIndex) << qint8(e.state) << e.hasVideo
                << e.hasAudio;
            // Each row's audio facts follow it as their own count and list. A row with no facts
            // writes a zero count and nothing else.
            out << quint32(e.audioFacts.size());
            for (const AudioTrackFacts &f : e.audioFacts)
                out << f.sampleRate << f.channels << f.sampleFormat << f.bitsPerSample;
        }
    }
    QByteArray bytes;
    QDataStream header(&bytes, QIODevice::WriteOnly);
    header.setVersion(QDataStream::Qt_6_0);
    // Header layout: a 32-bit magic, the format version 1 as a 32-bit value, then the payload
    // length as 64 bits. QDataStream writes big-endian, so the version fills bytes 4 to 7, which
    // is why badFiles edits byte 7.
    header << quint32(0x51534c53) << quint32(1) << quint64(payload.size());
    const QByteArray hash = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    // writeRawData puts the 20 SHA-1 bytes down with no length in front of them, unlike operator<<
    // on a QByteArray.
    header.writeRawData(hash.constData(), int(hash.size()));
    return bytes + payload;
}

// When this is the first argument, main runs a window instead of the tests. The parent passes the
// same text when it starts the child.
const char *const kChildMode = "--killed-window";

// The window that is killed: takes the files in with the list kept in
// `folder`, converts them one at a time, and waits to be killed.
int runKilledWindow(const QStringList &args)
{
    // Arguments are the state folder, the output folder, then the input files. mid(2) appends the
    // inputs after the options. "-j 1" converts one file at a time, so the saved list goes through
    // a moment when two rows are Done and the third is Processing.
    const QString folder = args.value(0), out = args.value(1);
    MainWindow w(QStringList{QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("-o"), out,
                             QStringLiteral("-j"), QStringLiteral("1")}
                 + args.mid(2));
    // No overwrite question is asked, since nobody could answer it in the child process.
    w.settings().askOverwrite = false;
    // The list is kept in the folder the parent reads, so the parent can follow progress through
    // the file.
    w.keepList(folder);
    ConversionListModel *model = parts(w).conversionList()->fileModel();
    QElapsedTimer clock;
    clock.start();
    // Waits until every input is a row and the window is no longer busy, giving up after 60 s. It
    // converts either way, and the parent's wait then shows whether the batch got far enough.
    while ((model->count() < args.size() - 2 || w.isBusy()) && clock.elapsed() < 60000)
        QTest::qWait(20);
    w.convert();
    // The parent is expected to kill the process during this wait. The return is reached only if
    // that never happens.
    QTest::qWait(600000);
    return 0;
}

} // namespace

// Each test gets a fresh state folder from init. The media files are made once for the whole run.
class TestListState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void roundTrip();
    void badFiles_data();
    void badFiles();
    void versionOneStillReads();
    void restoredReasonTranslated();
    void goneAndRunningRows();
    void secondWindowDoesNotSave();
    void failedWriteKeepsTheOldList();
    void changesAreSaved();
    void windowRestoresList();
    void restoredOutputsAreChecked();
    void killedInMidBatchResumes();
    void programKeepsItsList();

private:
    QString m_video;
    QString m_long;
    // Owns every file the tests write. By default it removes them when the test object is
    // destroyed.
    QTemporaryDir m_tmp;
    QString m_folder; // the state folder of the running test
    // Counts init calls, so each test and each data row of badFiles gets its own folder: state1,
    // state2, and so on.
    int m_case = 0;
};

void TestListState::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_video = QsTest::videoWithAudio(2.0);
    m_long = QsTest::longTone();
    // An empty path means the media could not be made, and every later test needs it.
    QVERIFY(!m_video.isEmpty());
    QVERIFY(!m_long.isEmpty());
}

void TestListState::init()
{
    // The folder is only named here, not created. changesAreSaved never creates it, so it relies
    // on the store writing into a folder that does not exist yet.
    m_folder = m_tmp.filePath(QStringLiteral("state%1").arg(++m_case));
}

void TestListState::roundTrip()
{
    // The two rows differ in state, output, reason and audio facts, so each of these fields is
    // tried both filled and empty.
    std::vector<MediaEntry> rows{entryFor(m_video, RowState::Done), entryFor(m_long, RowState::Failed)};
    rows[0].output = QStringLiteral("/music/clip.mp3");
    // A reason with two arguments checks that the arguments survive, not only the kind.
    rows[1].statusDetail = Reason(ReasonKind::SoundCut, {QStringLiteral("0:00:05"), QStringLiteral("0:00:10")});
    rows[1].audioFacts.clear();
    // Set so that the empty thumbnail checked below proves the picture is left out of the file.
    rows[1].thumbnail = "not kept";
    Reason error;
    // decode fills error when it refuses the bytes, and its English text becomes the failure
    // message.
    const std::optional<MediaEntryList> back = ListState::decode(ListState::encode(rows), &error);
    QVERIFY2(back, qPrintable(error.english()));
    QCOMPARE(int(back->size()), 2);
    for (int i = 0; i < 2; ++i) {
        const MediaEntry &a = rows[size_t(i)], &b = back->at(i);
        QCOMPARE(b.fileName, a.fileName);
        QCOMPARE(b.title, a.title);
        QCOMPARE(b.titleTag, a.titleTag);
        QCOMPARE(b.format, a.format);
        QCOMPARE(b.videoFormat, a.videoFormat);
        QCOMPARE(b.container, a.container);
        QCOMPARE(b.duration, a.duration);
        QCOMPARE(b.resolution, a.resolution);
        QCOMPARE(b.audioTracks, a.audioTracks);
        QCOMPARE(b.audioCodecs, a.audioCodecs);
        QCOMPARE(b.subtitles, a.subtitles);
        QVERIFY(b.statusDetail == a.statusDetail);
        QCOMPARE(b.output, a.output);
        QCOMPARE(b.fileSize, a.fileSize);
        QCOMPARE(b.durationMs, a.durationMs);
        QCOMPARE(b.audioIndex, a.audioIndex);
        QCOMPARE(b.state, a.state);
        QCOMPARE(b.hasVideo, a.hasVideo);
        QCOMPARE(b.hasAudio, a.hasAudio);
        QCOMPARE(b.audioFacts.size(), a.audioFacts.size());
        for (int t = 0; t < a.audioFacts.size(); ++t) {
            QCOMPARE(b.audioFacts[t].sampleRate, a.audioFacts[t].sampleRate);
            QCOMPARE(b.audioFacts[t].channels, a.audioFacts[t].channels);
            QCOMPARE(b.audioFacts[t].sampleFormat, a.audioFacts[t].sampleFormat);
            QCOMPARE(b.audioFacts[t].bitsPerSample, a.audioFacts[t].bitsPerSample);
        }
        // The picture is never written, so it comes back empty however it was set.
        QVERIFY(b.thumbnail.isEmpty());
    }
    // An empty list is a list too.
    QVERIFY(ListState::decode(ListState::encode({})).value().isEmpty());
}

void TestListState::versionOneStillReads()
{
    // Stored as plain text, the way the older layout kept a reason. The second row's empty string
    // checks that an empty detail stays empty.
    const QString english = QStringLiteral("the video's sound ends at 0:00:05 of 0:00:10; the video file may be cut");
    Reason error;
    const std::optional<MediaEntryList> back = ListState::decode(
        versionOneFile({{entryFor(m_video, RowState::Incomplete), english}, {entryFor(m_long), QString()}}), &error);
    QVERIFY2(back, qPrintable(error.english()));
    QCOMPARE(int(back->size()), 2);
    QCOMPARE(back->at(0).fileName, m_video);
    QCOMPARE(back->at(0).state, RowState::Incomplete);
    // 1 is the audio index entryFor sets, read from its old position in the row.
    QCOMPARE(back->at(0).audioIndex, 1);
    QCOMPARE(back->at(0).audioFacts.size(), 2);
    // The text comes back as it was, and goes out the same way again.
    QCOMPARE(back->at(0).statusDetail.kind(), ReasonKind::Text);
    QCOMPARE(back->at(0).statusDetail.english(), english);
    QVERIFY(back->at(1).statusDetail.isEmpty());
    const std::optional<MediaEntryList> again =
        ListState::decode(ListState::encode(std::vector<MediaEntry>(back->cbegin(), back->cend())));
    QVERIFY(again);
    QCOMPARE(again->at(0).statusDetail.english(), english);
}

void TestListState::restoredReasonTranslated()
{
    // A row restored from a list of this version keeps its reason as a
    // value: shown in the interface's language, kept in English.
    MediaEntry failed = entryFor(m_long, RowState::Failed);
    // A track-numbered reason wrapping DiskFull checks that nested reasons are kept as values, not
    // flattened into text.
    failed.statusDetail = Reason::numbered(ReasonKind::Track, 2, Reason(ReasonKind::DiskFull));
    const std::optional<MediaEntryList> back = ListState::decode(ListState::encode({failed}));
    QVERIFY(back);
    QVERIFY(back->at(0).statusDetail == failed.statusDetail);
    ConversionListModel model;
    // The rows enter as restored ones, the same path a window uses for a loaded list.
    model.appendRows(*back, ConversionListModel::Origin::Saved);
    const QModelIndex status = model.index(0, ConversionListModel::ColProgress);
    // The detail role gives the English text regardless of the installed translation.
    QCOMPARE(model.data(status, ConversionListModel::StatusDetailRole).toString(),
             QStringLiteral("track 2: disk full"));
    // The tooltip is read while German is installed.
    QVERIFY(Translations::install(QStringLiteral("de")));
    const QString shown = model.data(status, Qt::ToolTipRole).toString();
    // The translation is removed before the comparison. A failing QCOMPARE returns at once, and
    // this order keeps the later tests in English even then.
    Translations::install(QString());
    QCOMPARE(shown, QStringLiteral("Tonspur 2: Datenträger voll"));
}

void TestListState::badFiles_data()
{
    // "fault" names the damage badFiles applies; "reason" is the text the load notice must
    // contain.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << "cut"
                               << "cut short";
    QTest::newRow("a byte changed") << "flip"
                                    << "damaged";
    QTest::newRow("newer version") << "newer"
                                   << "newer version";
    QTest::newRow("not a list") << "garbage"
                                << "not a list";
    // An empty file is shorter than the header, so it counts as cut short.
    QTest::newRow("empty") << "empty"
                           << "cut short";
    // An empty string is contained in every QString, so this row checks only the general "could
    // not be read" part of the notice.
    QTest::newRow("a folder") << "folder"
                              << "";
    // Refused by its size before a byte is read (a sparse file).
    QTest::newRow("larger than the limit") << "huge"
                                           << "larger than 256 MB";
}

void TestListState::badFiles()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // A valid two-row file is the starting point for every fault.
    QByteArray bytes = ListState::encode({entryFor(m_video), entryFor(m_long, RowState::Done)});
    if (fault == QLatin1String("cut"))
        bytes.chop(7);
    else if (fault == QLatin1String("flip"))
        bytes[bytes.size() - 30] = char(bytes[bytes.size() - 30] ^ 0x10);
    else if (fault == QLatin1String("newer"))
        bytes[7] = char(ListState::Version + 1); // the version follows the magic, big-endian
    else if (fault == QLatin1String("garbage"))
        bytes = QByteArray(4096, 'x');
    else if (fault == QLatin1String("empty"))
        bytes.clear();
    QDir().mkpath(m_folder);
    const QString file = stateFileIn(m_folder);
    // A directory at the file's path cannot be read as a file.
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file)); // unreadable as a file
    else
        QsTest::writeFile(file, bytes);
    if (fault == QLatin1String("huge"))
        QVERIFY(QFile::resize(file, ListState::MaxFileBytes + 1));

    ListStore store(m_folder);
    // The only store on this folder, so it is the writer and is allowed to move the bad file
    // aside.
    QVERIFY(store.isWriter());
    const ListStore::Loaded loaded = store.load();
    QVERIFY(loaded.rows.isEmpty());
    QVERIFY2(loaded.notice.contains(QStringLiteral("could not be read")), qPrintable(loaded.notice));
    QVERIFY2(loaded.notice.contains(reason), qPrintable(loaded.notice));
    // The unreadable file is kept under a ".bad" suffix, which frees the original name.
    QVERIFY(QFileInfo::exists(file + QStringLiteral(".bad")));
    QVERIFY(!QFileInfo::exists(file));

    // The next save starts afresh where the bad file was.
    ConversionListModel model;
    store.watch(&model);
    model.appendRow(entryFor(m_video));
    store.saveNow();
    // After the bad file moved away, a save produces a readable file holding just the one row.
    QCOMPARE(int(readState(m_folder).value().size()), 1);
}

void TestListState::goneAndRunningRows()
{
    // These two paths are never created, so load treats their rows as gone.
    const QString gone1 = m_tmp.filePath(QStringLiteral("gone1.mkv")),
                  gone2 = m_tmp.filePath(QStringLiteral("gone2.mkv"));
    MediaEntry running = entryFor(m_long, RowState::Processing);
    running.progress = 40;
    running.statusDetail = Reason::text(QStringLiteral("half way"));
    MediaEntry done = entryFor(m_video, RowState::Done);
    done.output = m_tmp.filePath(QStringLiteral("clip.wav"));
    QDir().mkpath(m_folder);
    // Order: gone, done, gone and Done, running. A gone row is dropped whatever its state, and the
    // remaining rows keep their order.
    QVERIFY(ListStore::writeFile(stateFileIn(m_folder),
                                 ListState::encode({entryFor(gone1), done, entryFor(gone2, RowState::Done), running})));

    ListStore store(m_folder);
    const ListStore::Loaded loaded = store.load();
    // Both missing rows are counted, and one notice sums them up.
    QCOMPARE(loaded.gone, 2);
    QCOMPARE(loaded.notice, QStringLiteral("2 videos of the saved list are gone; they were left out"));
    QCOMPARE(int(loaded.rows.size()), 2);
    QCOMPARE(loaded.rows[0].fileName, m_video);
    QCOMPARE(loaded.rows[0].state, RowState::Done);
    // The Done row keeps an output that does not exist, so load itself does not check outputs.
    QCOMPARE(loaded.rows[0].output, done.output);
    QCOMPARE(loaded.rows[1].fileName, m_long);
    // Converting when the program ended: not converted.
    QCOMPARE(loaded.rows[1].state, RowState::Ready);
    QVERIFY(loaded.rows[1].statusDetail.isEmpty());
    QCOMPARE(loaded.rows[1].audioIndex, 1);
}

void TestListState::secondWindowDoesNotSave()
{
    QDir().mkpath(m_folder);
    QVERIFY(ListStore::writeFile(stateFileIn(m_folder), ListState::encode({entryFor(m_video)})));
    ListStore first(m_folder);
    // The first store on the folder becomes the writer.
    QVERIFY(first.isWriter());
    ListStore second(m_folder);
    // A second store on the same folder, while the first still exists, does not become the writer.
    QVERIFY(!second.isWriter());
    // The second one starts with what it finds...
    QCOMPARE(int(second.load().rows.size()), 1);
    // ...and never writes over the first's list.
    ConversionListModel theirs;
    second.watch(&theirs);
    theirs.appendRow(entryFor(m_long));
    second.saveNow();
    // Waits two save intervals, so a delayed write from the second store would already have
    // happened.
    QTest::qWait(2 * ListStore::SaveIntervalMs);
    QCOMPARE(int(readState(m_folder).value().size()), 1);
    QCOMPARE(readState(m_folder).value().at(0).fileName, m_video);

    ConversionListModel ours;
    first.watch(&ours);
    ours.appendRow(entryFor(m_long));
    ours.appendRow(entryFor(m_video));
    // The save happens after the changes, not during appendRow, so a spy made after the rows were
    // added still sees it.
    QSignalSpy saved(&first, &ListStore::saved);
    QVERIFY(saved.wait(10000));
    // The writer's file now holds its own model's two rows and nothing of the second store's list.
    QCOMPARE(int(readState(m_folder).value().size()), 2);
}

void TestListState::failedWriteKeepsTheOldList()
{
    // A disk that fills while the list is written: the write fails part of
    // the way (a file size limit makes the kernel refuse the rest).
    QDir().mkpath(m_folder);
    const QString file = stateFileIn(m_folder);
    QVERIFY(ListStore::writeFile(file, ListState::encode({entryFor(m_video)})));
    const QByteArray before = QsTest::readAll(file);

    // 2000 rows with distinct names make the file well over 64 KiB, against a 16 KiB limit, so the
    // write must fail partway through.
    std::vector<MediaEntry> many(2000, entryFor(m_long));
    for (size_t i = 0; i < many.size(); ++i)
        many[i].fileName += QString::number(i);
    const QByteArray big = ListState::encode(many);
    QVERIFY(big.size() > 64 * 1024);

    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // By default SIGXFSZ ends the process when the limit is passed. Ignoring it makes the write
    // fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old value can be set back without privileges.
    small.rlim_cur = 16 * 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    Reason error;
    const bool written = ListStore::writeFile(file, big, &error);
    // The limit and the handler are restored straight after the write, before any check that could
    // return early and leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // The old file is byte for byte unchanged, so the failed write never touched it.
    QCOMPARE(QsTest::readAll(file), before);
    // No half-written file is left beside it.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.state")});
}

void TestListState::changesAreSaved()
{
    ListStore store(m_folder);
    ConversionListModel model;
    store.watch(&model);
    QSignalSpy saved(&store, &ListStore::saved);
    model.appendRows({entryFor(m_video), entryFor(m_long)});
    // Many quick changes make few writes; the last state is what is saved.
    for (int i = 0; i < 200; ++i) {
        // Alternates the two rows and flips between Processing and Ready, so most steps really
        // change something to save.
        model.setState(i % 2, i % 3 ? RowState::Processing : RowState::Ready);
        model.setProgress(i % 2, i % 100);
    }
    model.setState(0, RowState::Done);
    model.setOutput(0, QStringLiteral("/music/clip.wav"));
    model.setState(1, RowState::Failed);
    model.setStatusDetail(1, Reason(ReasonKind::DiskFull));
    model.setAudioIndex(1, 1);
    // Waits for at least one write, then for the write that carries the last change.
    QTRY_VERIFY_WITH_TIMEOUT(saved.size() >= 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        readState(m_folder) && readState(m_folder)->at(1).statusDetail.english() == QLatin1String("disk full"), 10000);
    // Over 200 changes ending in fewer than 50 writes shows the changes are gathered into few
    // saves.
    QVERIFY(saved.size() < 50);
    const MediaEntryList back = readState(m_folder).value();
    QCOMPARE(back[0].state, RowState::Done);
    QCOMPARE(back[0].output, QStringLiteral("/music/clip.wav"));
    QCOMPARE(back[1].state, RowState::Failed);
    QCOMPARE(back[1].audioIndex, 1);

    // Progress alone is not kept: it writes nothing.
    QTest::qWait(3 * ListStore::SaveIntervalMs);
    const int writes = int(saved.size());
    model.setProgress(0, 50);
    QTest::qWait(3 * ListStore::SaveIntervalMs);
    QCOMPARE(int(saved.size()), writes);

    // Removing rows is saved.
    model.removeRows(0, 1);
    // value_or makes a moment when the file cannot be read count as zero rows, instead of throwing
    // from value().
    QTRY_COMPARE_WITH_TIMEOUT(int(readState(m_folder).value_or(MediaEntryList{}).size()), 1, 10000);
}

void TestListState::windowRestoresList()
{
    MediaEntry done = entryFor(m_video, RowState::Done);
    MediaEntry failed = entryFor(m_long, RowState::Failed);
    failed.statusDetail = Reason(ReasonKind::DiskFull);
    // Audio index 0 on the failed row, while row 0 keeps entryFor's 1, checks that each row
    // restores its own index.
    failed.audioIndex = 0;
    QDir().mkpath(m_folder);
    QVERIFY(
        ListStore::writeFile(stateFileIn(m_folder),
                             ListState::encode({done, failed, entryFor(m_tmp.filePath(QStringLiteral("gone.mkv")))})));
    {
        // The empty command line still restores, because keepList loads the kept list.
        MainWindow w(QStringList{});
        w.keepList(m_folder);
        const ConversionListModel *m = parts(w).conversionList()->fileModel();
        QCOMPARE(m->count(), 2);
        QCOMPARE(m->state(1), RowState::Failed);
        QCOMPARE(m->statusDetail(1).english(), QStringLiteral("disk full"));
        QCOMPARE(m->audioIndex(0), 1);
        QCOMPARE(parts(w).bottomPanel()->statusLine->text(),
                 QStringLiteral("1 video of the saved list is gone; it was left out"));
        // The output of the Done row never existed: it needs converting again.
        QTRY_COMPARE_WITH_TIMEOUT(m->state(0), RowState::Ready, 20000);
        QCOMPARE(m->statusDetail(0).english(), QStringLiteral("the output is gone"));
        // Pictures are not kept: they are made again in the background.
        QTRY_VERIFY_WITH_TIMEOUT(!m->row(0).thumbnail.isEmpty(), 30000);
    }
    // Closing saved the list as the window left it.
    const MediaEntryList back = readState(m_folder).value();
    QCOMPARE(int(back.size()), 2);
    QCOMPARE(back[0].state, RowState::Ready);

    // Switched off: an empty list, and the saved one stays as it was.
    {
        // The flag is read from the command line. Nothing is kept, and the file still holds the
        // two rows afterwards.
        MainWindow w(QStringList{QStringLiteral("--no-restore")});
        QVERIFY(w.session()->commandLine().noRestore);
    }
    QCOMPARE(int(readState(m_folder).value().size()), 2);
}

void TestListState::restoredOutputsAreChecked()
{
    // Three converted rows: the output whole, cut, and replaced by a shorter
    // file; and a row whose output went.
    const QString out = m_tmp.filePath(QStringLiteral("checked"));
    QDir().mkpath(out);
    // Writes the first seconds of the video's sound as WAV. Asking for 10 s of a 2 s video gives
    // the whole length; 0.5 s gives a file that is too short.
    const auto wav = [&](const QString &name, double seconds) {
        const QString path = out + QLatin1Char('/') + name;
        QProcess p;
        p.start(QsTest::ffmpegPath(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), m_video,
                 QStringLiteral("-vn"), QStringLiteral("-t"), QString::number(seconds), path});
        p.waitForFinished(60000);
        return path;
    };
    const QString whole = wav(QStringLiteral("whole.wav"), 10);
    const QString replaced = wav(QStringLiteral("replaced.wav"), 0.5);
    // The first half of the whole file, made from the whole one.
    const QString cut = QsTest::firstHalf(whole, QStringLiteral("cut.wav"));
    // Arguments are the input, its audio index 0, and the output. An empty reason means the output
    // is accepted.
    QVERIFY(RestoredOutputsCheck::problemWith(m_video, 0, whole).isEmpty());
    QVERIFY(!RestoredOutputsCheck::problemWith(m_video, 0, replaced).isEmpty());
    QVERIFY(!RestoredOutputsCheck::problemWith(m_video, 0, cut).isEmpty());
    QCOMPARE(RestoredOutputsCheck::problemWith(m_video, 0, out + QStringLiteral("/none.wav")).english(),
             QStringLiteral("the output is gone"));

    // In the background, reporting only what needs converting again.
    MediaEntryList rows;
    for (const QString &output : {whole, replaced, cut}) {
        MediaEntry e = entryFor(m_video, RowState::Done);
        e.audioIndex = 0;
        e.output = output;
        // Each row gets its own input copy, because failures are reported by input name and the
        // rows need different names.
        e.fileName = output + QStringLiteral(".mkv"); // one key per row
        QFile::copy(m_video, e.fileName);
        rows << e;
    }
    // A Failed row with no output. It must not be reported, since only converted rows are checked.
    rows << entryFor(m_long, RowState::Failed);
    RestoredOutputsCheck check;
    QSignalSpy failed(&check, &RestoredOutputsCheck::outputFailed);
    QSignalSpy finished(&check, &RestoredOutputsCheck::finished);
    check.start(rows);
    QVERIFY(finished.wait(60000));
    QStringList inputs;
    for (const auto &args : failed)
        inputs << args.at(0).toString();
    // Sorted because the background check may report in any order.
    inputs.sort();
    QCOMPARE(inputs, (QStringList{cut + QStringLiteral(".mkv"), replaced + QStringLiteral(".mkv")}));
}

void TestListState::killedInMidBatchResumes()
{
    // Two short videos and a long one, converted one at a time into MP3 by a
    // window of its own process, killed (SIGKILL) while the long one runs.
    const QString in = m_tmp.filePath(QStringLiteral("resume-in")), out = m_tmp.filePath(QStringLiteral("resume-out"));
    QDir().mkpath(in);
    QDir().mkpath(out);
    const QStringList inputs{in + QStringLiteral("/a.mkv"), in + QStringLiteral("/b.mkv"),
                             in + QStringLiteral("/long.mkv")};
    QVERIFY(QFile::copy(m_video, inputs[0]));
    QVERIFY(QFile::copy(m_video, inputs[1]));
    QVERIFY(QFile::copy(m_long, inputs[2]));

    QProcess child;
    // The child's error output goes to the test's own, so its messages appear in the log.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QString::fromLatin1(kChildMode), m_folder, out} + inputs);
    QVERIFY(child.waitForStarted());
    // Killed once the saved list shows both short videos done and the long
    // one converting.
    const auto midBatch = [&] {
        const std::optional<MediaEntryList> rows = readState(m_folder);
        return rows && rows->size() == 3 && rows->at(0).state == RowState::Done && rows->at(1).state == RowState::Done
               && rows->at(2).state == RowState::Processing;
    };
    // Also stops waiting if the child exits, so an early end fails at the next check instead of
    // waiting the full two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(midBatch() || child.state() == QProcess::NotRunning, 120000);
    QVERIFY(midBatch());
    child.kill();
    QVERIFY(child.waitForFinished(10000));

    const QString doneA = out + QStringLiteral("/a.mp3"), doneB = out + QStringLiteral("/b.mp3");
    // The times are recorded to prove later that a.mp3 and b.mp3 were never written again.
    const QDateTime madeA = QFileInfo(doneA).lastModified(), madeB = QFileInfo(doneB).lastModified();
    QVERIFY(madeA.isValid() && madeB.isValid());
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("/long.mp3")));
    // The killed encoder's temporary file is still there.
    const auto partFiles = [&] {
        QStringList parts;
        for (const QString &name : QsTest::filesIn(out))
            if (PartFile::isPartFileName(name))
                parts << name;
        return parts;
    };
    // One temporary file is expected: the one the long conversion was writing when the process was
    // killed.
    QCOMPARE(int(partFiles().size()), 1);

    // The program starts again and converts what is left.
    MainWindow w(QStringList{QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("-o"), out,
                             QStringLiteral("-j"), QStringLiteral("1")});
    w.keepList(m_folder);
    ConversionListModel *m = parts(w).conversionList()->fileModel();
    // The row that was converting when the process was killed comes back Ready.
    QCOMPARE(rowsOf(m), (QStringList{QStringLiteral("a.mkv=Done!"), QStringLiteral("b.mkv=Done!"),
                                     QStringLiteral("long.mkv=Ready!")}));
    // The output check runs in the background. a and b stay Done once it has passed their outputs.
    QTRY_VERIFY_WITH_TIMEOUT(!w.restoredOutputsCheck()->isRunning(), 60000);
    QCOMPARE(m->state(0), RowState::Done);
    QCOMPARE(m->state(1), RowState::Done);

    QTimer boxes;
    QStringList texts;
    // Closes the summary box when it appears and collects its text; the wait below checks that one
    // was shown.
    QsTest::closeMessageBoxes(boxes, texts);
    QSignalSpy finished(parts(w).batch(), &BatchDriver::finished);
    w.convert();
    QVERIFY(finished.wait(300000));
    QTRY_VERIFY(!texts.isEmpty());
    QCOMPARE(parts(w).batch()->summary().converted, 1);
    // The two rows restored as Done count as skipped, not converted again.
    QCOMPARE(parts(w).batch()->summary().skipped, 2);
    QCOMPARE(parts(w).batch()->summary().failed, 0);
    QCOMPARE(rowsOf(m), (QStringList{QStringLiteral("a.mkv=Done!"), QStringLiteral("b.mkv=Done!"),
                                     QStringLiteral("long.mkv=Done!")}));
    // Nothing done twice, every output whole, no temporary file left.
    QCOMPARE(QFileInfo(doneA).lastModified(), madeA);
    QCOMPARE(QFileInfo(doneB).lastModified(), madeB);
    for (int r = 0; r < 3; ++r)
        QVERIFY(RestoredOutputsCheck::problemWith(inputs[r], 0, m->output(r)).isEmpty());
    QCOMPARE(m->output(2), out + QStringLiteral("/long.mp3"));
    QVERIFY(partFiles().isEmpty());
    // Only the three expected MP3 files are in the output folder.
    QCOMPARE(QDir(out).entryList({QStringLiteral("*.mp3")}, QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("long.mp3")}));
}

void TestListState::programKeepsItsList()
{
    // The program itself: a window started with a video saves its list, one
    // started again takes it back (and writes it anew), and the automatic
    // mode leaves it alone.
    QsTest::ProgramFixture program;
    QVERIFY(QFileInfo(program.executable()).isExecutable());
    program.writeSettings();
    // Offscreen, so the window runs without a screen.
    QProcessEnvironment env = program.environment(QsTest::ProgramFixture::Display::Kept);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString folder = program.stateHome() + QStringLiteral("/free-quillstone");
    const QString video = m_tmp.filePath(QStringLiteral("kept.mkv"));
    QVERIFY(QFile::copy(m_video, video));
    const auto inode = [&] {
        struct stat st = {};
        // Gives 0 when the file does not exist, so a missing file reads as a changed inode.
        return ::stat(QFile::encodeName(stateFileIn(folder)).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const auto runUntil = [&](const QStringList &args, const std::function<bool()> &done) {
        QProcess window;
        if (!program.start(window, args, env))
            return false;
        const bool reached =
            QTest::qWaitFor([&] { return done() || window.state() == QProcess::NotRunning; }, 60000) && done();
        // The window stays open on its own, so it is killed once the goal is reached or the wait
        // ends.
        window.kill();
        window.waitForFinished(10000);
        return reached;
    };

    QVERIFY(runUntil({video}, [&] {
        const auto rows = readState(folder);
        return rows && rows->size() == 1 && rows->at(0).fileName == video;
    }));
    const ino_t first = inode();
    // A new inode shows the file was written anew as a separate file, not rewritten in place,
    // while still holding one row.
    QVERIFY(runUntil({}, [&] { return inode() != first && readState(folder).value_or(MediaEntryList{}).size() == 1; }));

    // The automatic mode converts without reading or writing the list.
    const ino_t second = inode();
    const QsTest::ProgramRun run =
        program.run({QStringLiteral("-a"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("wav"),
                     QStringLiteral("-o"), m_tmp.filePath(QStringLiteral("auto-out")), m_long},
                    env, 120000);
    QCOMPARE(run.exitCode, 0);
    // The same inode shows automatic mode wrote no list, and the next line shows it left the saved
    // row alone.
    QCOMPARE(inode(), second);
    QCOMPARE(readState(folder).value().at(0).fileName, video);
}

int main(int argc, char *argv[])
{
    // In child mode the test harness is never set up; only a window runs.
    if (argc > 1 && qstrcmp(argv[1], kChildMode) == 0) {
        QApplication app(argc, argv);
        // mid(2) drops the program name and the mode word, leaving the folder, the output folder
        // and the inputs.
        QStringList args = app.arguments().mid(2);
        return runKilledWindow(args);
    }
    QsTest::isolateEnvironment();
    QApplication app(argc, argv);
    // A fixed DPI keeps sizes the same on every screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestListState tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_liststate.moc"
