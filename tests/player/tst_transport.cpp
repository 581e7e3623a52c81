// The main window's transport controls driving the real preview player: the
// play, pause, stop, next and previous commands, the time label and slider,
// the seek by slider and the end of playback.

#include "testsupport.h"

#include "window/mainwindow.h"
#include "windowparts.h"
#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "runs/commandline.h"
#include "window/companions.h"
#include "window/intakecontroller.h"
#include "window/listpanel.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "listview/conversionlist.h"
#include "player/playercontrol.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QTimer>

// A single MainWindow is built once in initTestCase and shared by every test. init clears the
// selection and cleanup triggers the stop action, so each test starts with nothing selected and
// the player stopped.
class TestTransport : public QObject
{
    Q_OBJECT

private slots:
    // Requires the xcb platform. It also waits for the player to have a renderer, which the image
    // output checked elsewhere never gets (its renderer() stays null).
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void playerPlacedInSidePanel();
    void playWithoutSelectionDoesNothing();
    void playSelectedRowAndStop();
    void playWhilePausedResumes();
    void pauseTogglesAndKeepsTimer();
    void nextAndPrevious();
    void timerShowsPositionAndSlider();
    void sliderReleaseSeeks();
    void sliderReleaseWhileStoppedDoesNothing();
    void endOfPlayback();
    void doubleClickOnThumbnailPlays();

private:
    void addRow(const QString &file, int audioindex);
    void select(int row);
    int selectedRow() const;

    MainWindow *m_form = nullptr;
    // 360 s at 25 fps, so duration() is 360000 ms and the slider's 0–100 range maps 1 % to 3.6 s.
    QString m_long; // six minutes
    QString m_short;
};

void TestTransport::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // -g 250 at 25 fps gives a key frame every ten seconds. The seeks below land on 90 s and 180
    // s, which are both multiples of that interval.
    m_long = QsTest::media(QStringLiteral("six-minutes.mkv"),
                           {"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=360", "-c:v", "libx264",
                            "-preset", "ultrafast", "-g", "250", "-pix_fmt", "yuv420p"});
    m_short = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_long.isEmpty() && !m_short.isEmpty());

    m_form = new MainWindow({});
    QVERIFY(parts(m_form).conversionList());
    // Row order matters to every test: row 0 is the 2 s clip with sound, row 1 the six-minute
    // clip, row 2 a copy of the short clip.
    addRow(m_short, 0);
    addRow(m_long, 0);
    // The same clip again under another name, so the list takes it as a new row.
    const QString copy = QsTest::scratchDir() + QStringLiteral("/copy.mkv");
    QFile::remove(copy);
    QVERIFY(QFile::copy(m_short, copy));
    addRow(copy, 0);
    // Three rows proves the copied file was accepted and not dropped as a duplicate of row 0.
    QCOMPARE(parts(m_form).conversionList()->fileModel()->count(), 3);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QVERIFY(parts(m_form).playerPanel()->player());
    // QTRY_VERIFY polls until the renderer exists, because it may appear only after the window is
    // exposed.
    QTRY_VERIFY(parts(m_form).playerPanel()->player()->renderer() != nullptr);
}

void TestTransport::cleanupTestCase()
{
    delete m_form;
}

void TestTransport::init()
{
    parts(m_form).conversionList()->selectionModel()->clearSelection();
}

// Stopping after each test leaves the play timer inactive and the slider at 0.
// sliderReleaseWhileStoppedDoesNothing depends on that state, since it selects and plays nothing
// itself.
void TestTransport::cleanup()
{
    parts(m_form).playerStopAction()->trigger();
}

// Builds a Ready row with one aac track and video, appended straight to the file model instead of
// being added through the window's intake.
void TestTransport::addRow(const QString &file, int audioindex)
{
    MediaEntry record;
    record.fileName = file;
    record.title = QFileInfo(file).completeBaseName();
    record.audioTracks = QStringList{QStringLiteral("aac")};
    record.audioIndex = audioindex;
    record.hasVideo = true;
    record.state = RowState::Ready;
    // On failure QVERIFY returns only from this helper, not from initTestCase, so the row count
    // check at 516 is what stops the run.
    QVERIFY(parts(m_form).conversionList()->fileModel()->appendRow(record));
}

void TestTransport::select(int row)
{
    // ClearAndSelect with Rows replaces any earlier selection with the whole row, so exactly one
    // row is selected afterwards.
    parts(m_form).conversionList()->selectionModel()->select(parts(m_form).conversionList()->fileModel()->index(row, 0),
                                                             QItemSelectionModel::ClearAndSelect
                                                                 | QItemSelectionModel::Rows);
}

int TestTransport::selectedRow() const
{
    const QList<int> rows = parts(m_form).conversionList()->selectedRowNumbers();
    // Returns -1 both when nothing is selected and when several rows are.
    return rows.size() == 1 ? rows.first() : -1;
}

void TestTransport::playerPlacedInSidePanel()
{
    PlayerControl *p = parts(m_form).playerPanel()->player();
    QCOMPARE(p->parentWidget(), parts(m_form).playerPanel());
    // The player spans the panel's full width at a fixed height of 200.
    QCOMPARE(p->geometry(), QRect(0, 0, parts(m_form).playerPanel()->width(), 200));
    QCOMPARE(p->cursor().shape(), Qt::BlankCursor);
    // The panel refreshes the label and slider from a 50 ms timer that runs only while something
    // plays.
    QCOMPARE(parts(m_form).playerPanel()->playTimer()->interval(), 50);
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
}

void TestTransport::playWithoutSelectionDoesNothing()
{
    // No row is selected, because init cleared the selection.
    parts(m_form).playAction()->trigger();
    QVERIFY(!parts(m_form).playerPanel()->player()->isPlaying());
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
}

void TestTransport::playSelectedRowAndStop()
{
    select(1);
    parts(m_form).playAction()->trigger();
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());
    QCOMPARE(parts(m_form).playerPanel()->player()->url(), m_long);
    QVERIFY(parts(m_form).playerPanel()->playTimer()->isActive());
    // Play while playing starts the selected row afresh.
    select(0);
    parts(m_form).playAction()->trigger();
    QCOMPARE(parts(m_form).playerPanel()->player()->url(), m_short);
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());

    parts(m_form).playerStopAction()->trigger();
    QVERIFY(!parts(m_form).playerPanel()->player()->isPlaying());
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
    QCOMPARE(parts(m_form).playerPanel()->timeLabel()->text(), QStringLiteral("00:00:00 / 00:00:00"));
    QCOMPARE(parts(m_form).playerPanel()->sliderPosition(), 0.0);
}

// Unlike play while playing at 588, play while paused resumes the paused clip and ignores the new
// selection, so the url stays that of row 1.
void TestTransport::playWhilePausedResumes()
{
    select(1);
    parts(m_form).playAction()->trigger();
    QTRY_VERIFY(parts(m_form).playerPanel()->player()->position() > 0);
    parts(m_form).pauseAction()->trigger();
    QVERIFY(parts(m_form).playerPanel()->player()->isPaused());
    select(0);
    parts(m_form).playAction()->trigger();
    QVERIFY(!parts(m_form).playerPanel()->player()->isPaused());
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());
    QCOMPARE(parts(m_form).playerPanel()->player()->url(), m_long);
}

void TestTransport::pauseTogglesAndKeepsTimer()
{
    parts(m_form).pauseAction()->trigger(); // idle: nothing
    QVERIFY(!parts(m_form).playerPanel()->player()->isPlaying());
    select(1);
    parts(m_form).playAction()->trigger();
    parts(m_form).pauseAction()->trigger();
    QVERIFY(parts(m_form).playerPanel()->player()->isPaused());
    // Pausing keeps the timer running, so the label and slider still follow the held position.
    QVERIFY(parts(m_form).playerPanel()->playTimer()->isActive());
    parts(m_form).pauseAction()->trigger();
    QVERIFY(!parts(m_form).playerPanel()->player()->isPaused());
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());
}

// Next and previous move the selection only and clamp at the ends: next from row 2 stays at 2, and
// previous from row 0 stays at 0.
void TestTransport::nextAndPrevious()
{
    parts(m_form).nextAction()->trigger(); // nothing selected: nothing happens
    QCOMPARE(selectedRow(), -1);
    select(0);
    parts(m_form).previousAction()->trigger();
    QCOMPARE(selectedRow(), 0);
    parts(m_form).nextAction()->trigger();
    QCOMPARE(selectedRow(), 1);
    parts(m_form).nextAction()->trigger();
    QCOMPARE(selectedRow(), 2);
    parts(m_form).nextAction()->trigger();
    QCOMPARE(selectedRow(), 2);
    parts(m_form).previousAction()->trigger();
    QCOMPARE(selectedRow(), 1);
    // From the first of several selected rows.
    parts(m_form).conversionList()->selectionModel()->select(parts(m_form).conversionList()->fileModel()->index(0, 0),
                                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With rows 0 and 1 selected, next moves on from row 0 and leaves only row 1 selected.
    parts(m_form).nextAction()->trigger();
    QCOMPARE(selectedRow(), 1);
    QVERIFY(!parts(m_form).playerPanel()->player()->isPlaying()); // playback is not touched
}

void TestTransport::timerShowsPositionAndSlider()
{
    select(1);
    parts(m_form).playAction()->trigger();
    QTRY_VERIFY(parts(m_form).playerPanel()->player()->position() > 0);
    // 90000 ms of 360000 is 25 % of the slider and reads 00:01:30 in the label.
    parts(m_form).playerPanel()->player()->seek(90000);
    QTRY_VERIFY_WITH_TIMEOUT(parts(m_form).playerPanel()->player()->position() >= 90000, 5000);
    parts(m_form).playerPanel()->player()->pause();
    QTest::qWait(150); // a few ticks of the 50 ms timer
    const qint64 p = parts(m_form).playerPanel()->player()->position();
    // The position must stay below 91 s so the label still shows 00:01:30 while paused.
    QVERIFY2(p < 91000, qPrintable(QString::number(p)));
    QCOMPARE(parts(m_form).playerPanel()->timeLabel()->text(), QStringLiteral("00:01:30 / 00:06:00"));
    // Slider position is a percentage: 90000 / 360000 × 100 = 25.0.
    QVERIFY2(qAbs(parts(m_form).playerPanel()->sliderPosition() - 25.0) < 0.3,
             qPrintable(QString::number(parts(m_form).playerPanel()->sliderPosition())));
}

void TestTransport::sliderReleaseSeeks()
{
    select(1);
    parts(m_form).playAction()->trigger();
    QTRY_VERIFY(parts(m_form).playerPanel()->player()->position() > 0);
    QCOMPARE(parts(m_form).playerPanel()->player()->duration(), 360000);
    // Also from paused: a slider seek always ends up playing.
    parts(m_form).pauseAction()->trigger();
    QSlider *slider = parts(m_form).playerPanel()->positionSlider();
    // A click on the groove's middle puts the thumb there and seeks on release.
    const QPoint middle(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, middle);
    // Pressing the slider stops the timer, so ticks cannot move the thumb while the user drags it.
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, middle);
    const double pos = parts(m_form).playerPanel()->sliderPosition();
    QVERIFY2(qAbs(pos - 50.0) < 2.0, qPrintable(QString::number(pos)));
    // The position can read negative while a seek is under way, so the wait checks both that it is
    // non-negative and that isSeeking() is false.
    QTRY_VERIFY_WITH_TIMEOUT(parts(m_form).playerPanel()->player()->position() >= 0
                                 && !parts(m_form).playerPanel()->player()->isSeeking(),
                             5000);
    // The target is derived from wherever the click left the thumb. For example, pos 50.0 gives
    // 360000 × 50 / 100 = 180000 ms, accepted within one second.
    const qint64 target = std::llrint(360000.0 * pos / 100.0);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(parts(m_form).playerPanel()->player()->position() - target) < 1000, 5000);
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());
    QVERIFY(!parts(m_form).playerPanel()->player()->isPaused());
    QVERIFY(parts(m_form).playerPanel()->playTimer()->isActive());

    // Exactly 50.00 seeks to 180 000 ms.
    parts(m_form).playerPanel()->setSliderPosition(50.0);
    // Calls the release handler directly, without the mouse, so the slider value is exactly the
    // one set. The position must then land in [180000, 181000).
    parts(m_form).playerPanel()->sliderReleased();
    QTRY_VERIFY_WITH_TIMEOUT(parts(m_form).playerPanel()->player()->position() >= 180000
                                 && parts(m_form).playerPanel()->player()->position() < 181000,
                             5000);
}

void TestTransport::sliderReleaseWhileStoppedDoesNothing()
{
    // With nothing playing, a release neither starts playback nor starts the timer.
    parts(m_form).playerPanel()->setSliderPosition(40.0);
    parts(m_form).playerPanel()->sliderReleased();
    QVERIFY(!parts(m_form).playerPanel()->player()->isPlaying());
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
}

void TestTransport::endOfPlayback()
{
    select(0);
    parts(m_form).playAction()->trigger();
    QVERIFY(parts(m_form).playerPanel()->player()->isPlaying());
    // Waiting for the label to change first proves playback really ran. Otherwise the
    // end-of-playback check at 715 could pass before anything started.
    QTRY_VERIFY_WITH_TIMEOUT(parts(m_form).playerPanel()->timeLabel()->text() != QStringLiteral("00:00:00 / 00:00:00"),
                             3000);
    QTRY_VERIFY_WITH_TIMEOUT(!parts(m_form).playerPanel()->player()->isPlaying(), 6000);
    QVERIFY(!parts(m_form).playerPanel()->playTimer()->isActive());
    // At the natural end the label keeps the clip's duration, 00:00:02, and only resets the
    // position. This differs from stop at 596, which clears both to 00:00:00.
    QCOMPARE(parts(m_form).playerPanel()->timeLabel()->text(), QStringLiteral("00:00:00 / 00:00:02"));
    QCOMPARE(parts(m_form).playerPanel()->sliderPosition(), 0.0);
}

void TestTransport::doubleClickOnThumbnailPlays()
{
    ConversionList *list = parts(m_form).conversionList();
    const QModelIndex row = list->fileModel()->index(1, 0);
    // areaRect with AreaImage locates row 1's thumbnail. Double-clicking its centre plays that row
    // even though init left nothing selected.
    const QRect thumb = list->areaRect(row, AreaImage, false);
    QVERIFY(thumb.isValid());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, thumb.center());
    QTRY_VERIFY(parts(m_form).playerPanel()->player()->isPlaying());
    QCOMPARE(parts(m_form).playerPanel()->player()->url(), m_long);
    QVERIFY(parts(m_form).playerPanel()->playTimer()->isActive());
}

QS_TEST_MAIN(TestTransport)
#include "tst_transport.moc"
