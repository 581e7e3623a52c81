/*
 * Drives the preset chooser popup inside a small host window laid out like the main window's
 * bottom area: a press on the format panel label calls dropDownAbove, and each presetChanged
 * signal rewrites the panel caption. The chooser gets a reference to the test's preset, writes a
 * chosen preset into it and reads it on each opening to select a format and a row. Clicks go to
 * the top-level QWindow, so popup routing decides which widget gets them. The tests cover
 * placement above the panel, choosing by mouse and keyboard, the ways it closes, edge resizing and
 * how rows are painted.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

#include "window/presetchooser.h"
#include "presets/presettables.h"
#include "presetfixture.h"
#include "testsupport.h"

namespace {

// A label that counts presses; as the format panel it opens the chooser the
// way the main window does.
class PressLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // Optional action run on a press; the upper label leaves it empty and only counts.
    std::function<void()> onPress;
    // Counts every press that reaches the label, so a test can tell whether the open popup took a
    // click itself.
    int presses = 0;

protected:
    // Position and button are ignored: any press counts and runs onPress.
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;
        if (onPress)
            onPress();
    }
};

// Stand-in for the main window: a content area and a bottom panel holding
// the format panel and another clickable label.
class Host : public QWidget
{
public:
    // The preset is passed on by reference to the chooser, which writes the chosen preset into it.
    explicit Host(Preset &preset)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        other = new PressLabel(QStringLiteral("elsewhere"), this);
        // The upper label takes all extra height, keeping the format panel at the bottom with its
        // fixed 26 pixels.
        other->setMinimumHeight(120);
        layout->addWidget(other, 1);
        auto *bottom = new QWidget(this);
        auto *row = new QHBoxLayout(bottom);
        row->setContentsMargins(6, 4, 6, 4);
        formatbox = new PressLabel(bottom);
        formatbox->setFixedHeight(26);
        row->addWidget(formatbox, 1);
        // The 120-pixel spacing keeps the panel narrower than the window, so width checks show
        // that the chooser follows the panel rather than the window.
        row->addSpacing(120);
        layout->addWidget(bottom);

        // A child of the host, so deleting the host in cleanup deletes it too.
        chooser = new PresetChooser(preset, this);
        // Every press on the panel asks for the drop-down, even while it is already open.
        formatbox->onPress = [this] { chooser->dropDownAbove(formatbox); };
        // The caption is rebuilt from each preset the chooser announces.
        QObject::connect(chooser, &PresetChooser::presetChanged, this,
                         [this](const Preset &p) { formatbox->setText(formatBoxCaption(p)); });
        formatbox->setText(formatBoxCaption(preset));
    }

    PressLabel *formatbox = nullptr;
    PressLabel *other = nullptr;
    PresetChooser *chooser = nullptr;
};

QPoint globalTopLeft(const QWidget *w)
{
    return w->mapToGlobal(QPoint(0, 0));
}

// Clicks through the window system path, so popup routing applies.
void clickAt(QWidget *w, const QPoint &local)
{
    // The click goes to the top-level QWindow in its own coordinates rather than straight to the
    // widget, so with a popup open the window system path decides which widget receives it; the
    // local point is first mapped into the top-level widget.
    QWindow *win = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), local);
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, inWindow);
}

void clickItem(QTreeWidget *tree, const QString &text)
{
    // Exactly one exact match is required; visualItemRect is in viewport coordinates, so its
    // centre is clicked on the viewport. On failure QVERIFY2 returns before any click.
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    clickAt(tree->viewport(), tree->visualItemRect(found.first()).center());
}

QStringList texts(const QTreeWidget *tree)
{
    QStringList out;
    // Column 0 of each top-level row, in display order.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QString selectedText(const QTreeWidget *tree)
{
    // An empty QString when nothing is selected; with several, the first selected item's text.
    const auto sel = tree->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

} // namespace

// Each slot gets a new Host, shown and active, around a first-start preset.
class TestPresetForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { buildTables(); }
    void init();
    void cleanup();

    // chooser
    void opensAboveAnchorAsWideAsIt();
    void opensAboveEvenWithoutRoomOnScreen();
    void listsFormatsAndTheirPresets();
    void choosingWavPresetChangesFormat();
    void formatAloneChangesNothing();
    void reopeningKeepsLastClickedPreset();
    void highlightedPresetStillChoosableAfterEdit();
    void unknownFormatOpensOnFirst();
    void draggedHeightIsKept();
    void edgesHitTest_data();
    void edgesHitTest();
    void clickOnAnchorClosesWithoutReopening();
    void escapeCloses();
    void keyboardChoosesToo();
    void presetRowsAreDrawnWithHighlight();
    void selectedFormatRowKeepsItsPlace();
    void newFormatsOfferTheirPresets_data();
    void newFormatsOfferTheirPresets();
    void longFormatNameIsShownWhole();

private:
    // Shared by reference with the chooser: tests change it between openings and read back what a
    // choice wrote into it.
    Preset m_preset;
    Host *m_host = nullptr;
};

void TestPresetForms::init()
{
    m_preset = firstStart();
    m_host = new Host(m_preset);
    m_host->setGeometry(100, 400, 600, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    // Activation is awaited so keyboard focus and popup handling start from an active host window.
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host));
}

void TestPresetForms::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void TestPresetForms::opensAboveAnchorAsWideAsIt()
{
    PresetChooser *chooser = m_host->chooser;
    // The chooser already has its 242-pixel height before the first opening, and opening keeps it.
    QCOMPARE(chooser->height(), 242);
    clickAt(m_host->formatbox, QPoint(10, 10));
    QTRY_VERIFY(chooser->isDroppedDown());
    const QPoint anchor = globalTopLeft(m_host->formatbox);
    QCOMPARE(chooser->width(), m_host->formatbox->width());
    QCOMPARE(chooser->geometry().left(), anchor.x());
    // QRect::bottom is top + height - 1, so adding one gives the first row below the chooser,
    // which must be the panel's top: e.g. a panel at y 650 puts the chooser from 408 to 649.
    QCOMPARE(chooser->geometry().bottom() + 1, anchor.y()); // bottom edge on the panel's top
    QCOMPARE(chooser->height(), 242);

    // A press on the panel while dropped down does not open it twice.
    chooser->dropDownAbove(m_host->formatbox);
    QVERIFY(chooser->isDroppedDown());

    QTest::keyClick(chooser, Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isDroppedDown());

    // A wider window gives a wider panel and a wider chooser.
    m_host->resize(900, 300);
    QTRY_COMPARE(m_host->width(), 900);
    QCoreApplication::processEvents();
    clickAt(m_host->formatbox, QPoint(10, 10));
    QTRY_VERIFY(chooser->isDroppedDown());
    QVERIFY(m_host->formatbox->width() > 600);
    QCOMPARE(chooser->width(), m_host->formatbox->width());
    QCOMPARE(chooser->geometry().bottom() + 1, globalTopLeft(m_host->formatbox).y());
}

void TestPresetForms::opensAboveEvenWithoutRoomOnScreen()
{
    // With the host at the top of the screen, the panel sits above y 200, less than the chooser's
    // height.
    m_host->setGeometry(100, 0, 600, 200);
    QTRY_VERIFY(m_host->geometry().top() < 20);
    QTRY_VERIFY(globalTopLeft(m_host->formatbox).y() < 200);
    clickAt(m_host->formatbox, QPoint(10, 10));
    QTRY_VERIFY(m_host->chooser->isDroppedDown());
    const int anchorTop = globalTopLeft(m_host->formatbox).y();
    QVERIFY(anchorTop < 242);
    // The chooser is still placed wholly above the panel: for an anchor at 150 its top is 150 -
    // 242 = -92, off the screen.
    QCOMPARE(m_host->chooser->geometry().top(), anchorTop - 242);
}

void TestPresetForms::listsFormatsAndTheirPresets()
{
    PresetChooser *chooser = m_host->chooser;
    // Seven formats in table order; the last, long name is the one longFormatNameIsShownWhole
    // checks.
    QCOMPARE(texts(chooser->formatTree),
             (QStringList{"MP3", "WAV", "AAC", "FLAC", "Opus", "Ogg Vorbis", "Original audio (no re-encoding)"}));
    // Every format has a picture of its own.
    QList<QImage> pictures;
    // Icons are rendered at 32 by 32 and compared as images, so two formats sharing one picture
    // would fail.
    for (int i = 0; i < chooser->formatTree->topLevelItemCount(); ++i) {
        const QIcon icon = chooser->formatTree->topLevelItem(i)->icon(0);
        QVERIFY(!icon.isNull());
        const QImage picture = icon.pixmap(32, 32).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(!pictures.contains(picture));
        pictures << picture;
    }
    // The format list has a fixed width of 217 even before the first opening.
    QCOMPARE(chooser->formatTree->width(), 217);

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // MP3 is selected from the preset's format; the preset list holds that format's four rows,
    // with none selected on the first opening.
    QCOMPARE(selectedText(chooser->formatTree), QString("MP3"));
    QCOMPARE(texts(chooser->presetTree),
             (QStringList{"CD quality", "For Mobile Devices", "FM Radio Quality", "Voice Recordings"}));
    QVERIFY(chooser->presetTree->selectedItems().isEmpty());
    for (int i = 0; i < 4; ++i) {
        const QTreeWidgetItem *node = chooser->presetTree->topLevelItem(i);
        // For MP3 each row's PresetRowRole value equals its position, 0 to 3, and every row has an
        // icon.
        QCOMPARE(node->data(0, PresetChooser::PresetRowRole).toInt(), i);
        QVERIFY(!node->icon(0).isNull());
    }
    // Opening alone leaves the preset untouched.
    QVERIFY(m_preset == firstStart());
}

void TestPresetForms::choosingWavPresetChangesFormat()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    QSignalSpy closed(chooser, &PopupFrame::closedUp);

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // A format click only refills the preset list and keeps the chooser open; a preset click then
    // writes the preset, emits once, updates the panel through Host and closes.
    clickItem(chooser->formatTree, "WAV");
    QCOMPARE(texts(chooser->presetTree), (QStringList{"DVD Audio", "Audio CD", "FM Radio"}));
    QVERIFY(chooser->isDroppedDown());
    QCOMPARE(changed.count(), 0);

    clickItem(chooser->presetTree, "Audio CD");
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_preset == presetTable.at(5));
    // The panel text comes from Host's slot, so it shows that presetChanged carried the new
    // preset.
    QCOMPARE(m_host->formatbox->text(), QString(" WAV - Audio CD (PCM 16-bit, 44100Hz, stereo)"));
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(closed.count(), 1);
    // Closing after a choice emits closedUp once and no second presetChanged.
    QCOMPARE(changed.count(), 1);
}

void TestPresetForms::formatAloneChangesNothing()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    QSignalSpy closed(chooser, &PopupFrame::closedUp);
    const QString caption = m_host->formatbox->text();

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // A format picked without a preset is dropped when the chooser closes.
    clickItem(chooser->formatTree, "WAV");
    QCOMPARE(selectedText(chooser->formatTree), QString("WAV"));

    // A click outside closes it.
    clickAt(m_host->other, QPoint(20, 20));
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_preset == firstStart());
    QCOMPARE(m_host->formatbox->text(), caption);

    // The next opening shows the current preset's format again.
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(selectedText(chooser->formatTree), QString("MP3"));
    QCOMPARE(chooser->presetTree->topLevelItemCount(), 4);
    QVERIFY(chooser->presetTree->selectedItems().isEmpty());
}

void TestPresetForms::reopeningKeepsLastClickedPreset()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    clickItem(chooser->presetTree, "FM Radio Quality");
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_preset == presetTable.at(2));

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // The chooser remembers the row last clicked and selects it when reopened.
    QCOMPARE(selectedText(chooser->presetTree), QString("FM Radio Quality"));
    // Clicking the preset that is already current changes nothing and
    // leaves the chooser open.
    clickItem(chooser->presetTree, "FM Radio Quality");
    QTest::qWait(50);
    QVERIFY(chooser->isDroppedDown());
    QCOMPARE(changed.count(), 1);
}

void TestPresetForms::highlightedPresetStillChoosableAfterEdit()
{
    // After an outside edit of m_preset, the last clicked row is still highlighted and clicking it
    // is a real choice: it emits a second time and puts back presetTable row 0.
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    clickItem(chooser->presetTree, "CD quality");
    QTRY_VERIFY(!chooser->isDroppedDown());

    // The encoder options changed the preset in the meantime.
    m_preset.bitrate = "256";
    // The caption is recomputed from the new values, so m_preset no longer equals row 0.
    m_preset.caption = presetCaption(m_preset);

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(selectedText(chooser->presetTree), QString("CD quality"));
    clickItem(chooser->presetTree, "CD quality");
    QCOMPARE(changed.count(), 2);
    QVERIFY(m_preset == presetTable.at(0));
    QTRY_VERIFY(!chooser->isDroppedDown());
}

void TestPresetForms::unknownFormatOpensOnFirst()
{
    // A formatId the chooser cannot match falls back to the first format, MP3, with its four
    // presets.
    m_preset.formatId = 7;
    PresetChooser *chooser = m_host->chooser;
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(selectedText(chooser->formatTree), QString("MP3"));
    QCOMPARE(chooser->presetTree->topLevelItemCount(), 4);
}

void TestPresetForms::draggedHeightIsKept()
{
    PresetChooser *chooser = m_host->chooser;
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    const QRect before = chooser->geometry();
    QWindow *win = chooser->windowHandle();

    // Drag the top edge 60 pixels up.
    const QPoint pressLocal(before.width() / 2, 1);
    const QPoint pressGlobal = chooser->mapToGlobal(pressLocal);
    QCOMPARE(chooser->hitTest(pressGlobal), Qt::Edges(Qt::TopEdge));
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, pressLocal);
    // The move is given in window coordinates as they were at the press; the release point is
    // mapped from the global target after the drag, since growing at the top moves the window's
    // origin.
    QTest::mouseMove(win, pressLocal - QPoint(0, 60));
    const QPoint releaseLocal = chooser->mapFromGlobal(pressGlobal - QPoint(0, 60));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, releaseLocal);
    // Growing at the top keeps the bottom edge fixed, so the height rises by exactly 60.
    QTRY_COMPARE(chooser->height(), before.height() + 60);
    QCOMPARE(chooser->geometry().bottom(), before.bottom());
    QVERIFY(chooser->isDroppedDown());
    QVERIFY(m_preset == firstStart()); // the drag chose nothing

    QTest::keyClick(chooser, Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isDroppedDown());
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // The dragged height survives closing: the next opening is 60 taller and still sits on the
    // panel.
    QCOMPARE(chooser->height(), before.height() + 60);
    QCOMPARE(chooser->geometry().bottom() + 1, globalTopLeft(m_host->formatbox).y());
}

void TestPresetForms::edgesHitTest_data()
{
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<int>("edges");
    // 400 by 242 is the size edgesHitTest forces; the rows probe corners, single bands, the first
    // points past a band and a point outside.
    const int w = 400, h = 242;
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("top-right") << QPoint(w - 2, 0) << int(Qt::TopEdge | Qt::RightEdge);
    QTest::newRow("bottom-left") << QPoint(0, h - 1) << int(Qt::BottomEdge | Qt::LeftEdge);
    QTest::newRow("bottom-right") << QPoint(w - 1, h - 3) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("top") << QPoint(200, 3) << int(Qt::TopEdge);
    QTest::newRow("left") << QPoint(2, 100) << int(Qt::LeftEdge);
    QTest::newRow("bottom") << QPoint(200, h - 2) << int(Qt::BottomEdge);
    // The right band reaches x = w - 3 = 397 but not 396, and a point at FrameSize on the left is
    // past the left band.
    QTest::newRow("right") << QPoint(w - 3, 100) << int(Qt::RightEdge);
    QTest::newRow("just inside right band") << QPoint(w - 4, 100) << 0;
    QTest::newRow("inside") << QPoint(200, 100) << 0;
    QTest::newRow("just inside band") << QPoint(PopupFrame::FrameSize, 100) << 0;
    // Points outside the chooser report no edge.
    QTest::newRow("outside") << QPoint(-3, 100) << 0;
}

void TestPresetForms::edgesHitTest()
{
    QFETCH(QPoint, local);
    QFETCH(int, edges);
    PresetChooser *chooser = m_host->chooser;
    // Resized before showing so the geometry is known: showDropDown puts the chooser just above
    // the given global point, top 380 - 242 = 138 and bottom 379, starting at x 150.
    chooser->resize(400, 242);
    chooser->showDropDown(m_host, QPoint(150, 380));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(chooser->geometry(), QRect(150, 380 - 242, 400, 242));
    QCOMPARE(int(chooser->hitTest(chooser->mapToGlobal(local))), edges);
    // With resizing off, every point reports no edge; it is turned back on afterwards.
    chooser->setResizable(false);
    QCOMPARE(int(chooser->hitTest(chooser->mapToGlobal(local))), 0);
    chooser->setResizable(true);
}

void TestPresetForms::clickOnAnchorClosesWithoutReopening()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy closed(chooser, &PopupFrame::closedUp);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // One press has reached the panel label and opened the chooser.
    QCOMPARE(m_host->formatbox->presses, 1);

    // With the chooser open, this press closes it and never reaches the label, so presses stays 1
    // and onPress cannot reopen it; the wait makes sure no late reopening follows.
    clickAt(m_host->formatbox, QPoint(30, 8));
    QTRY_VERIFY(!chooser->isDroppedDown());
    QTest::qWait(50);
    QVERIFY(!chooser->isDroppedDown());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_host->formatbox->presses, 1);

    // The next press opens it again.
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
}

void TestPresetForms::escapeCloses()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy closed(chooser, &PopupFrame::closedUp);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // Escape sent to the format list is enough to close it; nothing is chosen.
    QTest::keyClick(chooser->formatTree, Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(closed.count(), 1);
    QVERIFY(m_preset == firstStart());
}

void TestPresetForms::keyboardChoosesToo()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // The format list has the focus on opening.
    QVERIFY(chooser->formatTree->hasFocus());

    // Down on the format list switches to WAV without choosing anything.
    QTest::keyClick(chooser->formatTree, Qt::Key_Down);
    QCOMPARE(selectedText(chooser->formatTree), QString("WAV"));
    QCOMPARE(changed.count(), 0);

    // Tab into the presets: the first one gets the focus, Enter takes it.
    QTest::keyClick(chooser->formatTree, Qt::Key_Tab);
    QVERIFY(chooser->presetTree->hasFocus());
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(chooser->presetTree, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_preset == presetTable.at(4));
    QCOMPARE(m_host->formatbox->text(), QString(" WAV - DVD Audio (PCM 24-bit, 96000Hz, stereo)"));
    QTRY_VERIFY(!chooser->isDroppedDown());
}

void TestPresetForms::presetRowsAreDrawnWithHighlight()
{
    PresetChooser *chooser = m_host->chooser;
    m_preset = presetTable.at(1);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    // Choosing "For Mobile Devices" makes it the selected row, row 1, on reopening, while row 3
    // stays plain.
    clickItem(chooser->presetTree, "For Mobile Devices");
    QTRY_VERIFY(!chooser->isDroppedDown());
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());

    QTreeWidget *tree = chooser->presetTree;
    const QRect selectedRow = tree->visualItemRect(tree->topLevelItem(1));
    const QRect plainRow = tree->visualItemRect(tree->topLevelItem(3));
    QCOMPARE(selectedRow.height(), PresetItemDelegate::ItemHeight);
    QCOMPARE(plainRow.height(), PresetItemDelegate::ItemHeight);

    const QImage image = tree->viewport()->grab().toImage();
    // grab gives an image in device pixels, so logical points are scaled by the device pixel ratio
    // before reading.
    const qreal dpr = image.devicePixelRatio();
    auto pixel = [&](QPoint p) { return QColor(image.pixel((QPointF(p) * dpr).toPoint())); };
    // Corners of the rows are background: highlight for the selected one.
    QCOMPARE(pixel(selectedRow.topLeft() + QPoint(2, 1)), PresetItemDelegate::highlightColor());
    QCOMPARE(pixel(plainRow.topLeft() + QPoint(2, 1)), QColor(Qt::white));

    // Caption and grey description both leave ink in their bands.
    auto inked = [&](int top, int bottom, bool grey) {
        for (int y = top; y < bottom; ++y)
            for (int x = plainRow.left() + 56; x < plainRow.left() + 200; ++x) {
                const QColor c = pixel(QPoint(x, y));
                if (c.lightness() < 200 && (!grey || qAbs(c.red() - c.blue()) < 20))
                    return true;
            }
        return false;
    };
    // The caption band runs from 4 to 19 below the row's top, the description band from 21 to the
    // bottom.
    QVERIFY(inked(plainRow.top() + 4, plainRow.top() + 20, false));
    QVERIFY(inked(plainRow.top() + 21, plainRow.bottom(), true));
    // Nothing is drawn above the caption; the icon sits at (11, 4).
    QVERIFY(!inked(plainRow.top(), plainRow.top() + 4, false));
    // The 32 by 32 square at (11, 4) must hold over 100 non-white pixels, and the 11 columns left
    // of it must be pure white.
    int iconInk = 0;
    for (int y = plainRow.top() + 4; y < plainRow.top() + 36; ++y)
        for (int x = plainRow.left() + 11; x < plainRow.left() + 43; ++x)
            iconInk += pixel(QPoint(x, y)) != QColor(Qt::white);
    QVERIFY2(iconInk > 100, qPrintable(QString::number(iconInk)));
    for (int y = plainRow.top(); y < plainRow.bottom(); ++y)
        for (int x = plainRow.left(); x < plainRow.left() + 11; ++x)
            QCOMPARE(pixel(QPoint(x, y)), QColor(Qt::white));
}

void TestPresetForms::selectedFormatRowKeepsItsPlace()
{
    // Selecting a format only changes its row's background: icon and text
    // stay where they are, so the list does not jitter under the mouse.
    PresetChooser *chooser = m_host->chooser;
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QTreeWidget *tree = chooser->formatTree;
    QTreeWidgetItem *mp3 = tree->topLevelItem(0);

    // Bounding box of the dark pixels (icon outline and text) of a row.
    auto inkBox = [&] {
        const QRect row = tree->visualItemRect(mp3);
        const QImage image = tree->viewport()->grab(row).toImage();
        const qreal dpr = image.devicePixelRatio();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 100)
                    box |= QRect(QPoint(qRound(x / dpr), qRound(y / dpr)), QSize(1, 1));
        return box;
    };
    // Row 1 is made current first so MP3 is measured unselected, then selected; left, top and
    // right may differ by one pixel to allow for the rounding by qRound.
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(!mp3->isSelected());
    const QRect plain = inkBox();
    tree->setCurrentItem(mp3);
    QVERIFY(mp3->isSelected());
    const QRect selected = inkBox();
    // An empty box would mean nothing dark was found, leaving the comparison without meaning.
    QVERIFY(plain.isValid());
    QVERIFY2(qAbs(selected.left() - plain.left()) <= 1 && qAbs(selected.top() - plain.top()) <= 1
                 && qAbs(selected.right() - plain.right()) <= 1,
             qPrintable(QStringLiteral("plain %1,%2-%3 selected %4,%5-%6")
                            .arg(plain.left())
                            .arg(plain.top())
                            .arg(plain.right())
                            .arg(selected.left())
                            .arg(selected.top())
                            .arg(selected.right())));
    QVERIFY(m_preset == firstStart());
}

void TestPresetForms::newFormatsOfferTheirPresets_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("presets");
    // Each newer format with its presets in list order.
    QTest::newRow("AAC") << "AAC" << QStringList{"AAC 256 kbps", "AAC 160 kbps", "AAC 96 kbps"};
    QTest::newRow("FLAC") << "FLAC" << QStringList{"Lossless FLAC", "Lossless FLAC 24-bit"};
    QTest::newRow("Opus") << "Opus" << QStringList{"Opus 128 kbps", "Opus 96 kbps", "Opus voice 48 kbps"};
    QTest::newRow("Ogg Vorbis") << "Ogg Vorbis" << QStringList{"Vorbis 192 kbps", "Vorbis 128 kbps"};
    QTest::newRow("Original audio") << "Original audio (no re-encoding)" << QStringList{"Bit-exact copy"};
}

void TestPresetForms::newFormatsOfferTheirPresets()
{
    QFETCH(QString, format);
    QFETCH(QStringList, presets);
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    clickItem(chooser->formatTree, format);
    QCOMPARE(texts(chooser->presetTree), presets);
    for (int i = 0; i < chooser->presetTree->topLevelItemCount(); ++i)
        QVERIFY(!chooser->presetTree->topLevelItem(i)->icon(0).isNull());
    QCOMPARE(changed.count(), 0);

    // The last preset is chosen; the stored caption and the format's long name show it was written
    // to m_preset, and the panel text matches formatBoxCaption.
    clickItem(chooser->presetTree, presets.last());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_preset.caption, presets.last());
    QCOMPARE(formatById(m_preset.formatId).longName, format);
    QCOMPARE(m_host->formatbox->text(), formatBoxCaption(m_preset));
    QTRY_VERIFY(!chooser->isDroppedDown());

    // The next opening shows that format again.
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(selectedText(chooser->formatTree), format);
}

void TestPresetForms::longFormatNameIsShownWhole()
{
    PresetChooser *chooser = m_host->chooser;
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QTreeWidget *tree = chooser->formatTree;
    // Row 6 holds the longest format name.
    QTreeWidgetItem *item = tree->topLevelItem(6);
    QCOMPARE(item->text(0), QString("Original audio (no re-encoding)"));
    QVERIFY(tree->wordWrap());
    // Beside the icon, the name wraps into the row instead of being cut.
    const QRect row = tree->visualItemRect(item);
    // The width left for text is the row less the icon width and a further 16 pixels; the name
    // wrapped to that width must fit the row's height.
    const int textWidth = row.width() - tree->iconSize().width() - 16;
    const QRect needed =
        tree->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, item->text(0));
    QVERIFY2(needed.height() <= row.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(row.height())));
    // The long row is no taller than the first row, so the wrapped name fits the common row
    // height.
    QCOMPARE(row.height(), tree->visualItemRect(tree->topLevelItem(0)).height());
}

QS_TEST_MAIN(TestPresetForms)

#include "tst_presetchooser.moc"
