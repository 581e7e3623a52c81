#include "tst_list.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/localpath.h"
#include "engine/terminaltext.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "window/intakerunner.h"
#include "list/intakeworker.h"
#include "listview/rowgeometry.h"
#include "listview/rowdelegate.h"
#include "window/waitdialog.h"
#include "media/mediaprobe.h"

using namespace ListFixtures;

namespace {

// A video with two audio tracks of different codecs.
QString twoTrackVideo()
{
    return QsTest::media(QStringLiteral("two-tracks-1s.mkv"),
                         {"-f",       "lavfi",     "-i",       "testsrc2=size=320x240:rate=25:duration=1",
                          "-f",       "lavfi",     "-i",       "sine=frequency=440:sample_rate=44100:duration=1",
                          "-f",       "lavfi",     "-i",       "sine=frequency=880:sample_rate=44100:duration=1",
                          "-map",     "0:v",       "-map",     "1:a",
                          "-map",     "2:a",       "-c:v",     "libx264",
                          "-preset",  "ultrafast", "-pix_fmt", "yuv420p",
                          "-c:a:0",   "aac",       "-ac:a:0",  "2",
                          "-c:a:1",   "ac3",       "-ac:a:1",  "1",
                          "-shortest"});
}

} // namespace

MediaEntryList TestList::runIntake(QStringList folders, QStringList files, bool recurse, QStringList *unreached,
                                   bool allFormats)
{
    IntakeRunner intake(m_window);
    MediaEntryList results;
    QStringList left;
    bool done = false;
    connect(&intake, &IntakeRunner::terminated, this, [&](const MediaEntryList &r, const QStringList &u) {
        results = r;
        left = u;
        done = true;
    });
    intake.start(folders, files, recurse, allFormats);
    intake.waitForIdle(120000);
    [&] { QVERIFY(done); }();
    if (unreached)
        *unreached = left;
    return results;
}

void TestList::initTestCase()
{
    QVERIFY(!video().isEmpty());
    QsTest::closeMessageBoxes(m_boxWatch, m_unexpectedBoxes);
}

void TestList::init()
{
    m_unexpectedBoxes.clear();
    m_window = new QWidget;
    m_window->resize(640, 480);
    m_list = new ConversionList(m_window);
    m_list->setGeometry(0, 0, 640, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestList::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_list = nullptr;
    QVERIFY2(m_unexpectedBoxes.isEmpty(), qPrintable(m_unexpectedBoxes.join(u'|')));
}

// The record's texts and the facts the batch needs, from one probe; a file
// without sound reads "No audio" from the start.
void TestList::recordTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QString>("status");
    QTest::newRow("video with audio") << video() << "h264/aac" << QStringList{"aac stereo"} << QStringList{"aac"}
                                      << "Ready!";
    QTest::newRow("video without audio") << QsTest::videoOnly(1.0) << "h264/No audio" << QStringList{} << QStringList{}
                                         << "No audio";
    QTest::newRow("two audio tracks") << twoTrackVideo() << "h264/aac" << QStringList{"aac stereo", "ac3 mono"}
                                      << QStringList{"aac", "ac3"} << "Ready!";
}

void TestList::recordTexts()
{
    QFETCH(QString, path);
    QFETCH(QString, format);
    QFETCH(QStringList, tracks);
    QFETCH(QStringList, codecs);
    QFETCH(QString, status);
    MediaProbe probe;
    QVERIFY(probe.probe(path));
    const MediaEntry r = buildMediaEntry(path, probe);
    QCOMPARE(r.title, QFileInfo(path).completeBaseName());
    QCOMPARE(r.format, format);
    QCOMPARE(r.videoFormat, QStringLiteral("h264"));
    QCOMPARE(r.resolution, QStringLiteral("320x240"));
    QCOMPARE(r.duration, QStringLiteral("00:00:01"));
    QVERIFY2(r.durationMs >= 950 && r.durationMs <= 1100, qPrintable(QString::number(r.durationMs)));
    QCOMPARE(r.audioTracks, tracks);
    QCOMPARE(r.audioCodecs, codecs);
    // The facts a row's encode needs come with the record: starting it
    // probes nothing again.
    QCOMPARE(r.audioFacts.size(), codecs.size());
    for (int i = 0; i < r.audioFacts.size(); ++i) {
        const AudioStreamInfo a = probe.audioStream(i);
        QCOMPARE(r.audioFacts[i].sampleRate, a.sampleRate);
        QCOMPARE(int(r.audioFacts[i].channels), a.channels);
        QCOMPARE(int(r.audioFacts[i].sampleFormat), a.sampleFormat);
    }
    QCOMPARE(r.container, probe.fileFormat());
    QCOMPARE(r.hasAudio, !codecs.isEmpty());
    QCOMPARE(rowStateText(r.state), status);
    QCOMPARE(r.fileSize, QFileInfo(path).size());
    QVERIFY(r.hasVideo);
    QVERIFY(r.thumbnail.isEmpty()); // made by the worker, not here
}

// A video without sound becomes a row reading "No audio" with no track
// selector: nothing drawn there, nothing to press.
void TestList::noAudioRow()
{
    const MediaEntryList got = runIntake({}, {QsTest::videoOnly(1.0)}, false);
    QCOMPARE(got.size(), 1);
    m_list->fileModel()->appendRows(got);
    ConversionListModel *model = m_list->fileModel();
    QCOMPARE(model->status(0), QStringLiteral("No audio"));
    QVERIFY(!model->row(0).hasAudio);
    QVERIFY(!model->row(0).thumbnail.isEmpty());
    m_list->clearSelection();
    const QModelIndex row = model->index(0, 0);
    const QRect selector = m_list->areaRect(row, AreaAudio, false).adjusted(-3, -3, 3, 3);
    const QImage shot = m_list->viewport()->grab().toImage();
    for (int y = selector.top(); y <= selector.bottom(); ++y)
        for (int x = selector.left(); x <= selector.right(); ++x)
            QCOMPARE(shot.pixelColor(x, y), QColor(245, 250, 252));
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, selector.center());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(model->status(0), QStringLiteral("No audio"));
}

// The newer containers are taken in, from folders and as given files, only
// when all formats are asked for.
void TestList::allFormats_data()
{
    QTest::addColumn<bool>("allFormats");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("classic") << false << QStringList{"folder/a.mkv"};
    QTest::newRow("all formats") << true
                                 << QStringList{"folder/a.mkv", "folder/b.mp4", "folder/c.webm", "folder/d.TS",
                                                "given.mp4"};
}

void TestList::allFormats()
{
    QFETCH(bool, allFormats);
    QFETCH(QStringList, expected);
    const QString mp4 = QsTest::videoWithAudio(1.0, QStringLiteral("mp4"));
    const QString webm = QsTest::media(QStringLiteral("av-1s.webm"),
                                       {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi",
                                        "-i", "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libvpx",
                                        "-deadline", "realtime", "-b:v", "300k", "-c:a", "libvorbis", "-shortest"});
    const QString ts = QsTest::videoWithAudio(1.0, QStringLiteral("ts"));
    QTemporaryDir dir;
    QVERIFY(!place(video(), dir.path(), QStringLiteral("folder/a.mkv")).isEmpty());
    QVERIFY(!place(mp4, dir.path(), QStringLiteral("folder/b.mp4")).isEmpty());
    QVERIFY(!place(webm, dir.path(), QStringLiteral("folder/c.webm")).isEmpty());
    QVERIFY(!place(ts, dir.path(), QStringLiteral("folder/d.TS")).isEmpty());
    QVERIFY(!place(mp4, dir.path(), QStringLiteral("folder/e.mp3")).isEmpty());
    const QString given = place(mp4, dir.path(), QStringLiteral("given.mp4"));

    const MediaEntryList got = runIntake({dir.path() + QStringLiteral("/folder")}, {given}, false, nullptr, allFormats);
    QStringList want;
    for (const QString &n : expected)
        want << dir.path() + QLatin1Char('/') + n;
    QCOMPARE(fileNames(got), want);
    for (const MediaEntry &r : got) {
        QVERIFY(r.hasVideo);
        QVERIFY(r.hasAudio);
        QVERIFY(!r.thumbnail.isEmpty());
    }
}

// Folders are walked by name, depth-first, into sub-folders only when asked.
void TestList::folderRecursion_data()
{
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("flat") << false << QStringList{"a.mkv", "C.avi"};
    QTest::newRow("recursive") << true << QStringList{"a.mkv", "b/deep/x.mov", "b/inner.mkv", "C.avi"};
}

void TestList::folderRecursion()
{
    QFETCH(bool, recurse);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const char *n : {"a.mkv", "b/inner.mkv", "b/deep/x.mov", "C.avi"})
        QVERIFY(!place(video(), dir.path(), QString::fromLatin1(n)).isEmpty());
    place(video(), dir.path(), QStringLiteral("skip.mp4"));
    QFile note(dir.path() + QStringLiteral("/notes.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();
    // A link back to the parent must not make the walk endless.
    QVERIFY(QFile::link(dir.path(), dir.path() + QStringLiteral("/b/loop")));

    QStringList want;
    for (const QString &n : expected)
        want << dir.path() + QLatin1Char('/') + n;
    QCOMPARE(fileNames(runIntake({dir.path()}, {}, recurse)), want);
}

void TestList::namesAreBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown"); // as a terminal line shows it

    QTest::newRow("plain") << QByteArray("ok.mkv") << QByteArray("ok.mkv");
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9 \xFF.mkv") << QByteArray("caf\\xE9 \\xFF.mkv");
    QTest::newRow("newline") << QByteArray("two\nlines.mkv") << QByteArray("two\\nlines.mkv");
    QTest::newRow("tab and backslash") << QByteArray("a\tb\\c.mkv") << QByteArray("a\\tb\\\\c.mkv");
    QTest::newRow("UTF-8 beyond the BMP")
        << QByteArray("\xF0\x90\x82\x80 \xC3\xA9.mkv") << QByteArray("\xF0\x90\x82\x80 \xC3\xA9.mkv");
    QTest::newRow("backslash alone") << QByteArray("back\\slash.mkv") << QByteArray("back\\slash.mkv");
    QTest::newRow("direction override") << QByteArray("evil\xE2\x80\xAEgpj.exe.mkv")
                                        << QByteArray("evil\\u202Egpj.exe.mkv");
    QTest::newRow("direction isolates and marks") << QByteArray("a\xE2\x81\xA6"
                                                                "b\xE2\x81\xA9"
                                                                "c\xE2\x80\x8F"
                                                                "d\xD8\x9C.mkv")
                                                  << QByteArray("a\\u2066b\\u2069c\\u200Fd\\u061C.mkv");
    QTest::newRow("zero-width characters") << QByteArray("a\xE2\x80\x8B"
                                                         "b\xE2\x81\xA0"
                                                         "c\xEF\xBB\xBF.mkv")
                                           << QByteArray("a\\u200Bb\\u2060c\\uFEFF.mkv");
    QTest::newRow("a mark beside a backslash") << QByteArray("a\\b\xE2\x80\x8D.mkv") << QByteArray("a\\\\b\\u200D.mkv");
    QTest::newRow("dashes and quotes of the same lead bytes stay")
        << QByteArray("\xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D \xEF\xBC\x81 \xD8\xB9.mkv")
        << QByteArray("\xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D \xEF\xBC\x81 \xD8\xB9.mkv");
}

// A folder entry is taken whatever bytes its name holds, and the path keeps
// those bytes all the way.
void TestList::namesAreBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    {
        const QByteArray content = QsTest::readAll(video());
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
    }
    QVERIFY(!place(video(), dir.path(), QStringLiteral("zz.mkv")).isEmpty());
    const MediaEntryList got = runIntake({dir.path()}, {}, false);
    QCOMPARE(got.size(), 2);
    const auto mine = std::find_if(got.begin(), got.end(),
                                   [](const MediaEntry &e) { return !e.fileName.endsWith(QLatin1String("/zz.mkv")); });
    QVERIFY(mine != got.end());
    QCOMPARE(LocalPath::encode(mine->fileName), path);
    QCOMPARE(mine->fileSize, qint64(QFileInfo(video()).size()));
    QVERIFY(mine->hasAudio);
    QCOMPARE(quotedForTerminal(name), shown);
    // Shown names never hold a line break or bytes that are not UTF-8.
    QVERIFY(!shown.contains('\n') && QString::fromUtf8(shown).toUtf8() == shown);
}

// Folders first, then the files, in the order given; duplicates once.
void TestList::mixedDropAndDuplicates()
{
    QTemporaryDir dir;
    const QString f1 = place(video(), dir.path(), QStringLiteral("files/one.mkv"));
    const QString f2 = place(video(), dir.path(), QStringLiteral("files/two.mkv"));
    const QString inFolder = place(video(), dir.path(), QStringLiteral("folder/in.mkv"));
    // A name relative to the working folder becomes the full path.
    const QString relative = QDir::current().relativeFilePath(f1);
    QVERIFY(QDir::isRelativePath(relative));
    const MediaEntryList got =
        runIntake({dir.path() + QStringLiteral("/folder/")}, {f2, relative, f2, inFolder, f1}, false);
    QCOMPARE(fileNames(got), (QStringList{inFolder, f2, f1}));

    m_list->fileModel()->appendRows(got);
    QCOMPARE(m_list->fileModel()->appendRows(runIntake({}, {f1}, false)), 0);
    QCOMPARE(m_list->fileModel()->count(), 3);
}

// Files are probed several at a time, yet the rows keep the walk's order
// (by name, depth-first), then the given files' order, whichever probe
// ends first; files that give no row leave no gap.
void TestList::manyFilesKeepTheirOrder()
{
    QTemporaryDir dir;
    const QStringList sources{QsTest::videoWithAudio(3.0, QStringLiteral("mkv")), video(), QsTest::audioOnly(1.0),
                              QsTest::videoOnly(2.0)};
    // Every third file in a sub-folder (which sorts after the "clip" names);
    // every seventh is no video at all. Created in reverse so that the
    // disk's order is not the names' order.
    QStringList top, sub;
    for (int i = 35; i >= 0; --i) {
        const QString name = QStringLiteral("clip%1.mkv").arg(i, 2, 10, QLatin1Char('0'));
        const QString relative = i % 3 == 0 ? QStringLiteral("sub/") + name : name;
        QString path;
        if (i % 7 == 5) {
            path = place(sources.first(), dir.path(), relative);
            QFile bad(path);
            QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write("not a video");
            continue;
        }
        path = place(sources.at(i % sources.size()), dir.path(), relative);
        QVERIFY(!path.isEmpty());
        (i % 3 == 0 ? sub : top).prepend(path);
    }
    // Then the given files, in the order given (not by name).
    QTemporaryDir other;
    QStringList given;
    for (int i = 0; i < 8; ++i)
        given << place(sources.at((i + 1) % sources.size()), other.path(), QStringLiteral("given%1.mkv").arg(7 - i));

    QStringList unreached;
    const MediaEntryList got = runIntake({dir.path()}, given, true, &unreached);
    QCOMPARE(fileNames(got), top + sub + given);
    QVERIFY(unreached.isEmpty());
    for (const MediaEntry &r : got)
        QCOMPARE(r.title, QFileInfo(r.fileName).completeBaseName());
}

// Cancel closes the dialog at once; what was built is kept, the rest of
// the pending files is handed back for the next run.
void TestList::cancelKeepsFinishedRows()
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 20; ++i)
        files << place(video(), dir.path(), QStringLiteral("f%1.mkv").arg(i, 2, 10, QLatin1Char('0')));

    IntakeRunner intake(m_window);
    MediaEntryList results;
    QStringList unreached;
    bool done = false;
    connect(&intake, &IntakeRunner::terminated, this, [&](const MediaEntryList &r, const QStringList &u) {
        results = r;
        unreached = u;
        done = true;
    });
    // Press Cancel once the worker reports the second file. The probes run
    // side by side and may finish every file before the click reaches the
    // dialog, so the worker also sees the cancel at once (the flag is
    // atomic); the click then closes the dialog.
    connect(&intake, &IntakeRunner::runStarted, this, [&] {
        connect(
            intake.worker(), &IntakeWorker::fileStarted, this,
            [&](const QString &name) {
                if (name == QStringLiteral("f01.mkv"))
                    intake.cancel();
            },
            Qt::DirectConnection);
        connect(
            intake.worker(), &IntakeWorker::fileStarted, this,
            [&](const QString &name) {
                if (name == QStringLiteral("f01.mkv"))
                    QTest::mouseClick(intake.waitForm()->cancelButton(), Qt::LeftButton);
            },
            Qt::QueuedConnection);
    });
    QStringList folders;
    QStringList pending = files;
    QVERIFY(intake.start(folders, pending, false));
    QVERIFY(pending.isEmpty());
    QVERIFY(intake.isCancelled());
    QVERIFY(intake.waitForIdle(60000));
    QVERIFY(done);
    QVERIFY(!results.isEmpty());
    QVERIFY(results.size() < files.size());
    QCOMPARE(fileNames(results) + unreached, files);
    for (const MediaEntry &r : results)
        QCOMPARE(r.state, RowState::Ready);
}

// The wait dialog sits in the middle of the main window; before the
// window is first shown (command line at start-up) in the middle of the
// screen, where the window will appear.
void TestList::waitDialogCentred_data()
{
    QTest::addColumn<bool>("ownerShown");
    QTest::newRow("owner shown") << true;
    QTest::newRow("owner not shown yet") << false;
}

void TestList::waitDialogCentred()
{
    QFETCH(bool, ownerShown);
    QWidget owner;
    owner.setGeometry(20, 30, 500, 400);
    if (ownerShown) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    WaitDialog wait(&owner);
    wait.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wait));
    const QPoint want = ownerShown ? owner.frameGeometry().center() : owner.screen()->availableGeometry().center();
    const QPoint off = wait.frameGeometry().center() - want;
    QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1,%2").arg(off.x()).arg(off.y())));
    QCOMPARE(wait.size(), QSize(314, 134));
    QCOMPARE(wait.windowTitle(), QStringLiteral("  Adding Video Files..."));
}

// A new run asked for while a cancelled one still finishes waits for it.
void TestList::secondRunWaitsForTheFirst()
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 6; ++i)
        files << place(video(), dir.path(), QStringLiteral("g%1.mkv").arg(i));
    IntakeRunner intake(m_window);
    QList<MediaEntryList> runs;
    connect(&intake, &IntakeRunner::terminated, this, [&](const MediaEntryList &r, const QStringList &) { runs << r; });
    QTimer::singleShot(0, intake.waitForm(), [&] { intake.waitForm()->cancelClicked(); });
    QStringList none;
    QStringList first = files;
    intake.start(none, first, false);
    QStringList second{files.last()};
    QVERIFY(intake.start(none, second, false));
    QVERIFY(intake.waitForIdle(60000));
    QCOMPARE(runs.size(), 2);
    QCOMPARE(fileNames(runs.at(1)), QStringList{files.last()});
}

// Every bad input is either a correct row or left out, without a message,
// a hang or losing the good rows.
void TestList::badInputs()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString good = place(video(), root, QStringLiteral("good.mkv"));
    const QString quoted = place(video(), root, QStringLiteral("it's \"quoted\" ünï 映画.mkv"));
    const QString audioOnly = place(QsTest::audioOnly(1.0), root, QStringLiteral("sound.mkv"));
    const QString silent = place(QsTest::videoOnly(1.0), root, QStringLiteral("silent.mkv"));
    const QString onlyExtension = place(video(), root, QStringLiteral(".avi"));
    auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(root + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    write(QStringLiteral("empty.mkv"), {});
    QByteArray noise(256 * 1024, '\0');
    quint32 seed = 12345;
    for (char &c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    const QString noiseMkv = write(QStringLiteral("noise.mkv"), noise);
    const QString noiseMpg = write(QStringLiteral("noise.mpg"), noise);
    QFile full(good);
    QVERIFY(full.open(QIODevice::ReadOnly));
    const QString truncated = write(QStringLiteral("truncated.mkv"), full.read(full.size() / 3));
    const QString locked = place(video(), root, QStringLiteral("locked.mkv"));
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QFile::link(root + QStringLiteral("/missing.mkv"), root + QStringLiteral("/dangling.mkv"));
    QVERIFY(mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.mkv")).constData(), 0600) == 0);
    place(video(), root, QStringLiteral("closed/hidden.mkv"));
    QFile::setPermissions(root + QStringLiteral("/closed"), QFileDevice::Permissions());

    const MediaEntryList got = runIntake({root}, {}, true);
    QFile::setPermissions(root + QStringLiteral("/closed"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QHash<QString, MediaEntry> byName;
    for (const MediaEntry &r : got)
        byName.insert(QFileInfo(r.fileName).fileName(), r);
    QVERIFY(byName.contains(QStringLiteral("good.mkv")));
    QVERIFY(!byName.contains(QStringLiteral("empty.mkv")));
    QVERIFY(!byName.contains(QStringLiteral("dangling.mkv")));
    QVERIFY(!byName.contains(QStringLiteral("pipe.mkv")));

    const MediaEntry q = byName.value(QFileInfo(quoted).fileName());
    QCOMPARE(q.fileName, quoted);
    QCOMPARE(q.title, QStringLiteral("it's \"quoted\" ünï 映画"));
    QVERIFY(!q.thumbnail.isEmpty());

    const MediaEntry a = byName.value(QStringLiteral("sound.mkv"));
    QCOMPARE(a.fileName, audioOnly);
    QVERIFY(!a.hasVideo);
    QCOMPARE(a.videoFormat, QStringLiteral("No video"));
    QCOMPARE(a.resolution, QString());
    QCOMPARE(a.audioTracks.size(), 1);

    // A name that is only an extension: a row with an empty title.
    const MediaEntry e = byName.value(QStringLiteral(".avi"));
    QCOMPARE(e.fileName, onlyExtension);
    QCOMPARE(e.title, QString());

    const MediaEntry s = byName.value(QStringLiteral("silent.mkv"));
    QCOMPARE(s.fileName, silent);
    QVERIFY(s.audioTracks.isEmpty());
    QCOMPARE(s.format, QStringLiteral("h264/No audio"));

    // Either left out or a row that reads like any other.
    for (const QString &name : {noiseMkv, noiseMpg, truncated, locked}) {
        const QString n = QFileInfo(name).fileName();
        if (!byName.contains(n))
            continue;
        const MediaEntry r = byName.value(n);
        QCOMPARE(r.state, RowState::Ready);
        QCOMPARE(r.fileName, name);
        QVERIFY(!r.videoFormat.isEmpty());
    }
    // The rows go into the list and paint.
    m_list->fileModel()->appendRows(got);
    QCOMPARE(m_list->fileModel()->count(), got.size());
    QVERIFY(!m_list->viewport()->grab().isNull());
}

// A run that stops on an error tells the user in a box, except in the
// automatic mode, where nobody would answer it: there it goes to stderr.
void TestList::runErrorReport_data()
{
    QTest::addColumn<bool>("unattended");
    QTest::addColumn<int>("boxes");
    QTest::newRow("attended: a box") << false << 1;
    QTest::newRow("unattended: no box") << true << 0;
}

void TestList::runErrorReport()
{
    QFETCH(bool, unattended);
    QFETCH(int, boxes);
    class FailingRun : public IntakeWorker
    {
    public:
        using IntakeWorker::IntakeWorker;
        void run() override
        {
            m_exception = std::make_exception_ptr(std::runtime_error("disk on fire"));
            handleException();
        }
    };
    std::atomic_bool cancelled{false};
    FailingRun thread({}, {}, false, false, cancelled);
    // The worker reports; the window's runner turns the report into a box.
    QSignalSpy reports(&thread, &IntakeWorker::failed);
    thread.setUnattended(unattended);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
    QTRY_COMPARE(reports.size(), boxes);
    if (boxes)
        QCOMPARE(reports.constFirst().constFirst().toString(), QStringLiteral("disk on fire"));
    QVERIFY(m_unexpectedBoxes.isEmpty());
}

QS_TEST_MAIN(TestList)
