/*
 * Checks the conversion list view and its model: where each part of a row lies, how the model
 * treats duplicates, copies, states, progress and status details, what the delegate paints, and
 * how presses, double-clicks and hovering act on rows. The view tests work on the fixture's m_list
 * inside m_window and fill it with record() entries; the model tests build a ConversionListModel
 * of their own under a QAbstractItemModelTester, so every signal the model sends is checked as it
 * happens. The thumbnail tests follow compressed bytes from an intake through the view's
 * ThumbnailCache to the painted pixels.
 */
#include "tst_list.h"

#include <QAbstractItemModelTester>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "listview/rowdelegate.h"
#include "listview/rowgeometry.h"
#include "listview/thumbnailcache.h"

using namespace ListFixtures;

// Row geometry at the usual height and at 100, painting-relative and in
// viewport coordinates (second row).
void TestList::getrect_data()
{
    // Rows of row height, area (an int, cast to RowArea in getrect) and expected rectangle
    // relative to the row's top.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lo");
    QTest::addColumn<QRect>("expected"); // row-relative; width -1 = to the cell's right

    // The image stays 120 x 75 and is centred vertically: (90 - 75) / 2 gives 7 and (100 - 75) / 2
    // gives 12, and the same margin is used on the left.
    QTest::newRow("90 image") << 90 << int(AreaImage) << QRect(7, 7, 120, 75);
    // The play icon is centred on the image: 7 + (120 - 32) / 2 = 51 across and 7 + (75 - 32) / 2
    // = 28 down.
    QTest::newRow("90 play") << 90 << int(AreaPlay) << QRect(51, 28, 32, 32);
    // The caption starts one margin after the image, 7 + 120 + 7 = 134; its width of -1 is
    // replaced in getrect by the cell's right edge.
    QTest::newRow("90 caption") << 90 << int(AreaCaption) << QRect(134, 7, -1, 20);
    QTest::newRow("90 video") << 90 << int(AreaVideo) << QRect(134, 34, 120, 16);
    QTest::newRow("90 size") << 90 << int(AreaFileSize) << QRect(300, 34, 146, 16);
    QTest::newRow("90 duration") << 90 << int(AreaDuration) << QRect(134, 61, 146, 16);
    QTest::newRow("90 audio") << 90 << int(AreaAudio) << QRect(300, 61, 146, 16);
    // The delete icon's x of 12 counts from the left of the actions column, not the row; its y,
    // (90 - 16) / 2 = 37, centres it vertically.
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

// Two rows are added so that the second has a non-zero top, which lets the test tell row-relative
// rectangles from viewport ones.
void TestList::getrect()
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
    // The row height follows setNodeHeight, while the actions column (column 2) keeps a fixed
    // width of 40.
    QCOMPARE(video.height(), height);
    QCOMPARE(actions.width(), 40);

    QRect want = expected;
    // A caption reaches to the last pixel of the video cell, so the expected right edge is
    // video.width() - 1.
    if (lo == AreaCaption)
        want.setRight(video.width() - 1);
    // The delete rectangle is moved from actions-relative to row-relative by adding the actions
    // column's left edge.
    if (lo == AreaDelete)
        want.moveLeft(actions.left() + expected.left());
    const auto area = RowArea(lo);
    // With true the rectangle is row-relative (for painting); with false it is the same rectangle
    // shifted down by the row's top in the viewport.
    QCOMPARE(m_list->areaRect(second, area, true), want);
    QCOMPARE(m_list->areaRect(second, area, false), want.translated(0, video.top()));
    // The second row starts exactly one row height down, so rows have no gap or header above them.
    QCOMPARE(video.top(), height);
}

// The subtitle, progress and status areas have no fixed place: areaRect returns the rectangle it
// is given unchanged.
void TestList::areasWithoutRectangle()
{
    m_list->fileModel()->appendRow(record(QStringLiteral("one")));
    const QModelIndex i = m_list->fileModel()->index(0, 0);
    const QRect given(1, 2, 3, 4);
    for (RowArea lo : {AreaSubtitle, AreaProgress, AreaStatus})
        QCOMPARE(m_list->areaRect(i, lo, true, given), given);
}

// The tester checks every insertion, removal and change signal that the calls below produce.
void TestList::modelKeepsItsContract()
{
    ConversionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.appendRow(record(QStringLiteral("a"))));
    QVERIFY(!model.appendRow(record(QStringLiteral("a")))); // same path: no second row
    MediaEntry upper = record(QStringLiteral("a"));
    upper.fileName = upper.fileName.toUpper(); // other letter case: another file
    QVERIFY(model.appendRow(upper));
    // In b, a, c, b the "a" is already listed and the second "b" repeats one from the same batch,
    // so only b and c are added and the return value is 2.
    QCOMPARE(model.appendRows({record(QStringLiteral("b")), record(QStringLiteral("a")), record(QStringLiteral("c")),
                               record(QStringLiteral("b"))}),
             2);
    // The four rows are a, A, b and c, in the order they were added.
    QCOMPARE(model.count(), 4);
    QCOMPARE(model.indexOfFile(record(QStringLiteral("c")).fileName), 3);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One state change sends exactly one dataChanged.
    model.setState(1, RowState::Processing);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.status(1), QStringLiteral("Processing..."));
    // The progress column's display text is the row's status text.
    QCOMPARE(model.data(model.index(1, ConversionListModel::ColProgress)).toString(), QStringLiteral("Processing..."));

    // Removing rows 0 and 1 (a and A) moves b to 0 and c to 1, and the index lookup follows the
    // shift.
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.fileName(0), record(QStringLiteral("b")).fileName);
    QCOMPARE(model.indexOfFile(record(QStringLiteral("c")).fileName), 1);
    QCOMPARE(model.indexOfFile(record(QStringLiteral("a")).fileName), -1);
    // After clear a path that was listed before can be appended again.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.appendRow(record(QStringLiteral("a"))));
}

// A row is a copy: the record it came from stays as it was, hover, track
// choice and batch state start cleared; the compressed thumbnail is shared,
// not copied or decoded.
void TestList::appendCopiesTheRecord()
{
    // A record with two audio tracks, so track index 1 is valid.
    MediaEntry r = record(QStringLiteral("a"), {QStringLiteral("x"), QStringLiteral("y")});
    r.audioIndex = 1;
    r.audioFrameShown = true;
    r.progress = 40;
    r.statusDetail = Reason::text(QStringLiteral("stale"));
    ConversionListModel model;
    model.appendRow(r);
    // Changing the model's row does not touch the record it was made from.
    model.setAudioIndex(0, 1);
    QCOMPARE(r.audioIndex, 1);
    QCOMPARE(model.row(0).audioFrameShown, false);
    // Progress -1 means no progress; the record's 40 was not carried over.
    QCOMPARE(model.progress(0), -1);
    QVERIFY(model.statusDetail(0).isEmpty());
    QVERIFY(model.row(0).hasAudio); // it lists tracks
    QVERIFY(!r.thumbnail.isEmpty());
    // The same data pointer shows that the row shares the record's thumbnail bytes instead of
    // holding a copy.
    QCOMPARE(model.row(0).thumbnail.constData(), r.thumbnail.constData());
    model.setAudioIndex(0, 5); // beyond the tracks: ignored
    QCOMPARE(model.audioIndex(0), 1);
}

void TestList::paintsTheRowAreas()
{
    // withAudio gets record()'s default tracks, noAudio an empty track list, and noVideo a single
    // mp3 track with the last flag false.
    MediaEntry withAudio = record(QStringLiteral("Clip"));
    MediaEntry noAudio = record(QStringLiteral("Mute"), {});
    MediaEntry noVideo = record(QStringLiteral("Sound"), {QStringLiteral("mp3 stereo")}, false);
    // A video whose thumbnail failed, named only by its extension (".avi").
    MediaEntry noThumb = record(QString());
    noThumb.thumbnail.clear();
    for (const MediaEntry &r : {withAudio, noAudio, noVideo, noThumb})
        m_list->fileModel()->appendRow(r);
    m_list->clearSelection();
    // The selection is cleared first so that no selection colour covers the pixels checked below.
    const QImage shot = m_list->viewport()->grab().toImage();

    auto rowRect = [&](int row, RowArea lo) { return m_list->areaRect(m_list->fileModel()->index(row, 0), lo, false); };
    // Thumbnail drawn as it decodes; the no-video picture otherwise.
    const QRect thumb = rowRect(0, AreaImage);
    // The expected colour is read from the thumbnail's own decoded bytes, two pixels in from its
    // corner.
    const QColor green = QImage::fromData(withAudio.thumbnail).pixelColor(2, 2);
    QCOMPARE(shot.pixelColor(thumb.left() + 2, thumb.top() + 2), green);
    // Row 2 has no video and gets the no-video picture; row 3, whose thumbnail bytes were cleared,
    // must show the same picture.
    const QColor noVideoPixel = shot.pixelColor(rowRect(2, AreaImage).topLeft() + QPoint(2, 2));
    QVERIFY(noVideoPixel != green);
    QCOMPARE(shot.pixelColor(rowRect(3, AreaImage).topLeft() + QPoint(2, 2)), noVideoPixel);
    // No title, no caption: the caption line stays background.
    const QRect noCap = rowRect(3, AreaCaption);
    // Sixty pixels along the middle line of the empty caption must all be the list's background
    // colour.
    for (int x = noCap.left(); x < noCap.left() + 60; ++x)
        QCOMPARE(shot.pixelColor(x, noCap.top() + noCap.height() / 2), QColor(245, 250, 252));
    // Maroon title.
    bool maroon = false;
    const QRect cap = rowRect(0, AreaCaption);
    // The title passes if any pixel in the first 60 columns of the caption area has the caption
    // colour.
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
void TestList::disabledListKeepsItsColours()
{
    for (const char *n : {"a", "b"})
        m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
    m_list->fileModel()->setState(0, RowState::Processing);
    m_list->fileModel()->setState(1, RowState::Processing);
    m_list->selectionModel()->select(m_list->fileModel()->index(1, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The list is disabled after the selection is made, as it is when a batch starts.
    m_list->setEnabled(false);
    const QImage shot = m_list->viewport()->grab().toImage();
    // The Active group's colour is used on purpose: a disabled list must still look like the
    // active text colour.
    const QColor text = m_list->palette().color(QPalette::Active, QPalette::WindowText);
    for (int r = 0; r < 2; ++r) {
        const QRect cell = m_list->visualRect(m_list->fileModel()->index(r, ConversionListModel::ColProgress));
        // Only row 1 is selected; three pixels into its status cell the fill must be the selection
        // colour.
        if (r == 1)
            QCOMPARE(shot.pixelColor(cell.topLeft() + QPoint(3, 3)), QColor(210, 220, 230));
        // The darkest pixel in each status cell stands for the text; it may be at most 40 lighter
        // than the window text, which greyed-out text would exceed.
        int darkest = 255;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                darkest = std::min(darkest, shot.pixelColor(x, y).lightness());
        QVERIFY2(darkest <= text.lightness() + 40, qPrintable(QString::number(darkest)));
    }
}

// A press on the selector opens the row's tracks under it; choosing the
// third sets the track and the row shows it.
void TestList::audioMenuChoosesTrack()
{
    m_list->fileModel()->appendRow(record(QStringLiteral("one")));
    // Row 0 keeps the default tracks; row 1 gets three, so the third one is index 2.
    m_list->fileModel()->appendRow(
        record(QStringLiteral("two"), {QStringLiteral("English aac stereo"), QStringLiteral("Russian aac stereo"),
                                       QStringLiteral("German ac3 5.1")}));
    const QModelIndex row = m_list->fileModel()->index(1, 0);
    const QRect a = m_list->areaRect(row, AreaAudio, false);

    QStringList captions;
    QPoint shownAt;
    // The popup runs its own event loop inside the click below, so this check is queued and runs
    // once the menu is up; it records the captions and clicks the third entry.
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
    // This click only returns after the menu has closed.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, a.center());

    QCOMPARE(captions, m_list->fileModel()->row(1).audioTracks);
    // The menu opens 3 pixels left of the area, where the frame is, and 4 pixels below its bottom,
    // in global coordinates.
    QCOMPARE(shownAt, m_list->viewport()->mapToGlobal(QPoint(a.left() - 3, a.bottom() + 4)));
    QCOMPARE(m_list->fileModel()->audioIndex(1), 2);
    // The other row's track choice is untouched.
    QCOMPARE(m_list->fileModel()->audioIndex(0), 0);
    // The press on the selector also selects its row.
    QCOMPARE(m_list->firstSelectedRow(), 1);
}

void TestList::noSelectorWithoutAudio()
{
    // An empty track list means the row has no audio and so no selector.
    m_list->fileModel()->appendRow(record(QStringLiteral("mute"), {}));
    const QRect a = m_list->areaRect(m_list->fileModel()->index(0, 0), AreaAudio, false);
    // A click where the selector would be opens no menu but still selects the row.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, a.center());
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_list->firstSelectedRow(), 0);
}

// A press selects its row; Ctrl adds rows and takes them out again.
void TestList::pressSelects()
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
    // A Ctrl-click on a row that is already selected takes it out of the selection.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, Qt::ControlModifier, caption(0));
    QCOMPARE(m_list->selectedRowNumbers(), QList<int>{2});
    // A press beside the rows keeps the selection.
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, QPoint(10, 400));
    QCOMPARE(m_list->selectedRowNumbers(), QList<int>{2});
}

void TestList::deleteIconRemovesRow_data()
{
    // The delete icon must work with either mouse button.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void TestList::deleteIconRemovesRow()
{
    QFETCH(Qt::MouseButton, button);
    for (const char *n : {"a", "b", "c"})
        m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
    const QRect d = m_list->areaRect(m_list->fileModel()->index(1, 0), AreaDelete, false);
    // Row 1 ("b") is removed and "a" and "c" close up around it.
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
void TestList::doubleClickOnDeleteIconRemovesOneRow()
{
    for (const char *n : {"a", "b", "c"})
        m_list->fileModel()->appendRow(record(QString::fromLatin1(n)));
    const QRect d = m_list->areaRect(m_list->fileModel()->index(0, 0), AreaDelete, false);
    // Through the window, so that the events come as the platform sends
    // them: press, release, double-click, release.
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, m_list->viewport()->mapTo(m_window, d.center()));
    // Only one of the three rows is gone, and "b" is now first.
    QCOMPARE(m_list->fileModel()->count(), 2);
    QCOMPARE(m_list->fileModel()->fileName(0), record(QStringLiteral("b")).fileName);
}

void TestList::hoverFrameFollowsPointer()
{
    m_list->fileModel()->appendRow(record(QStringLiteral("a")));
    const QModelIndex row = m_list->fileModel()->index(0, 0);
    const QRect a = m_list->areaRect(row, AreaAudio, false);
    // Hovering the audio area sets the row's audioFrameShown flag; QTRY waits for the hover events
    // to be handled.
    QTest::mouseMove(m_list->viewport(), a.center());
    QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
    QImage shot = m_list->viewport()->grab().toImage();
    // While hovered the frame is painted in the detail colour, and otherwise in the plain frame
    // colour.
    QCOMPARE(shot.pixelColor(a.left() - 3, a.center().y()), RowDelegate::detailColor());
    QTest::mouseMove(m_list->viewport(), m_list->areaRect(row, AreaCaption, false).center());
    QTRY_VERIFY(!m_list->fileModel()->row(0).audioFrameShown);
    shot = m_list->viewport()->grab().toImage();
    QCOMPARE(shot.pixelColor(a.left() - 3, a.center().y()), RowDelegate::frameColor());
    // Leaving the list takes the frame away too.
    QTest::mouseMove(m_list->viewport(), a.center());
    QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
    QEvent leave(QEvent::Leave);
    // A Leave event clears the flag at once, with no waiting.
    QApplication::sendEvent(m_list->viewport(), &leave);
    QVERIFY(!m_list->fileModel()->row(0).audioFrameShown);
    // So does disabling the list (a batch starts under the pointer).
    QTest::mouseMove(m_list->viewport(), a.center() + QPoint(1, 0));
    QTRY_VERIFY(m_list->fileModel()->row(0).audioFrameShown);
    m_list->setEnabled(false);
    QVERIFY(!m_list->fileModel()->row(0).audioFrameShown);
}

void TestList::doubleClickPlaysOrShowsProperties()
{
    m_list->fileModel()->appendRow(record(QStringLiteral("a")));
    // Play and properties requests are counted separately to show that each double-click sends
    // only its own signal.
    QSignalSpy play(m_list, &ConversionList::playRequested);
    QSignalSpy props(m_list, &ConversionList::propertiesRequested);
    const QModelIndex row = m_list->fileModel()->index(0, 0);
    // Through the window: press, release, double-click, release.
    auto dclick = [&](RowArea lo) {
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                           m_list->viewport()->mapTo(m_window, m_list->areaRect(row, lo, false).center()));
    };
    // A double-click on the play icon asks only for playing; one on the caption asks only for
    // properties.
    dclick(AreaPlay);
    QCOMPARE(play.size(), 1);
    QCOMPARE(props.size(), 0);
    dclick(AreaCaption);
    QCOMPARE(play.size(), 1);
    QCOMPARE(props.size(), 1);
}

// A row keeps the real thumbnail compressed, a small fraction of its raw
// pixels; painting shows exactly what those bytes decode to, and decodes
// them once while the row stays in the view's cache.
void TestList::thumbnailKeptCompressed()
{
    // A real intake of the test video gives the row its real thumbnail bytes.
    const MediaEntryList got = runIntake({}, {video()}, false);
    QCOMPARE(got.size(), 1);
    const QByteArray bytes = got.first().thumbnail;
    QVERIFY(bytes.startsWith("\xff\xd8")); // JPEG
    // The limit is 120 * 75 * 3 / 3 = 9000 bytes, a third of the 27000 bytes of raw RGB pixels.
    QVERIFY2(bytes.size() < 120 * 75 * 3 / 3, qPrintable(QString::number(bytes.size())));
    // Conversion to RGB32 makes the decoded pixels comparable with those from grab().
    const QImage decoded = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(decoded.size(), QSize(120, 75));

    m_list->fileModel()->appendRows(got);
    m_list->clearSelection();
    const QImage shot = m_list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QModelIndex row = m_list->fileModel()->index(0, 0);
    const QRect image = m_list->areaRect(row, AreaImage, false);
    const QRect play = m_list->areaRect(row, AreaPlay, false);
    int compared = 0;
    // Every pixel of the thumbnail outside the play overlay must match the decoded image exactly.
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x) {
            const QPoint at = image.topLeft() + QPoint(x, y);
            if (play.contains(at)) // the play overlay lies on top
                continue;
            QCOMPARE(shot.pixel(at), decoded.pixel(x, y));
            ++compared;
        }
    // More than half of the 9000 pixels, that is over 4500, must have been compared, so the
    // overlay cannot hide the whole check.
    QVERIFY(compared > 120 * 75 / 2);
    const qint64 decodes = m_list->thumbnailCache()->decodeCount();
    // Painting decoded the bytes once, and a second grab adds no further decode.
    QCOMPARE(decodes, 1);
    m_list->viewport()->grab();
    QCOMPARE(m_list->thumbnailCache()->decodeCount(), decodes);
}

// The decoded pictures are few: the cache drops the least recently drawn,
// and a row made again with other bytes is not shown the old picture.
void TestList::thumbnailCacheIsBounded()
{
    // Each shade gives a plain 120 x 75 picture, so the pictures are easy to tell apart after
    // decoding.
    auto picture = [](int shade) {
        QImage i(120, 75, QImage::Format_RGB888);
        i.fill(QColor(shade, 100, 200 - shade));
        return compressThumbnail(i);
    };
    // A cache that holds three decoded pictures at most.
    ThumbnailCache cache(3);
    QList<QByteArray> bytes;
    // Five keys, 0 to 4, each cost a decode; after them only 2, 3 and 4 are still held.
    for (int i = 0; i < 5; ++i) {
        bytes << picture(i * 40);
        QVERIFY(!cache.pixmap(QString::number(i), bytes.last()).isNull());
    }
    QCOMPARE(cache.count(), 3);
    QCOMPARE(cache.decodeCount(), 5);
    // Key 4 was drawn last and is still held, so no decode happens.
    cache.pixmap(QStringLiteral("4"), bytes.at(4)); // kept
    QCOMPARE(cache.decodeCount(), 5);
    // Key 0 was dropped earlier and is decoded again (6 decodes), which drops key 2, the least
    // recently drawn.
    cache.pixmap(QStringLiteral("0"), bytes.at(0)); // dropped before
    QCOMPARE(cache.decodeCount(), 6);
    // The same key with other bytes is decoded again (7 decodes) and returns the new picture, not
    // the one held under that key.
    const QPixmap replaced = cache.pixmap(QStringLiteral("4"), bytes.at(1));
    QCOMPARE(cache.decodeCount(), 7);
    QCOMPARE(replaced.toImage().pixelColor(5, 5), QImage::fromData(bytes.at(1)).pixelColor(5, 5));
    // Empty bytes give a null pixmap and add no entry, so the count stays 3.
    QVERIFY(cache.pixmap(QStringLiteral("none"), QByteArray()).isNull());
    QCOMPARE(cache.count(), 3);

    // The list's own cache, scrolled through many rows.
    MediaEntryList many;
    // 300 rows with distinct names cycle through the five byte arrays.
    for (int i = 0; i < 300; ++i) {
        MediaEntry r = record(QStringLiteral("row %1").arg(i));
        r.thumbnail = bytes.at(i % bytes.size());
        many << r;
    }
    m_list->fileModel()->appendRows(many);
    ThumbnailCache *listCache = m_list->thumbnailCache();
    // Rows that fit in the viewport, plus one for a row cut off at the bottom.
    const int visible = m_list->viewport()->height() / m_list->nodeHeight() + 1;
    QVERIFY(listCache->capacity() >= 2 * visible);
    // Scrolling a screen at a time and painting each screen draws every row once.
    for (int r = 0; r < 300; r += visible) {
        m_list->scrollTo(m_list->fileModel()->index(r, 0), QAbstractItemView::PositionAtTop);
        m_list->viewport()->grab();
    }
    // At least one decode per row, although only five different byte arrays exist.
    QVERIFY(listCache->decodeCount() >= 300);
    QCOMPARE(listCache->count(), listCache->capacity());
    m_list->fileModel()->clear();
    // Clearing the model empties the view's cache too.
    QCOMPARE(listCache->count(), 0);
}

// The batch's per-row progress: -1 is none, the rest clamped to 0..100;
// a change repaints the status cell, the same value does nothing.
void TestList::progressRole_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stored");
    QTest::newRow("none") << -1 << -1;
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("half") << 50 << 50;
    QTest::newRow("done") << 100 << 100;
    // Values above 100 are stored as 100, and any value below -1 as -1, meaning no progress.
    QTest::newRow("beyond") << 150 << 100;
    QTest::newRow("below none") << -7 << -1;
}

void TestList::progressRole()
{
    QFETCH(int, percent);
    QFETCH(int, stored);
    ConversionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRows({record(QStringLiteral("a")), record(QStringLiteral("b"))});
    // Row 1 starts at 30 so that a change can be told from a repeat; no data row stores 30, so
    // each row expects exactly one dataChanged.
    model.setProgress(1, 30);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setProgress(1, percent);
    QCOMPARE(model.progress(1), stored);
    QCOMPARE(model.data(model.index(1, ConversionListModel::ColProgress), ConversionListModel::ProgressRole).toInt(),
             stored);
    QCOMPARE(model.progress(0), -1);
    QCOMPARE(changed.size(), stored == 30 ? 0 : 1);
    if (!changed.isEmpty())
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(1, ConversionListModel::ColProgress));
    // Setting the same value a second time sends no signal.
    model.setProgress(1, percent);
    QCOMPARE(changed.size(), stored == 30 ? 0 : 1);
    // Row 7 is past the two rows; the call is only made, and nothing about it is checked.
    model.setProgress(7, 50); // no such row
}

// The detail is the status area's tooltip until the status changes (a new
// batch sets "Processing..."), or until everything is cleared at once.
void TestList::statusDetail()
{
    ConversionListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRows({record(QStringLiteral("a")), record(QStringLiteral("b")), record(QStringLiteral("c"))});
    const QModelIndex status = model.index(0, ConversionListModel::ColProgress);
    // Without a detail the status cell's tooltip is the default "Conversion List".
    QCOMPARE(model.data(status, Qt::ToolTipRole).toString(), QStringLiteral("Conversion List"));

    model.setState(0, RowState::Failed);
    model.setStatusDetail(0, Reason(ReasonKind::DiskFull));
    QCOMPARE(model.statusDetail(0).english(), QStringLiteral("disk full"));
    QCOMPARE(model.data(status, ConversionListModel::StatusDetailRole).toString(), QStringLiteral("disk full"));
    QCOMPARE(model.data(status, Qt::ToolTipRole).toString(), QStringLiteral("disk full"));
    // The detail is the tooltip of the status cell only; the video column keeps the default.
    QCOMPARE(model.data(model.index(0, ConversionListModel::ColVideo), Qt::ToolTipRole).toString(),
             QStringLiteral("Conversion List"));

    model.setProgress(1, 60);
    model.setStatusDetail(1, Reason::text(QStringLiteral("output 5.0 s of 10.0 s")));
    model.setProgress(2, 10);
    // Setting Processing starts a new run of row 1: its detail and progress are cleared, while row
    // 0 keeps "disk full".
    model.setState(1, RowState::Processing); // a new run of the row
    QVERIFY(model.statusDetail(1).isEmpty());
    QCOMPARE(model.progress(1), -1);
    QCOMPARE(model.statusDetail(0).english(), QStringLiteral("disk full"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Clearing every detail and progress at once sends a single dataChanged and leaves the states,
    // such as "Failed", as they were.
    model.clearProgressAndDetails();
    QCOMPARE(changed.size(), 1);
    QVERIFY(model.statusDetail(0).isEmpty());
    QCOMPARE(model.progress(2), -1);
    QCOMPARE(model.status(0), QStringLiteral("Failed"));
    QCOMPARE(model.data(status, Qt::ToolTipRole).toString(), QStringLiteral("Conversion List"));
    // With nothing left to clear, the second call sends no signal.
    model.clearProgressAndDetails();
    QCOMPARE(changed.size(), 1);
}

// A running row shows a thin bar in its status area, filled by its percent;
// a row without progress shows none.
void TestList::progressBarPainted_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("none") << -1;
    QTest::newRow("start") << 0;
    QTest::newRow("half") << 50;
    QTest::newRow("done") << 100;
}

void TestList::progressBarPainted()
{
    QFETCH(int, percent);
    m_list->fileModel()->appendRow(record(QStringLiteral("a")));
    // The row is set running so that it can have progress.
    m_list->fileModel()->setState(0, RowState::Processing);
    m_list->fileModel()->setProgress(0, percent);
    m_list->clearSelection();
    const QImage shot = m_list->viewport()->grab().toImage();
    const QRect cell = m_list->visualRect(m_list->fileModel()->index(0, ConversionListModel::ColProgress));
    int done = 0;
    int rest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            done += c == RowDelegate::progressColor();
            rest += c == RowDelegate::progressTrackColor();
        }
    // Expected pixel count of the whole bar: the status cell's width less two text margins, one
    // pixel and 8 more, times the bar's height.
    const int bar = (cell.width() - 2 * ConversionList::TextMargin - 1 - 8) * RowDelegate::ProgressBarHeight;
    // Without progress neither bar colour may appear anywhere in the cell.
    if (percent < 0) {
        QCOMPARE(done + rest, 0);
        return;
    }
    QCOMPARE(done + rest, bar);
    // The filled part must match the percent to within one column of the bar; at 50, done is about
    // half of bar.
    QVERIFY2(qAbs(done - bar * percent / 100) <= RowDelegate::ProgressBarHeight,
             qPrintable(QStringLiteral("%1 of %2").arg(done).arg(bar)));
}
