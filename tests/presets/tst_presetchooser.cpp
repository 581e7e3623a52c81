#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

#include "presets/encoderoptionsdialog.h"
#include "presets/presetchooser.h"
#include "presets/presettables.h"
#include "testsupport.h"

Q_DECLARE_METATYPE(Preset)

namespace {

Preset P(const char *caption, qint32 formatID, qint32 codecID, const char *sr, const char *br,
          const char *ch, qint32 image = 1)
{
    return Preset{QString::fromLatin1(caption), formatID, codecID, QString::fromLatin1(sr),
                   QString::fromLatin1(br), QString::fromLatin1(ch), image};
}

Preset firstStart()
{
    return P("CD Quality", 0, 0, "44100", "160", "stereo", 1);
}

// A label that counts presses; as the format panel it opens the chooser the
// way the main window does.
class PressLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> onPress;
    int presses = 0;

protected:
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
    explicit Host(Preset &preset)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        other = new PressLabel(QStringLiteral("elsewhere"), this);
        other->setMinimumHeight(120);
        layout->addWidget(other, 1);
        auto *bottom = new QWidget(this);
        auto *row = new QHBoxLayout(bottom);
        row->setContentsMargins(6, 4, 6, 4);
        formatbox = new PressLabel(bottom);
        formatbox->setFixedHeight(26);
        row->addWidget(formatbox, 1);
        row->addSpacing(120);
        layout->addWidget(bottom);

        chooser = new PresetChooser(preset, this);
        formatbox->onPress = [this] { chooser->dropDownAbove(formatbox); };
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
    QWindow *win = w->window()->windowHandle();
    const QPoint inWindow = w->mapTo(w->window(), local);
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, inWindow);
}

void clickItem(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    clickAt(tree->viewport(), tree->visualItemRect(found.first()).center());
}

QStringList texts(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QString selectedText(const QTreeWidget *tree)
{
    const auto sel = tree->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

QStringList entries(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Moves a closed, non-editable list to `text` with the arrow keys.
void pick(QComboBox *box, const QString &text)
{
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), text);
}

// Runs the dialog modally; `interact` gets it once it is up.
bool runDialog(EncoderOptionsDialog &dialog, const std::function<void(EncoderOptionsDialog &)> &interact)
{
    bool reached = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto *up = qobject_cast<EncoderOptionsDialog *>(QApplication::activeModalWidget());
        reached = up == &dialog;
        if (!reached) {
            dialog.reject();
            return;
        }
        interact(dialog);
        if (dialog.isVisible()) // a failed check left it open
            dialog.reject();
    });
    const bool ok = dialog.execute();
    if (!reached)
        qWarning("dialog was not the active modal widget");
    return ok;
}

} // namespace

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

    // encoder options dialog
    void dialogLayout();
    void dialogOpensOnCurrentPreset_data();
    void dialogOpensOnCurrentPreset();
    void codecSwitchSelectsAgainstCurrentPreset();
    void codecOutsideFormatFallsBackToFirst();
    void okNamesThePreset_data();
    void okNamesThePreset();
    void cancelChangesNothing();
    void closeBoxCountsAsCancel();
    void originalAudioOffersNoChoices();
    void outputOptions_data();
    void outputOptions();

private:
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
    QCOMPARE(chooser->height(), 242);
    clickAt(m_host->formatbox, QPoint(10, 10));
    QTRY_VERIFY(chooser->isDroppedDown());
    const QPoint anchor = globalTopLeft(m_host->formatbox);
    QCOMPARE(chooser->width(), m_host->formatbox->width());
    QCOMPARE(chooser->geometry().left(), anchor.x());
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
    m_host->setGeometry(100, 0, 600, 200);
    QTRY_VERIFY(m_host->geometry().top() < 20);
    QTRY_VERIFY(globalTopLeft(m_host->formatbox).y() < 200);
    clickAt(m_host->formatbox, QPoint(10, 10));
    QTRY_VERIFY(m_host->chooser->isDroppedDown());
    const int anchorTop = globalTopLeft(m_host->formatbox).y();
    QVERIFY(anchorTop < 242);
    QCOMPARE(m_host->chooser->geometry().top(), anchorTop - 242);
}

void TestPresetForms::listsFormatsAndTheirPresets()
{
    PresetChooser *chooser = m_host->chooser;
    QCOMPARE(texts(chooser->formatTree),
             (QStringList{"MP3", "WAV", "AAC", "FLAC", "Opus", "Ogg Vorbis",
                          "Original audio (no re-encoding)"}));
    // Every format has a picture of its own.
    QList<QImage> pictures;
    for (int i = 0; i < chooser->formatTree->topLevelItemCount(); ++i) {
        const QIcon icon = chooser->formatTree->topLevelItem(i)->icon(0);
        QVERIFY(!icon.isNull());
        const QImage picture = icon.pixmap(32, 32).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(!pictures.contains(picture));
        pictures << picture;
    }
    QCOMPARE(chooser->formatTree->width(), 217);

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(selectedText(chooser->formatTree), QString("MP3"));
    QCOMPARE(texts(chooser->presetTree),
             (QStringList{"CD quality", "For Mobile Devices", "FM Radio Quality",
                          "Voice Recordings"}));
    QVERIFY(chooser->presetTree->selectedItems().isEmpty());
    for (int i = 0; i < 4; ++i) {
        const QTreeWidgetItem *node = chooser->presetTree->topLevelItem(i);
        QCOMPARE(node->data(0, PresetChooser::PresetRowRole).toInt(), i);
        QVERIFY(!node->icon(0).isNull());
    }
    QVERIFY(m_preset == firstStart());
}

void TestPresetForms::choosingWavPresetChangesFormat()
{
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    QSignalSpy closed(chooser, &PopupFrame::closedUp);

    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    clickItem(chooser->formatTree, "WAV");
    QCOMPARE(texts(chooser->presetTree), (QStringList{"DVD Audio", "Audio CD", "FM Radio"}));
    QVERIFY(chooser->isDroppedDown());
    QCOMPARE(changed.count(), 0);

    clickItem(chooser->presetTree, "Audio CD");
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_preset == presetTable.at(5));
    QCOMPARE(m_host->formatbox->text(), QString(" WAV - Audio CD (PCM 16-bit, 44100Hz, stereo)"));
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(closed.count(), 1);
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
    PresetChooser *chooser = m_host->chooser;
    QSignalSpy changed(chooser, &PresetChooser::presetChanged);
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    clickItem(chooser->presetTree, "CD quality");
    QTRY_VERIFY(!chooser->isDroppedDown());

    // The encoder options changed the preset in the meantime.
    m_preset.bitrate = "256";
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
    QTest::mouseMove(win, pressLocal - QPoint(0, 60));
    const QPoint releaseLocal = chooser->mapFromGlobal(pressGlobal - QPoint(0, 60));
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, releaseLocal);
    QTRY_COMPARE(chooser->height(), before.height() + 60);
    QCOMPARE(chooser->geometry().bottom(), before.bottom());
    QVERIFY(chooser->isDroppedDown());
    QVERIFY(m_preset == firstStart()); // the drag chose nothing

    QTest::keyClick(chooser, Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isDroppedDown());
    clickAt(m_host->formatbox, QPoint(5, 5));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(chooser->height(), before.height() + 60);
    QCOMPARE(chooser->geometry().bottom() + 1, globalTopLeft(m_host->formatbox).y());
}

void TestPresetForms::edgesHitTest_data()
{
    QTest::addColumn<QPoint>("local");
    QTest::addColumn<int>("edges");
    const int w = 400, h = 242;
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("top-right") << QPoint(w - 2, 0) << int(Qt::TopEdge | Qt::RightEdge);
    QTest::newRow("bottom-left") << QPoint(0, h - 1) << int(Qt::BottomEdge | Qt::LeftEdge);
    QTest::newRow("bottom-right") << QPoint(w - 1, h - 3) << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("top") << QPoint(200, 3) << int(Qt::TopEdge);
    QTest::newRow("left") << QPoint(2, 100) << int(Qt::LeftEdge);
    QTest::newRow("bottom") << QPoint(200, h - 2) << int(Qt::BottomEdge);
    QTest::newRow("right") << QPoint(w - 3, 100) << int(Qt::RightEdge);
    QTest::newRow("just inside right band") << QPoint(w - 4, 100) << 0;
    QTest::newRow("inside") << QPoint(200, 100) << 0;
    QTest::newRow("just inside band") << QPoint(PopupFrame::FrameSize, 100) << 0;
    QTest::newRow("outside") << QPoint(-3, 100) << 0;
}

void TestPresetForms::edgesHitTest()
{
    QFETCH(QPoint, local);
    QFETCH(int, edges);
    PresetChooser *chooser = m_host->chooser;
    chooser->resize(400, 242);
    chooser->showDropDown(m_host, QPoint(150, 380));
    QTRY_VERIFY(chooser->isDroppedDown());
    QCOMPARE(chooser->geometry(), QRect(150, 380 - 242, 400, 242));
    QCOMPARE(int(chooser->hitTest(chooser->mapToGlobal(local))), edges);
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
    QCOMPARE(m_host->formatbox->presses, 1);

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
    QVERIFY(inked(plainRow.top() + 4, plainRow.top() + 20, false));
    QVERIFY(inked(plainRow.top() + 21, plainRow.bottom(), true));
    // Nothing is drawn above the caption; the icon sits at (11, 4).
    QVERIFY(!inked(plainRow.top(), plainRow.top() + 4, false));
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
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(!mp3->isSelected());
    const QRect plain = inkBox();
    tree->setCurrentItem(mp3);
    QVERIFY(mp3->isSelected());
    const QRect selected = inkBox();
    QVERIFY(plain.isValid());
    QVERIFY2(qAbs(selected.left() - plain.left()) <= 1 && qAbs(selected.top() - plain.top()) <= 1
                 && qAbs(selected.right() - plain.right()) <= 1,
             qPrintable(QStringLiteral("plain %1,%2-%3 selected %4,%5-%6")
                            .arg(plain.left()).arg(plain.top()).arg(plain.right())
                            .arg(selected.left()).arg(selected.top()).arg(selected.right())));
    QVERIFY(m_preset == firstStart());
}

void TestPresetForms::newFormatsOfferTheirPresets_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("presets");
    QTest::newRow("AAC") << "AAC" << QStringList{"AAC 256 kbps", "AAC 160 kbps", "AAC 96 kbps"};
    QTest::newRow("FLAC") << "FLAC" << QStringList{"Lossless FLAC", "Lossless FLAC 24-bit"};
    QTest::newRow("Opus") << "Opus"
                          << QStringList{"Opus 128 kbps", "Opus 96 kbps", "Opus voice 48 kbps"};
    QTest::newRow("Ogg Vorbis") << "Ogg Vorbis" << QStringList{"Vorbis 192 kbps", "Vorbis 128 kbps"};
    QTest::newRow("Original audio") << "Original audio (no re-encoding)"
                                    << QStringList{"Bit-exact copy"};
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
    QTreeWidgetItem *item = tree->topLevelItem(6);
    QCOMPARE(item->text(0), QString("Original audio (no re-encoding)"));
    QVERIFY(tree->wordWrap());
    // Beside the icon, the name wraps into the row instead of being cut.
    const QRect row = tree->visualItemRect(item);
    const int textWidth = row.width() - tree->iconSize().width() - 16;
    const QRect needed = tree->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1000),
                                                          Qt::TextWordWrap, item->text(0));
    QVERIFY2(needed.height() <= row.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(row.height())));
    QCOMPARE(row.height(), tree->visualItemRect(tree->topLevelItem(0)).height());
}

// ---------------------------------------------------------------------------

void TestPresetForms::dialogLayout()
{
    EncoderOptionsDialog dialog(m_preset, m_host);
    QCOMPARE(dialog.windowTitle(), QString("Output Settings"));
    QCOMPARE(dialog.groupBox->title(), QString("  Audio Settings  "));
    QCOMPARE(dialog.size(), QSize(451, 297));
    QCOMPARE(dialog.okButton->text(), QString("Ok"));
    QCOMPARE(dialog.cancelButton->text(), QString("Cancel"));
    QCOMPARE(dialog.cancelButton->geometry(), QRect(255, 261, 90, 28));
    QCOMPARE(dialog.okButton->geometry(), QRect(351, 261, 90, 28));
    QCOMPARE(dialog.groupBox->geometry(), QRect(8, 8, 433, 169));
    QCOMPARE(dialog.outputBox->title(), QString("  Output  "));
    QCOMPARE(dialog.loudnessBox->text(), QString::fromUtf8("Normalize loudness (EBU R128, \u221216 LUFS)"));
    QCOMPARE(dialog.coverArtBox->text(), QString("Use a video frame as cover art"));
    // The option boxes lie inside their group, one under the other, between
    // the audio settings and the buttons.
    const QRect output = dialog.outputBox->geometry();
    QVERIFY(output.top() > dialog.groupBox->geometry().bottom());
    QVERIFY(output.bottom() < dialog.okButton->geometry().top());
    for (QCheckBox *box : {dialog.loudnessBox, dialog.coverArtBox}) {
        QVERIFY(QRect(QPoint(0, 0), output.size()).contains(box->geometry()));
        QVERIFY(box->sizeHint().width() <= box->width());
        QVERIFY(box->sizeHint().height() <= box->height() + 2);
    }
    QVERIFY(!dialog.loudnessBox->geometry().intersects(dialog.coverArtBox->geometry()));
    QStringList labels;
    for (const QLabel *l : dialog.groupBox->findChildren<QLabel *>())
        labels << l->text();
    labels.sort();
    QCOMPARE(labels, (QStringList{"Bitrate (kbps)", "Channels", "Encoder", "Sampling Rate (Hz)"}));
    for (QComboBox *box : {dialog.codecBox, dialog.channelsBox, dialog.samplingRateBox, dialog.bitrateBox}) {
        QVERIFY(!box->isEditable());
        QCOMPARE(box->size(), QSize(145, 21));
    }
}

void TestPresetForms::dialogOpensOnCurrentPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QStringList>("choice"); // codec, channels, rate, bitrate
    QTest::addColumn<QStringList>("bitrates");
    const QStringList mp3Rates = splitCodecList(codecTable.at(0).bitrates);
    QTest::newRow("CD quality") << presetTable.at(0) << QStringList{"MP3"}
                                << QStringList{"MP3", "stereo", "44100", "320"} << mp3Rates;
    QTest::newRow("Audio CD") << presetTable.at(5)
                              << QStringList{"PCM 16-bit", "PCM 24-bit", "PCM 8-bit"}
                              << QStringList{"PCM 16-bit", "stereo", "44100", "auto"}
                              << QStringList{"auto"};
    QTest::newRow("DVD Audio") << presetTable.at(4)
                               << QStringList{"PCM 16-bit", "PCM 24-bit", "PCM 8-bit"}
                               << QStringList{"PCM 24-bit", "stereo", "96000", "auto"}
                               << QStringList{"auto"};
    QTest::newRow("AAC 256 kbps") << presetTable.at(7) << QStringList{"AAC"}
                                  << QStringList{"AAC", "stereo", "44100", "256"}
                                  << splitCodecList(codecTable.at(CodecId::Aac).bitrates);
    QTest::newRow("Lossless FLAC") << presetTable.at(10) << QStringList{"FLAC 16-bit", "FLAC 24-bit"}
                                   << QStringList{"FLAC 16-bit", "stereo", "48000", "auto"}
                                   << QStringList{"auto"};
    QTest::newRow("Opus voice") << presetTable.at(14) << QStringList{"Opus", "Opus voice"}
                                << QStringList{"Opus voice", "mono", "48000", "48"}
                                << QStringList{"96", "64", "48", "32"};
    QTest::newRow("Vorbis 192 kbps") << presetTable.at(15) << QStringList{"Vorbis"}
                                     << QStringList{"Vorbis", "stereo", "44100", "192"}
                                     << splitCodecList(codecTable.at(CodecId::Vorbis).bitrates);
    QTest::newRow("Bit-exact copy") << presetTable.at(17) << QStringList{"Original codec"}
                                    << QStringList{"Original codec", "auto", "auto", "auto"}
                                    << QStringList{"auto"};
    // Values no list offers leave the first entry selected.
    QTest::newRow("foreign values") << P("x", 0, 0, "12345", "999", "Stereo") << QStringList{"MP3"}
                                    << QStringList{"MP3", "stereo", "48000", "320"} << mp3Rates;
}

void TestPresetForms::dialogOpensOnCurrentPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QStringList, codecs);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, bitrates);
    m_preset = preset;
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        QCOMPARE(entries(d.codecBox), codecs);
        QCOMPARE(d.codecBox->currentText(), choice.at(0));
        QCOMPARE(d.channelsBox->currentText(), choice.at(1));
        QCOMPARE(d.samplingRateBox->currentText(), choice.at(2));
        QCOMPARE(d.bitrateBox->currentText(), choice.at(3));
        QCOMPARE(entries(d.bitrateBox), bitrates);
        QCOMPARE(entries(d.channelsBox), splitCodecList(d.codec.channels));
        QCOMPARE(entries(d.samplingRateBox), splitCodecList(d.codec.samplingRates));
        QCOMPARE(d.format.id, formatTable.at(findFormat(preset.formatId)).id);
        QCOMPARE(d.codecId, d.codec.id);
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == preset);
}

void TestPresetForms::codecSwitchSelectsAgainstCurrentPreset()
{
    m_preset = P("Custom", 1, 1, "48000", "auto", "5.1", 0);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.channelsBox->currentText(), QString("5.1"));
        QCOMPARE(d.codecNumber, 0);
        pick(d.samplingRateBox, "22050");
        pick(d.codecBox, "PCM 8-bit");
        QCOMPARE(d.codecId, 3);
        QCOMPARE(entries(d.channelsBox), (QStringList{"stereo", "mono"}));
        QCOMPARE(d.channelsBox->currentText(), QString("stereo")); // no 5.1 here
        // Matched against the current preset, not the rate picked before.
        QCOMPARE(d.samplingRateBox->currentText(), QString("48000"));
        QCOMPARE(d.bitrateBox->currentText(), QString("auto"));
        pick(d.codecBox, "PCM 24-bit");
        QCOMPARE(d.channelsBox->currentText(), QString("5.1"));
        pick(d.codecBox, "PCM 8-bit");
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    QVERIFY(m_preset == P("Custom", 1, 3, "48000", "auto", "stereo", 0));
}

void TestPresetForms::codecOutsideFormatFallsBackToFirst()
{
    m_preset = P("Odd", 0, 1, "44100", "128", "stereo", 2);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.codecBox->currentText(), QString("MP3"));
        QCOMPARE(d.codecNumber, 0);
        QCOMPARE(d.codecId, 0);
        QCOMPARE(d.bitrateBox->currentText(), QString("128"));
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    QCOMPARE(m_preset.codecId, 0);
    QCOMPARE(m_preset.caption, QString("For Mobile Devices"));
    QCOMPARE(m_preset.imageIndex, 2);
}

void TestPresetForms::okNamesThePreset_data()
{
    QTest::addColumn<Preset>("start");
    QTest::addColumn<QStringList>("picks"); // codec, channels, rate, bitrate; empty = leave
    QTest::addColumn<Preset>("result");
    QTest::addColumn<QString>("panel");
    QTest::newRow("CD quality at 256") << presetTable.at(0) << QStringList{"", "", "", "256"}
                                       << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                                       << " MP3 - Custom (MP3, 44100Hz, stereo, 256kbps)";
    QTest::newRow("FM Radio by hand") << presetTable.at(4)
                                      << QStringList{"PCM 16-bit", "stereo", "32000", ""}
                                      << P("FM Radio", 1, 1, "32000", "auto", "stereo", 0)
                                      << " WAV - FM Radio (PCM 16-bit, 32000Hz, stereo)";
    QTest::newRow("untouched first start") << firstStart() << QStringList{"", "", "", ""}
                                           << P("Custom", 0, 0, "44100", "160", "stereo", 1)
                                           << " MP3 - Custom (MP3, 44100Hz, stereo, 160kbps)";
    QTest::newRow("back to a built-in") << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                                        << QStringList{"", "", "", "320"} << presetTable.at(0)
                                        << " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)";
}

void TestPresetForms::okNamesThePreset()
{
    QFETCH(Preset, start);
    QFETCH(QStringList, picks);
    QFETCH(Preset, result);
    QFETCH(QString, panel);
    m_preset = start;
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        QComboBox *boxes[] = {d.codecBox, d.channelsBox, d.samplingRateBox, d.bitrateBox};
        for (int i = 0; i < 4; ++i)
            if (!picks.at(i).isEmpty())
                pick(boxes[i], picks.at(i));
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    QCOMPARE(m_preset.caption, result.caption);
    QVERIFY(m_preset == result);
    QCOMPARE(formatBoxCaption(m_preset), panel);
}

void TestPresetForms::cancelChangesNothing()
{
    m_preset = presetTable.at(0);
    EncoderOptionsDialog dialog(m_preset, m_host);
    bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        pick(d.bitrateBox, "64");
        pick(d.channelsBox, "mono");
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(0));

    // The next opening starts from the preset again.
    ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.bitrateBox->currentText(), QString("320"));
        QCOMPARE(d.channelsBox->currentText(), QString("stereo"));
        QTest::keyClick(d.codecBox, Qt::Key_Escape);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(0));
}

void TestPresetForms::closeBoxCountsAsCancel()
{
    m_preset = presetTable.at(5);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        pick(d.codecBox, "PCM 24-bit");
        d.close();
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(5));
}

void TestPresetForms::originalAudioOffersNoChoices()
{
    m_preset = presetTable.at(17);
    OutputOptions options{true, true};
    EncoderOptionsDialog dialog(m_preset, options, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QVERIFY(d.codecBox->isEnabled());
        QVERIFY(!d.channelsBox->isEnabled());
        QVERIFY(!d.samplingRateBox->isEnabled());
        QVERIFY(!d.bitrateBox->isEnabled());
        // A copy keeps the track's level.
        QVERIFY(!d.loudnessBox->isEnabled());
        QVERIFY(!d.loudnessBox->isChecked());
        QVERIFY(d.coverArtBox->isEnabled());
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    QVERIFY(m_preset == presetTable.at(17));
    QVERIFY(options == (OutputOptions{true, true})); // the stored choice stays

    // Another format offers its lists again.
    m_preset = presetTable.at(12);
    runDialog(dialog, [](EncoderOptionsDialog &d) {
        QVERIFY(d.channelsBox->isEnabled());
        QVERIFY(d.samplingRateBox->isEnabled());
        QVERIFY(d.bitrateBox->isEnabled());
        QVERIFY(d.loudnessBox->isEnabled());
        QVERIFY(d.loudnessBox->isChecked());
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
}

void TestPresetForms::outputOptions_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<bool>("normalize"); // stored
    QTest::addColumn<bool>("coverArt");  // stored
    QTest::addColumn<QString>("shown");  // enabled (E/-) and ticked (x/-) of both boxes
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("normalizeAfter");
    QTest::addColumn<bool>("coverArtAfter");
    QTest::newRow("MP3 defaults, loudness on") << presetTable.at(0) << false << true << "E- Ex"
                                               << QStringList{"normalize"} << true << true << true;
    QTest::newRow("MP3, cover off") << presetTable.at(0) << false << true << "E- Ex"
                                    << QStringList{"coverart"} << true << false << false;
    QTest::newRow("Opus, untouched") << presetTable.at(14) << true << false << "Ex E-"
                                     << QStringList{} << true << true << false;
    QTest::newRow("Vorbis, both") << presetTable.at(15) << false << false << "E- E-"
                                  << QStringList{"normalize", "coverart"} << true << true << true;
    // A WAV file holds no picture: the box is off and keeps the stored value.
    QTest::newRow("WAV") << presetTable.at(5) << true << true << "Ex --"
                         << QStringList{"normalize"} << true << false << true;
    QTest::newRow("copy") << presetTable.at(17) << true << false << "-- E-"
                          << QStringList{"coverart"} << true << true << true;
    QTest::newRow("cancel") << presetTable.at(10) << false << true << "E- Ex"
                            << QStringList{"normalize", "coverart"} << false << false << true;
}

void TestPresetForms::outputOptions()
{
    QFETCH(Preset, preset);
    QFETCH(bool, normalize);
    QFETCH(bool, coverArt);
    QFETCH(QString, shown);
    QFETCH(QStringList, clicks);
    QFETCH(bool, confirm);
    QFETCH(bool, normalizeAfter);
    QFETCH(bool, coverArtAfter);
    m_preset = preset;
    OutputOptions options{normalize, coverArt};
    EncoderOptionsDialog dialog(m_preset, options, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        auto state = [](const QCheckBox *box) {
            return QString(box->isEnabled() ? "E" : "-") + (box->isChecked() ? "x" : "-");
        };
        QCOMPARE(state(d.loudnessBox) + ' ' + state(d.coverArtBox), shown);
        for (const QString &name : clicks)
            QTest::mouseClick(d.findChild<QCheckBox *>(name), Qt::LeftButton);
        QTest::mouseClick(confirm ? d.okButton : d.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(ok, confirm);
    QCOMPARE(options.normalizeLoudness, normalizeAfter);
    QCOMPARE(options.coverArt, coverArtAfter);
    QVERIFY(m_preset == preset);
}

QS_TEST_MAIN(TestPresetForms)

#include "tst_presetchooser.moc"
