// The window for people who listen to it or use only the keyboard: what a
// screen reader is told about the list's rows and every control, the
// announcements when a row's status or track changes, and a whole batch
// driven by keys alone.

#include "testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "window/bottompanel.h"
#include "window/intakecontroller.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "window/playerpanel.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "player/playercontrol.h"
#include "window/encoderoptionsdialog.h"
#include "window/presetchooser.h"
#include "window/propertieswindow.h"
#include "window/settingsdialog.h"

namespace {

// What the accessibility layer was told, as the platform bridge hears it.
struct Announcement
{
    QAccessible::Event type;
    int child;
};
QList<Announcement> g_announcements;
QObject *g_watched = nullptr;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->object() && event->object() == g_watched)
        g_announcements.append({event->type(), event->child()});
}

// The accessible tree under `iface` as lines "role|name|description",
// depth-first; `depth` bounds it (a table's cells are at depth 1 below it).
void dumpTree(QAccessibleInterface *iface, QStringList &lines, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 12)
        return;
    lines << QStringLiteral("%1|%2|%3")
                 .arg(int(iface->role()))
                 .arg(iface->text(QAccessible::Name), iface->text(QAccessible::Description));
    for (int i = 0; i < iface->childCount(); ++i)
        dumpTree(iface->child(i), lines, depth + 1);
}

QString nameOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every widget under `top` the Tab key can reach, except the inner parts a
// composite widget forwards its focus to (a spin box's line edit).
QList<QWidget *> focusableWidgets(QWidget *top)
{
    QList<QWidget *> found;
    QList<QWidget *> all = top->findChildren<QWidget *>();
    all.prepend(top);
    for (QWidget *w : all) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != top)
            continue;
        if (w->parentWidget() && w->parentWidget()->focusProxy() == w)
            continue;
        found << w;
    }
    return found;
}

// Runs `action` with the modal or popup window that comes up next (tried
// every 20 ms for ten seconds).
void onNextWindow(std::function<bool()> action, int attempts = 500)
{
    QTimer::singleShot(20, [action, attempts] {
        if (!action() && attempts > 0)
            onNextWindow(action, attempts - 1);
    });
}

} // namespace

// Takes the URLs the program would hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

class TestAccess : public QObject
{
    Q_OBJECT

    QStringList m_clips;
    QString m_twoTracks;

    UrlCatcher m_urls;

private slots:
    void initTestCase()
    {
        m_twoTracks =
            QsTest::videoWithAudioTracks({QStringLiteral("aac"), QStringLiteral("ac3")}, QStringLiteral("mkv"), 1.0);
        m_clips = {QsTest::videoWithAudio(1.0, QStringLiteral("mkv")), m_twoTracks,
                   QsTest::videoOnly(1.0, QStringLiteral("mkv"))};
        for (const QString &c : m_clips)
            QVERIFY(!c.isEmpty());
        // No file manager opens when a batch ends.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Each row reaches a screen reader through the window's accessible
    // tree: its title as the name, duration, picture, track and status as
    // the description, the status as the status cell's name.
    void rowsReadAloud()
    {
        MainWindow w(m_clips);
        w.show();
        ConversionListModel *model = parts(w).conversionList()->fileModel();
        QCOMPARE(model->count(), 3);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(parts(w).conversionList());
        QVERIFY(list);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const MediaEntry &rec = model->row(row);
            QAccessibleInterface *cell = table->cellAt(row, ConversionListModel::ColVideo);
            QVERIFY(cell);
            QCOMPARE(list->child(list->indexOfChild(cell))->text(QAccessible::Name), cell->text(QAccessible::Name));
            QCOMPARE(cell->text(QAccessible::Name), rec.title);
            const QString description = cell->text(QAccessible::Description);
            QVERIFY2(description.contains(rec.duration), qPrintable(description));
            QVERIFY2(description.contains(rec.videoFormat), qPrintable(description));
            if (!rec.resolution.isEmpty())
                QVERIFY2(description.contains(rec.resolution), qPrintable(description));
            if (rec.audioTracks.isEmpty())
                QVERIFY2(description.contains(QStringLiteral("No audio track")), qPrintable(description));
            else
                QVERIFY2(description.contains(rec.audioTracks.first()), qPrintable(description));
            QVERIFY2(description.contains(QStringLiteral("Status ") + rowStateText(rec.state)),
                     qPrintable(description));
            QCOMPARE(table->cellAt(row, ConversionListModel::ColProgress)->text(QAccessible::Name),
                     rowStateText(rec.state));
            QCOMPARE(table->cellAt(row, ConversionListModel::ColActions)->text(QAccessible::Name),
                     QStringLiteral("Remove"));
        }

        // The same texts, in list order, in the dump of the whole window.
        QStringList lines;
        dumpTree(QAccessible::queryAccessibleInterface(&w), lines);
        qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\d+\\|Conversion List\\|.*")));
        QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
        for (int row = 0; row < 3; ++row) {
            const MediaEntry &rec = model->row(row);
            const QString title = QStringLiteral("|%1|").arg(rec.title);
            const auto hit = std::find_if(lines.cbegin() + at + 1, lines.cend(),
                                          [&](const QString &l) { return l.contains(title); });
            QVERIFY2(hit != lines.cend(), qPrintable(rec.title));
            QVERIFY(hit->contains(QStringLiteral("Status ") + rowStateText(rec.state)));
            at = hit - lines.cbegin();
        }
    }

    // A new status and another track are announced on the row's cells; the
    // progress ticks in between are not.
    void changesAnnounced()
    {
        MainWindow w(m_clips);
        w.show();
        ConversionListModel *model = parts(w).conversionList()->fileModel();
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(parts(w).conversionList());
        QAccessibleTableInterface *table = list->tableInterface();
        const int statusChild = list->indexOfChild(table->cellAt(1, ConversionListModel::ColProgress));
        const int rowChild = list->indexOfChild(table->cellAt(1, ConversionListModel::ColVideo));
        QVERIFY(statusChild >= 0 && rowChild >= 0);

        // The platform's accessibility bridge passes events on only while an
        // assistive technology listens on the accessibility bus.
        if (!qEnvironmentVariableIsSet("QS_A11Y_BUS"))
            QSKIP("needs the accessibility bus (a11ysession.sh starts one with at-spi2-core)");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 15000);
        g_announcements.clear();
        g_watched = parts(w).conversionList();
        QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAnnouncement);
        auto announced = [](QAccessible::Event type, int child) {
            return std::count_if(g_announcements.cbegin(), g_announcements.cend(),
                                 [&](const Announcement &a) { return a.type == type && a.child == child; });
        };

        model->setState(1, RowState::Processing);
        QCOMPARE(announced(QAccessible::NameChanged, statusChild), 1);
        QCOMPARE(announced(QAccessible::DescriptionChanged, rowChild), 1);
        QVERIFY(table->cellAt(1, ConversionListModel::ColVideo)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("Processing...")));
        model->setProgress(1, 40);
        model->setProgress(1, 41);
        QCOMPARE(announced(QAccessible::DescriptionChanged, rowChild), 1);
        model->setState(1, RowState::Done);
        QCOMPARE(announced(QAccessible::NameChanged, statusChild), 2);
        QCOMPARE(table->cellAt(1, ConversionListModel::ColProgress)->text(QAccessible::Name), QStringLiteral("Done!"));
        model->setAudioIndex(1, 1);
        QCOMPARE(announced(QAccessible::DescriptionChanged, rowChild), 3);
        QVERIFY(table->cellAt(1, ConversionListModel::ColVideo)
                    ->text(QAccessible::Description)
                    .contains(model->row(1).audioTracks.at(1)));

        QAccessible::installUpdateHandler(previous);
        g_watched = nullptr;
    }

    // Every control the Tab key reaches has a name a screen reader can say,
    // in the window and in each of its dialogs.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main window", "settings", "encoder options", "preset chooser", "file properties"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyControlNamed()
    {
        QFETCH(QString, window);
        MainWindow w(m_clips);
        w.show();
        QWidget *top = &w;
        if (window == QLatin1String("settings"))
            top = parts(w).settingsDialog();
        else if (window == QLatin1String("encoder options"))
            top = parts(w).bottomPanel()->encoderOptionsDialog;
        else if (window == QLatin1String("preset chooser"))
            top = parts(w).bottomPanel()->presetChooser;
        if (window == QLatin1String("file properties")) {
            parts(w).conversionList()->setCurrentIndex(parts(w).conversionList()->fileModel()->index(0, 0));
            parts(w).propertiesAction()->trigger();
            top = w.findChild<FileProperties::PropertiesWindow *>();
            QVERIFY(top);
        }
        const QList<QWidget *> widgets = focusableWidgets(top);
        QVERIFY(!widgets.isEmpty());
        QStringList unnamed;
        for (QWidget *c : widgets)
            if (nameOf(c).trimmed().isEmpty())
                unnamed << QStringLiteral("%1 (%2)").arg(c->objectName(), QLatin1String(c->metaObject()->className()));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        if (window == QLatin1String("main window")) {
            // The picture-only buttons are named after what they do.
            for (QAction *a : {parts(w).playAction(), parts(w).pauseAction(), parts(w).previousAction(),
                               parts(w).nextAction(), parts(w).playerStopAction()})
                QCOMPARE(nameOf(parts(w).playerPanel()->transportToolBar()->widgetForAction(a)), a->toolTip());
            QCOMPARE(nameOf(parts(w).playerPanel()->positionSlider()), QStringLiteral("Position"));
            QCOMPARE(nameOf(parts(w).bottomPanel()->outputFolderEdit), QStringLiteral("Output Folder"));
        }
    }

    // A whole batch by keys alone: the Tab order through the window, a row
    // chosen with the arrows, its second track taken with the chooser's key,
    // Convert, the end box answered, then the properties, the preview and
    // Delete from the list.
    void keyboardWalk_data()
    {
        QTest::addColumn<int>("chooserKey");
        QTest::addColumn<int>("chooserModifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }

    void keyboardWalk()
    {
        QFETCH(int, chooserKey);
        QFETCH(int, chooserModifiers);
        const QString out =
            QDir(QsTest::scratchDir()).filePath(QStringLiteral("walk-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(out));
        {
            QSettings store(QStringLiteral("Velmora"), QStringLiteral("brantik"));
            store.setValue(QStringLiteral("Settings/output"), out);
            store.setValue(QStringLiteral("Settings/openfolder"), 0);
        }
        MainWindow w({m_clips.at(0), m_twoTracks});
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ConversionList *list = parts(w).conversionList();
        ConversionListModel *model = list->fileModel();
        QCOMPARE(model->count(), 2);
        QTRY_VERIFY(list->hasFocus());

        // Tab and Shift+Tab: toolbar, list, slider, transport, bottom panel.
        QList<QWidget *> order;
        for (QAction *a : parts(w).mainToolBar()->actions())
            if (!a->isSeparator() && a->isEnabled())
                order << parts(w).mainToolBar()->widgetForAction(a);
        const qsizetype listAt = order.size();
        order << list << parts(w).playerPanel()->positionSlider();
        for (QAction *a : parts(w).playerPanel()->transportToolBar()->actions())
            order << parts(w).playerPanel()->transportToolBar()->widgetForAction(a);
        order << parts(w).bottomPanel()->formatBox << parts(w).bottomPanel()->encoderOptionsButton
              << parts(w).bottomPanel()->outputFolderEdit << parts(w).bottomPanel()->openFolderButton
              << parts(w).bottomPanel()->facebookButton << parts(w).bottomPanel()->twitterButton;
        for (qsizetype i = listAt + 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order.at(i));
        }
        for (qsizetype i = 1; i <= listAt; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(list->hasFocus());

        // The arrows move the row; the chooser's key opens the row's tracks.
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(list->selectedRowNumbers(), QList<int>{1});
        QCOMPARE(model->row(1).audioTracks.size(), 2);
        bool chooserSeen = false;
        onNextWindow([&chooserSeen] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return false;
            chooserSeen = true;
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        });
        QTest::keyClick(list, Qt::Key(chooserKey), Qt::KeyboardModifiers(chooserModifiers));
        QVERIFY(chooserSeen);
        QCOMPARE(model->audioIndex(1), 1);

        // F5 converts; the end box is answered with Enter.
        QString endText;
        onNextWindow(
            [&endText] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return false;
                endText = box->text();
                QTest::keyClick(box, Qt::Key_Return);
                return true;
            },
            6000);
        QTest::keyClick(list, Qt::Key_F5);
        QTRY_VERIFY_WITH_TIMEOUT(!endText.isEmpty(), 120000);
        QCOMPARE(endText, QStringLiteral("Conversion process completed"));
        QCOMPARE(model->state(0), RowState::Done);
        QCOMPARE(model->state(1), RowState::Done);
        QCOMPARE(QsTest::filesIn(out).size(), 2);
        // The keyboard is back where it was.
        // The box has no owner: the window manager hands the keyboard back
        // to the window, where the list has it again.
        QCOMPARE(w.focusWidget(), list);
        w.activateWindow();
        QTRY_VERIFY(list->hasFocus());

        // Enter shows the properties of the row; Escape closes them.
        QTest::keyClick(list, Qt::Key_Return);
        auto *properties = w.findChild<FileProperties::PropertiesWindow *>();
        QVERIFY(properties);
        QTRY_VERIFY(properties->isVisible());
        // The picture and each sound track of the row's file.
        const int shown = list->firstSelectedRow();
        QVERIFY(shown >= 0);
        QCOMPARE(properties->list()->topLevelItemCount(), 1 + int(model->row(shown).audioTracks.size()));
        QTest::keyClick(properties, Qt::Key_Escape);
        QTRY_VERIFY(!properties->isVisible());
        w.activateWindow();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());

        // Space plays the row; the transport's Stop, reached by Tab, stops it.
        PlayerControl *player = parts(w).playerPanel()->player();
        QVERIFY(player);
        QTest::keyClick(list, Qt::Key_Space);
        QTRY_VERIFY(player->isPlaying());
        QWidget *stop = parts(w).playerPanel()->transportToolBar()->widgetForAction(parts(w).playerStopAction());
        while (QApplication::focusWidget() != stop && QApplication::focusWidget() != order.constLast())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stop);
        QTest::keyClick(stop, Qt::Key_Space);
        QTRY_VERIFY(!player->isPlaying());

        // Delete removes the row from the list.
        list->setFocus();
        const QString removed = model->fileName(list->firstSelectedRow());
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(model->count(), 1);
        QVERIFY(model->fileName(0) != removed);
        QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik")).remove(QStringLiteral("Settings"));
    }

    // The current row wears a frame while the list has the keyboard, and
    // none once the focus is elsewhere.
    void focusFrameShown()
    {
        MainWindow w(m_clips);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ConversionList *list = parts(w).conversionList();
        list->setCurrentIndex(list->fileModel()->index(1, 0));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        const QRect row = list->visualRect(list->fileModel()->index(1, ConversionListModel::ColVideo))
                              .united(list->visualRect(list->fileModel()->index(1, ConversionListModel::ColActions)));
        const QImage focused = list->viewport()->grab(row).toImage();
        parts(w).bottomPanel()->outputFolderEdit->setFocus();
        QTRY_VERIFY(!list->hasFocus());
        const QImage unfocused = list->viewport()->grab(row).toImage();
        QCOMPARE(focused.size(), unfocused.size());
        // The frame runs along the row's left edge, one pixel in.
        int differing = 0;
        const qreal dpr = focused.devicePixelRatio();
        for (int y = 4; y < row.height() - 4; ++y)
            differing += focused.pixel(int(1 * dpr), int(y * dpr)) != unfocused.pixel(int(1 * dpr), int(y * dpr));
        QVERIFY2(differing > row.height() / 4, qPrintable(QString::number(differing)));
    }
};

int main(int argc, char *argv[])
{
    QsTest::isolateEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAccess tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_access.moc"
