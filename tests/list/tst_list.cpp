#include "testsupport.h"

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

#include <sys/stat.h>
#include <unistd.h>

#include "list/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "list/intakerunner.h"
#include "list/intakeworker.h"
#include "list/rowgeometry.h"
#include "list/rowdelegate.h"
#include "list/waitdialog.h"
#include "probe/mediaprobe.h"

namespace {

MediaEntry record(const QString &name, QStringList audio = {QStringLiteral("aac stereo")},
                 bool hasvideo = true)
{
    MediaEntry r;
    r.fileName = QStringLiteral("/videos/") + name + QStringLiteral(".mkv");
    r.title = name;
    r.videoFormat = hasvideo ? QStringLiteral("h264") : QStringLiteral("No video");
    r.format = r.videoFormat + (audio.isEmpty() ? QStringLiteral("/No audio")
                                            : QStringLiteral("/aac"));
    r.resolution = hasvideo ? QStringLiteral("320x240") : QString();
    r.duration = QStringLiteral("00:00:02");
    r.fileSize = 123456;
    r.status = QStringLiteral("Ready!");
    r.hasVideo = hasvideo;
    r.audioTracks = std::move(audio);
    if (hasvideo) {
        r.image = QImage(120, 75, QImage::Format_RGB888);
        r.image.fill(QColor(10, 200, 30));
    }
    return r;
}

// Copies `source` to `dir/relative`, making folders on the way.
QString place(const QString &source, const QString &dir, const QString &relative)
{
    const QString target = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return {};
    return target;
}

QStringList fileNames(const MediaEntryList &list)
{
    QStringList names;
    for (const MediaEntry &r : list)
        names << r.fileName;
    return names;
}

} // namespace

class TestList : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    ConversionList *m_list = nullptr;
    QStringList m_unexpectedBoxes;
    QTimer m_boxWatch;

    // One intake run to its end; returns what it built.
    MediaEntryList runIntake(QStringList folders, QStringList files, bool recurse,
                            QStringList *unreached = nullptr)
    {
        IntakeRunner intake(m_window);
        MediaEntryList results;
        QStringList left;
        bool done = false;
        connect(&intake, &IntakeRunner::terminated, this,
                [&](const MediaEntryList &r, const QStringList &u) {
                    results = r;
                    left = u;
                    done = true;
                });
        intake.start(folders, files, recurse);
        intake.waitForIdle(120000);
        [&] { QVERIFY(done); }();
        if (unreached)
            *unreached = left;
        return results;
    }

    QString video() { return QsTest::videoWithAudio(1.0, QStringLiteral("mkv")); }

private slots:
    void initTestCase()
    {
        QVERIFY(!video().isEmpty());
        // Any message box during a test is a failure; close it so nothing hangs.
        connect(&m_boxWatch, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_unexpectedBoxes << box->text();
                box->reject();
            }
        });
        m_boxWatch.start(100);
    }

    void init()
    {
        m_unexpectedBoxes.clear();
        m_window = new QWidget;
        m_window->resize(640, 480);
        m_list = new ConversionList(m_window);
        m_list->setGeometry(0, 0, 640, 480);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_list = nullptr;
        QVERIFY2(m_unexpectedBoxes.isEmpty(), qPrintable(m_unexpectedBoxes.join(u'|')));
    }

    // Row geometry at the usual height and at 100, painting-relative and in
    // viewport coordinates (second row).
    void getrect_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lo");
        QTest::addColumn<QRect>("expected"); // row-relative; width -1 = to the cell's right

        QTest::newRow("90 image") << 90 << int(AreaImage) << QRect(7, 7, 120, 75);
        QTest::newRow("90 play") << 90 << int(AreaPlay) << QRect(51, 28, 32, 32);
        QTest::newRow("90 caption") << 90 << int(AreaCaption) << QRect(134, 7, -1, 20);
        QTest::newRow("90 video") << 90 << int(AreaVideo) << QRect(134, 34, 120, 16);
        QTest::newRow("90 size") << 90 << int(AreaFileSize) << QRect(300, 34, 146, 16);
        QTest::newRow("90 duration") << 90 << int(AreaDuration) << QRect(134, 61, 146, 16);
        QTest::newRow("90 audio") << 90 << int(AreaAudio) << QRect(300, 61, 146, 16);
        QTest::newRow("90 delete") << 90 << int(AreaDelete) << QRect(12, 37, 16, 16);
        QTest::newRow("100 image") << 100 << int(AreaImage) << QRect(12, 12, 120, 75);
        QTest::newRow("100 play") << 100 << int(AreaPlay) << QRect(56, 33, 32, 32);
        QTest::newRow("100 caption") << 100 << int(AreaCaption) << QRect(144, 12, -1, 17);
        QTest::newRow("100 video") << 100 << int(AreaVideo) << QRect(144, 41, 120, 16);
        QTest::newRow("100 size") << 100 << int(AreaFileSize) << QRect(310, 41, 146, 16);
        QTest::newRow("100 duration") << 100 << int(AreaDuration) << QRect(144, 70, 146, 16);
        QTest::newRow("100 audio") << 100 << int(AreaAudio) << QRect(310, 70, 146, 16);
        QTest::newRow("100 delete") << 100 << int(AreaDelete) << QRect(12, 42, 16, 16);
    }

    void getrect()
    {
        QFETCH(int, height);
        QFETCH(int, lo);
        QFETCH(QRect, expected);

        m_list->setNodeHeight(height);
        m_list->fileModel()->appendRow(record(QStringLiteral("one")));
        m_list->fileModel()->appendRow(record(QStringLiteral("two")));
        const QModelIndex second = m_list->fileModel()->index(1, 0);
        const QRect video = m_list->visualRect(second);
        const QRect actions = m_list->visualRect(second.siblingAtColumn(2));
        QCOMPARE(video.height(), height);
        QCOMPARE(actions.width(), 40);

        QRect want = expected;
        if (lo == AreaCaption)
            want.setRight(video.width() - 1);
        if (lo == AreaDelete)
            want.moveLeft(actions.left() + expected.left());
        const auto area = RowArea(lo);
        QCOMPARE(m_list->areaRect(second, area, true), want);
        QCOMPARE(m_list->areaRect(second, area, false), want.translated(0, video.top()));
        QCOMPARE(video.top(), height);
    }

    void areasWithoutRectangle()
    {
        m_list->fileModel()->appendRow(record(QStringLiteral("one")));
        const QModelIndex i = m_list->fileModel()->index(0, 0);
        const QRect given(1, 2, 3, 4);
        for (RowArea lo : {AreaSubtitle, AreaProgress, AreaStatus})
            QCOMPARE(m_list->areaRect(i, lo, true, given), given);
    }

    void modelKeepsItsContract()
    {
        ConversionListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.appendRow(record(QStringLiteral("a"))));
        QVERIFY(!model.appendRow(record(QStringLiteral("a")))); // same path: no second row
        MediaEntry upper = record(QStringLiteral("a"));
        upper.fileName = upper.fileName.toUpper(); // other letter case: another file
        QVERIFY(model.appendRow(upper));
        QCOMPARE(model.appendRows({record(QStringLiteral("b")), record(QStringLiteral("a")),
                                   record(QStringLiteral("c")), record(QStringLiteral("b"))}),
                 2);
        QCOMPARE(model.count(), 4);
        QCOMPARE(model.indexOfFile(record(QStringLiteral("c")).fileName), 3);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setStatus(1, QStringLiteral("Processing..."));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.status(1), QStringLiteral("Processing..."));
        QCOMPARE(model.data(model.index(1, ConversionListModel::ColProgress)).toString(),
                 QStringLiteral("Processing..."));

        QVERIFY(model.removeRows(0, 2));
        QCOMPARE(model.fileName(0), record(QStringLiteral("b")).fileName);
        QCOMPARE(model.indexOfFile(record(QStringLiteral("c")).fileName), 1);
        QCOMPARE(model.indexOfFile(record(QStringLiteral("a")).fileName), -1);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.appendRow(record(QStringLiteral("a"))));
    }

    // A row is a copy: the record it came from stays as it was, hover and
    // track choice start cleared, the thumbnail is ready for painting.
    void appendCopiesTheRecord()
    {
        MediaEntry r = record(QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("y")});
        r.audioIndex = 1;
        r.audioFrameShown = true;
        ConversionListModel model;
        model.appendRow(r);
        model.setAudioIndex(0, 1);
        QCOMPARE(r.audioIndex, 1);
        QCOMPARE(model.row(0).audioFrameShown, false);
        QCOMPARE(model.row(0).thumb.size(), QSize(120, 75));
        QVERIFY(model.row(0).image.isNull()); // kept once, as the pixmap
        QVERIFY(!r.image.isNull());
        model.setAudioIndex(0, 5); // beyond the tracks: ignored
        QCOMPARE(model.audioIndex(0), 1);
    }

    void paintsTheRowAreas()
    {
        MediaEntry withAudio = record(QStringLiteral("Clip"));
        MediaEntry noAudio = record(QStringLiteral("Mute"), {});
        MediaEntry noVideo = record(QStringLiteral("Sound"), {QStringLiteral("mp3 stereo")}, false);
        // A video whose thumbnail failed, named only by its extension (".avi").
        MediaEntry noThumb = record(QString());
        noThumb.image = QImage();
        for (const MediaEntry &r : {withAudio, noAudio, noVideo, noThumb})
            m_list->fileModel()->appendRow(r);
        m_list->clearSelection();
        const QImage shot = m_list->viewport()->grab().toImage();

        auto rowRect = [&](int row, RowArea lo) {
            return m_list->areaRect(m_list->fileModel()->index(row, 0), lo, false);
        };
        // Thumbnail copied as it is; the no-video picture otherwise.
        const QRect thumb = rowRect(0, AreaImage);
        QCOMPARE(shot.pixelColor(thumb.left() + 2, thumb.top() + 2), QColor(10, 200, 30));
        const QColor noVideoPixel = shot.pixelColor(rowRect(2, AreaImage).topLeft() + QPoint(2, 2));
        QVERIFY(noVideoPixel != QColor(10, 200, 30));
        QCOMPARE(shot.pixelColor(rowRect(3, AreaImage).topLeft() + QPoint(2, 2)), noVideoPixel);
        // No title, no caption: the caption line stays background.
        const QRect noCap = rowRect(3, AreaCaption);
        for (int x = noCap.left(); x < noCap.left() + 60; ++x)
            QCOMPARE(shot.pixelColor(x, noCap.top() + noCap.height() / 2), QColor(245, 250, 252));
        // Maroon title.
        bool maroon = false;
        const QRect cap = rowRect(0, AreaCaption);
        for (int x = cap.left(); x < cap.left() + 60 && !maroon; ++x)
            for (int y = cap.top(); y <= cap.bottom() && !maroon; ++y)
                maroon = shot.pixelColor(x, y) == RowDelegate::captionColor();
        QVERIFY(maroon);
        // The selector frame only where there is audio.
        const QRect a0 = rowRect(0, AreaAudio).adjusted(-3, -3, 3, 3);
        QCOMPARE(shot.pixelColor(a0.left(), a0.center().y()), RowDelegate::frameColor());
        const QRect a1 = rowRect(1, AreaAudio).adjusted(-3, -3, 3, 3);
        QVERIFY(shot.pixelColor(a1.left(), a1.center().y()) != RowDelegate::frameColor());
    }

    // During a batch the list is disabled: a selected row keeps the
    // unfocused selection colour and every status stays in the window-text
    // colour, not greyed out.
    void disabledListKeepsItsColours()
    {
        for (const char *n : {"a", "b"})
            m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
        m_list->fileModel()->setStatus(0, QStringLiteral("Processing..."));
        m_list->fileModel()->setStatus(1, QStringLiteral("Processing..."));
        m_list->selectionModel()->select(m_list->fileModel()->index(1, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->setEnabled(false);
        const QImage shot = m_list->viewport()->grab().toImage();
        const QColor text = m_list->palette().color(QPalette::Active, QPalette::WindowText);
        for (int r = 0; r < 2; ++r) {
            const QRect cell = m_list->visualRect(m_list->fileModel()->index(r, ConversionListModel::ColProgress));
            if (r == 1)
                QCOMPARE(shot.pixelColor(cell.topLeft() + QPoint(3, 3)), QColor(210, 220, 230));
            int darkest = 255;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    darkest = std::min(darkest, shot.pixelColor(x, y).lightness());
            QVERIFY2(darkest <= text.lightness() + 40, qPrintable(QString::number(darkest)));
        }
    }

    // A press on the selector opens the row's tracks under it; choosing the
    // third sets the track and the row shows it.
    void audioMenuChoosesTrack()
    {
        m_list->fileModel()->appendRow(record(QStringLiteral("one")));
        m_list->fileModel()->appendRow(record(
            QStringLiteral("two"), {QStringLiteral("English aac stereo"), QStringLiteral("Russian aac stereo"),
                                    QStringLiteral("German ac3 5.1")}));
        const QModelIndex row = m_list->fileModel()->index(1, 0);
        const QRect a = m_list->areaRect(row, AreaAudio, false);

        QStringList captions;
        QPoint shownAt;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shownAt = menu->pos();
            for (QAction *item : menu->actions())
                captions << item->text();
            QAction *third = menu->actions().value(2);
            QVERIFY(third);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(third).center());
        });
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, a.center());

        QCOMPARE(captions, m_list->fileModel()->row(1).audioTracks);
        QCOMPARE(shownAt, m_list->viewport()->mapToGlobal(QPoint(a.left() - 3, a.bottom() + 4)));
        QCOMPARE(m_list->fileModel()->audioIndex(1), 2);
        QCOMPARE(m_list->fileModel()->audioIndex(0), 0);
        QCOMPARE(m_list->firstSelectedRow(), 1);
    }

    void noSelectorWithoutAudio()
    {
        m_list->fileModel()->appendRow(record(QStringLiteral("mute"), {}));
        const QRect a = m_list->areaRect(m_list->fileModel()->index(0, 0), AreaAudio, false);
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, a.center());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(m_list->firstSelectedRow(), 0);
    }

    // A press selects its row; Ctrl adds rows and takes them out again.
    void pressSelects()
    {
        for (const char *n : {"a", "b", "c"})
            m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
        auto caption = [&](int r) {
            return m_list->areaRect(m_list->fileModel()->index(r, 0), AreaCaption, false).center();
        };
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, caption(0));
        QCOMPARE(m_list->selectedRowNumbers(), QList<int>{0});
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier, caption(2));
        QCOMPARE(m_list->selectedRowNumbers(), (QList<int>{0, 2}));
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier, caption(0));
        QCOMPARE(m_list->selectedRowNumbers(), QList<int>{2});
        // A press beside the rows keeps the selection.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(10, 400));
        QCOMPARE(m_list->selectedRowNumbers(), QList<int>{2});
    }

    void deleteIconRemovesRow_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }

    void deleteIconRemovesRow()
    {
        QFETCH(Qt::MouseButton, button);
        for (const char *n : {"a", "b", "c"})
            m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
        const QRect d = m_list->areaRect(m_list->fileModel()->index(1, 0), AreaDelete, false);
        QTest::mouseClick(m_list->viewport(), button, {}, d.center());
        QCOMPARE(m_list->fileModel()->count(), 2);
        QCOMPARE(m_list->fileModel()->fileName(0), record(QStringLiteral("a")).fileName);
        QCOMPARE(m_list->fileModel()->fileName(1), record(QStringLiteral("c")).fileName);
        // A press on a row elsewhere only selects it.
        const QRect cap = m_list->areaRect(m_list->fileModel()->index(0, 0), AreaCaption, false);
        QTest::mouseClick(m_list->viewport(), button, {}, cap.center());
        QCOMPARE(m_list->fileModel()->count(), 2);
        QCOMPARE(m_list->firstSelectedRow(), 0);
    }

    // A quick double-click on the delete icon removes that one row: the
    // second press of the double-click is not a second delete.
    void doubleClickOnDeleteIconRemovesOneRow()
    {
        for (const char *n : {"a", "b", "c"})
            m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
        const QRect d = m_list->areaRect(m_list->fileModel()->index(0, 0), AreaDelete, false);
        // Through the window, so that the events come as the platform sends
        // them: press, release, double-click, release.
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                           m_list->viewport()->mapTo(m_window, d.center()));
        QCOMPARE(m_list->fileModel()->count(), 2);
        QCOMPARE(m_list->fileModel()->fileName(0), record(QStringLiteral("b")).fileName);
    }

    void hoverFrameFollowsPointer()
    {
        m_list->fileModel()->appendRow(record(QStringLiteral("a")));
        const QModelIndex row = m_list->fileModel()->index(0, 0);
        const QRect a = m_list->areaRect(row, AreaAudio, false);
        QTest::mouseMove(m_list->viewport(), a.center());
        QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
        QImage shot = m_list->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(a.left() - 3, a.center().y()), RowDelegate::detailColor());
        QTest::mouseMove(m_list->viewport(), m_list->areaRect(row, AreaCaption, false).center());
        QTRY_VERIFY(!m_list->fileModel()->row(0).audioFrameShown);
        shot = m_list->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(a.left() - 3, a.center().y()), RowDelegate::frameColor());
        // Leaving the list takes the frame away too.
        QTest::mouseMove(m_list->viewport(), a.center());
        QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_list->viewport(), &leave);
        QVERIFY(!m_list->fileModel()->row(0).audioFrameShown);
        // So does disabling the list (a batch starts under the pointer).
        QTest::mouseMove(m_list->viewport(), a.center() + QPoint(1, 0));
        QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
        m_list->setEnabled(false);
        QVERIFY(!m_list->fileModel()->row(0).audioFrameShown);
    }

    void doubleClickPlaysOrShowsProperties()
    {
        m_list->fileModel()->appendRow(record(QStringLiteral("a")));
        QSignalSpy play(m_list, &ConversionList::playRequested);
        QSignalSpy props(m_list, &ConversionList::propertiesRequested);
        const QModelIndex row = m_list->fileModel()->index(0, 0);
        // Through the window: press, release, double-click, release.
        auto dclick = [&](RowArea lo) {
            QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                               m_list->viewport()->mapTo(m_window, m_list->areaRect(row, lo, false).center()));
        };
        dclick(AreaPlay);
        QCOMPARE(play.size(), 1);
        QCOMPARE(props.size(), 0);
        dclick(AreaCaption);
        QCOMPARE(play.size(), 1);
        QCOMPARE(props.size(), 1);
    }

    void recordTexts()
    {
        const QString path = video();
        MediaProbe probe;
        QVERIFY(probe.probe(path));
        const MediaEntry r = buildMediaEntry(path, probe);
        QCOMPARE(r.title, QFileInfo(path).completeBaseName());
        QCOMPARE(r.format, QStringLiteral("h264/aac"));
        QCOMPARE(r.videoFormat, QStringLiteral("h264"));
        QCOMPARE(r.resolution, QStringLiteral("320x240"));
        QCOMPARE(r.duration, QStringLiteral("00:00:01"));
        QCOMPARE(r.audioTracks, QStringList{QStringLiteral("aac stereo")});
        QCOMPARE(r.status, QStringLiteral("Ready!"));
        QCOMPARE(r.fileSize, QFileInfo(path).size());
        QVERIFY(r.hasVideo);
    }

    // Folders are walked by name, depth-first, into sub-folders only when asked.
    void folderRecursion_data()
    {
        QTest::addColumn<bool>("recurse");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("flat") << false << QStringList{"a.mkv", "C.avi"};
        QTest::newRow("recursive") << true
                                   << QStringList{"a.mkv", "b/deep/x.mov", "b/inner.mkv", "C.avi"};
    }

    void folderRecursion()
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

    // Folders first, then the files, in the order given; duplicates once.
    void mixedDropAndDuplicates()
    {
        QTemporaryDir dir;
        const QString f1 = place(video(), dir.path(), QStringLiteral("files/one.mkv"));
        const QString f2 = place(video(), dir.path(), QStringLiteral("files/two.mkv"));
        const QString inFolder = place(video(), dir.path(), QStringLiteral("folder/in.mkv"));
        // A name relative to the working folder becomes the full path.
        const QString relative = QDir::current().relativeFilePath(f1);
        QVERIFY(QDir::isRelativePath(relative));
        const MediaEntryList got = runIntake({dir.path() + QStringLiteral("/folder/")},
                                            {f2, relative, f2, inFolder, f1}, false);
        QCOMPARE(fileNames(got), (QStringList{inFolder, f2, f1}));

        m_list->fileModel()->appendRows(got);
        QCOMPARE(m_list->fileModel()->appendRows(runIntake({}, {f1}, false)), 0);
        QCOMPARE(m_list->fileModel()->count(), 3);
    }

    // Files are probed several at a time, yet the rows keep the walk's order
    // (by name, depth-first), then the given files' order, whichever probe
    // ends first; files that give no row leave no gap.
    void manyFilesKeepTheirOrder()
    {
        QTemporaryDir dir;
        const QStringList sources{QsTest::videoWithAudio(3.0, QStringLiteral("mkv")), video(),
                                  QsTest::audioOnly(1.0), QsTest::videoOnly(2.0)};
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
            given << place(sources.at((i + 1) % sources.size()), other.path(),
                           QStringLiteral("given%1.mkv").arg(7 - i));

        QStringList unreached;
        const MediaEntryList got = runIntake({dir.path()}, given, true, &unreached);
        QCOMPARE(fileNames(got), top + sub + given);
        QVERIFY(unreached.isEmpty());
        for (const MediaEntry &r : got)
            QCOMPARE(r.title, QFileInfo(r.fileName).completeBaseName());
    }

    // Cancel closes the dialog at once; what was built is kept, the rest of
    // the pending files is handed back for the next run.
    void cancelKeepsFinishedRows()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 20; ++i)
            files << place(video(), dir.path(), QStringLiteral("f%1.mkv").arg(i, 2, 10, QLatin1Char('0')));

        IntakeRunner intake(m_window);
        MediaEntryList results;
        QStringList unreached;
        bool done = false;
        connect(&intake, &IntakeRunner::terminated, this,
                [&](const MediaEntryList &r, const QStringList &u) {
                    results = r;
                    unreached = u;
                    done = true;
                });
        // Press Cancel once the worker reports the second file.
        connect(&intake, &IntakeRunner::runStarted, this, [&] {
            connect(intake.worker(), &IntakeWorker::fileStarted, this, [&](const QString &name) {
                if (name == QStringLiteral("f01.mkv"))
                    QTest::mouseClick(intake.waitForm()->cancelButton(), Qt::LeftButton);
            }, Qt::QueuedConnection);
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
            QCOMPARE(r.status, QStringLiteral("Ready!"));
    }

    // The wait dialog sits in the middle of the main window; before the
    // window is first shown (command line at start-up) in the middle of the
    // screen, where the window will appear.
    void waitDialogCentred_data()
    {
        QTest::addColumn<bool>("ownerShown");
        QTest::newRow("owner shown") << true;
        QTest::newRow("owner not shown yet") << false;
    }

    void waitDialogCentred()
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
        const QPoint want = ownerShown ? owner.frameGeometry().center()
                                       : owner.screen()->availableGeometry().center();
        const QPoint off = wait.frameGeometry().center() - want;
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1,%2").arg(off.x()).arg(off.y())));
        QCOMPARE(wait.size(), QSize(314, 134));
        QCOMPARE(wait.windowTitle(), QStringLiteral("  Adding Video Files..."));
    }

    // A new run asked for while a cancelled one still finishes waits for it.
    void secondRunWaitsForTheFirst()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 6; ++i)
            files << place(video(), dir.path(), QStringLiteral("g%1.mkv").arg(i));
        IntakeRunner intake(m_window);
        QList<MediaEntryList> runs;
        connect(&intake, &IntakeRunner::terminated, this,
                [&](const MediaEntryList &r, const QStringList &) { runs << r; });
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
    void badInputs()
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
        QVERIFY(!q.image.isNull());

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
            QCOMPARE(r.status, QStringLiteral("Ready!"));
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
    void runErrorReport_data()
    {
        QTest::addColumn<bool>("unattended");
        QTest::addColumn<int>("boxes");
        QTest::newRow("attended: a box") << false << 1;
        QTest::newRow("unattended: no box") << true << 0;
    }
    void runErrorReport()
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
        FailingRun thread({}, {}, false, cancelled, m_window);
        thread.setUnattended(unattended);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
        QCOMPARE(m_unexpectedBoxes.size(), boxes);
        if (boxes)
            QCOMPARE(m_unexpectedBoxes.constFirst(), QStringLiteral("disk on fire"));
        m_unexpectedBoxes.clear();
    }
};

QS_TEST_MAIN(TestList)
#include "tst_list.moc"
