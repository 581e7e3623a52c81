// Light and dark: the desktop's preference read from the settings portal on
// a real D-Bus session bus and followed live, the user's choice in the
// settings, and rows that stay readable in either scheme.

#include "testsupport.h"

#include <QComboBox>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include <cmath>
#include <QSettings>

#include "window/colorscheme.h"
#include "window/bottompanel.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "listview/rowdelegate.h"
#include "window/encoderoptionsdialog.h"
#include "window/presetchooser.h"
#include "resources/iconcollection.h"
#include "window/settingsdialog.h"

namespace {

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours as readability guidelines define it.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` has, and of the rest the one that stands out
// most against it (the text's own colour; its anti-aliased edges less).
struct Ink
{
    QColor ground;
    QColor text;
    int textPixels = 0;
};

Ink inkIn(const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    Ink ink;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink.ground = QColor::fromRgb(it.key());
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        const double ratio = contrast(c, ink.ground);
        if (ratio > best) {
            best = ratio;
            ink.text = c;
        }
        if (c != ink.ground)
            ink.textPixels += it.value();
    }
    return ink;
}

} // namespace

// Stand-ins for the desktop's settings portal, served on the test's own
// session bus: one answering ReadOne (version 2), one knowing only the
// older Read, whose answer is a variant inside a variant.
class PortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(scheme);
        return QDBusVariant(QString());
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

class OldPortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;

public slots:
    QDBusVariant Read(const QString &, const QString &)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);
};

class TestAppearance : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QString m_address;
    QStringList m_clips;

    // The light scheme back for the next case.
    void backToLight() { QApplication::setPalette(ColorScheme::lightPalette()); }

private slots:
    void initTestCase()
    {
        m_clips = {
            QsTest::videoWithAudio(1.0, QStringLiteral("mkv")),
            QsTest::videoWithAudioTracks({QStringLiteral("aac"), QStringLiteral("ac3")}, QStringLiteral("mkv"), 1.0)};
        for (const QString &c : m_clips)
            QVERIFY(!c.isEmpty());
        // A session bus of the test's own.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted(5000))
            QSKIP("dbus-daemon cannot run here");
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        // The desktop's side and the program's side, each on its own connection.
        QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("desktop")).isConnected());
        QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("program")).isConnected());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    void cleanup() { backToLight(); }

    // The portal's answer picks the scheme, its signal switches it live, and
    // the window's rows follow.
    void portalPicksAndSwitches_data()
    {
        QTest::addColumn<bool>("readOne");
        QTest::newRow("ReadOne") << true;
        QTest::newRow("Read only") << false;
    }

    void portalPicksAndSwitches()
    {
        QFETCH(bool, readOne);
        QDBusConnection desktop = QDBusConnection::connectToBus(m_address, QStringLiteral("desktop"));
        QVERIFY(desktop.isConnected());
        PortalSettings current;
        OldPortalSettings old;
        QObject *portal = readOne ? static_cast<QObject *>(&current) : static_cast<QObject *>(&old);
        QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        MainWindow w({m_clips.at(0)});
        w.show();
        const QColor lightBase = parts(w).conversionList()->palette().color(QPalette::Base);
        QVERIFY(!QsIcons::isDarkPalette(QGuiApplication::palette()));

        QDBusConnection program = QDBusConnection::connectToBus(m_address, QStringLiteral("program"));
        DesktopColorScheme scheme(program, nullptr);
        AppearanceSwitcher switcher(&scheme);
        switcher.setAppearance(ColorScheme::Appearance::System);
        QTRY_COMPARE(scheme.preference(), DesktopColorScheme::Preference::Dark);
        QVERIFY(switcher.isDark());
        QVERIFY(parts(w).conversionList()->palette().color(QPalette::Base).lightness() < 80);

        // The user's own choice wins over the desktop's.
        switcher.setAppearance(ColorScheme::Appearance::Light);
        QVERIFY(!switcher.isDark());
        switcher.setAppearance(ColorScheme::Appearance::System);
        QVERIFY(switcher.isDark());

        // The desktop switches to light: so does the program, at once (the
        // first row is the process's first subscription to the signal).
        const auto unregister = qScopeGuard([&desktop] {
            desktop.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
            desktop.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        });
        for (int i = 0; i < 100 && scheme.preference() != DesktopColorScheme::Preference::Light; ++i) {
            emit current.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                                        QDBusVariant(uint(2)));
            emit old.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                                    QDBusVariant(uint(2)));
            QTest::qWait(100);
        }
        QCOMPARE(scheme.preference(), DesktopColorScheme::Preference::Light);
        QVERIFY(!switcher.isDark());
        QCOMPARE(parts(w).conversionList()->palette().color(QPalette::Base), lightBase);

        // Other settings of the portal change nothing.
        emit current.SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                                    QDBusVariant(uint(1)));
        QTest::qWait(200);
        QCOMPARE(scheme.preference(), DesktopColorScheme::Preference::Light);

        switcher.setAppearance(ColorScheme::Appearance::Dark);
        QVERIFY(switcher.isDark());
    }

    // Without a bus, or with a bus but no portal, nothing is asked twice,
    // nothing blocks and the platform's palette stays.
    void silentWithoutPortal()
    {
        const QPalette before = QGuiApplication::palette();
        DesktopColorScheme noBus(QDBusConnection(QStringLiteral("no such bus")), nullptr);
        QCOMPARE(noBus.preference(), DesktopColorScheme::Preference::Unknown);
        QDBusConnection program = QDBusConnection::connectToBus(m_address, QStringLiteral("program"));
        DesktopColorScheme noPortal(program, nullptr);
        AppearanceSwitcher switcher(&noPortal);
        switcher.setAppearance(ColorScheme::Appearance::System);
        QTest::qWait(300);
        QCOMPARE(noPortal.preference(), DesktopColorScheme::Preference::Unknown);
        QVERIFY(QGuiApplication::palette() == before);
    }

    // The settings' "Appearance" box switches the window and is stored.
    void settingSwitchesTheWindow()
    {
        MainWindow w({m_clips.at(0)});
        w.show();
        QComboBox *box = parts(w).settingsDialog()->appearanceBox;
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("System"));
        box->setCurrentIndex(2);
        QCOMPARE(w.settings().appearance, QStringLiteral("dark"));
        QVERIFY(QsIcons::isDarkPalette(QGuiApplication::palette()));
        QVERIFY(QsIcons::isDarkPalette(w.palette()));
        box->setCurrentIndex(1);
        QCOMPARE(w.settings().appearance, QStringLiteral("light"));
        QVERIFY(!QsIcons::isDarkPalette(QGuiApplication::palette()));
        box->setCurrentIndex(2);
        w.close();
        QCOMPARE(QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik"))
                     .value(QStringLiteral("Settings/appearance"))
                     .toString(),
                 QStringLiteral("dark"));
        // A new window starts dark from the stored choice.
        backToLight();
        MainWindow again({});
        QVERIFY(QsIcons::isDarkPalette(QGuiApplication::palette()));
        parts(again).settingsDialog()->appearanceBox->setCurrentIndex(0);
        again.close();
    }

    // Screenshots of the list in either scheme: the title and the status of
    // a plain and of a selected row stand out from the row at 4.5:1 or more.
    void rowsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void rowsReadable()
    {
        QFETCH(bool, dark);
        MainWindow w(m_clips);
        parts(w).settingsDialog()->appearanceBox->setCurrentIndex(dark ? 2 : 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ConversionList *list = parts(w).conversionList();
        ConversionListModel *model = list->fileModel();
        list->setFocus();
        list->selectionModel()->select(model->index(1, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        model->setState(0, RowState::Processing);
        model->setProgress(0, 50);
        const QImage shot = list->viewport()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        auto device = [dpr](const QRect &r) {
            return QRect(QPoint(int(r.left() * dpr), int(r.top() * dpr)),
                         QSize(int(r.width() * dpr), int(r.height() * dpr)))
                .adjusted(1, 1, -2, -2);
        };
        for (int row = 0; row < 2; ++row) {
            const QRect caption = list->areaRect(model->index(row, 0), AreaCaption, false);
            const Ink title = inkIn(shot, device(caption));
            QVERIFY2(title.textPixels > 0, "no title painted");
            QVERIFY2(contrast(title.text, title.ground) >= 4.5,
                     qPrintable(QStringLiteral("title %1 on %2").arg(title.text.name(), title.ground.name())));
            QCOMPARE(title.ground.lightness() < title.text.lightness(), dark);

            // The status text, above the progress bar.
            const QRect cell = list->visualRect(model->index(row, ConversionListModel::ColProgress));
            const int h = list->fontMetrics().height();
            const QRect status(cell.left() + 2, cell.center().y() - h / 2 - 1, cell.width() - 4, h + 2);
            const Ink text = inkIn(shot, device(status));
            QVERIFY2(text.textPixels > 0, "no status painted");
            QVERIFY2(contrast(text.text, text.ground) >= 4.5,
                     qPrintable(QStringLiteral("status %1 on %2").arg(text.text.name(), text.ground.name())));
            QCOMPARE(text.ground.lightness() < text.text.lightness(), dark);
        }
        parts(w).settingsDialog()->appearanceBox->setCurrentIndex(0);
    }

    // The format and preset lists of the format box's popup, and the
    // encoder options' buttons, follow the scheme too.
    void popupsReadable_data() { rowsReadable_data(); }

    void popupsReadable()
    {
        QFETCH(bool, dark);
        MainWindow w(m_clips);
        parts(w).settingsDialog()->appearanceBox->setCurrentIndex(dark ? 2 : 1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto readable = [dark](const QImage &shot, const QRect &area, const char *what) {
            const Ink ink = inkIn(shot, area);
            QVERIFY2(ink.textPixels > 0, what);
            QVERIFY2(contrast(ink.text, ink.ground) >= 4.5,
                     qPrintable(
                         QStringLiteral("%1: %2 on %3").arg(QLatin1String(what), ink.text.name(), ink.ground.name())));
            QCOMPARE(ink.ground.lightness() < ink.text.lightness(), dark);
        };

        PresetChooser *chooser = parts(w).bottomPanel()->presetChooser;
        chooser->show();
        const qreal dpr = chooser->devicePixelRatioF();
        const auto device = [dpr](const QRect &r) {
            return QRect(QPoint(int(r.left() * dpr), int(r.top() * dpr)),
                         QSize(int(r.width() * dpr), int(r.height() * dpr)));
        };
        for (QTreeWidget *tree : {chooser->formatTree, chooser->presetTree}) {
            // A row that is neither selected nor under the mouse: its text, right of its icon.
            QTreeWidgetItem *item = tree->topLevelItem(tree->topLevelItemCount() - 1);
            QVERIFY(item && !item->isSelected());
            const QRect r = tree->visualItemRect(item);
            const QImage shot = tree->viewport()->grab().toImage();
            readable(shot, device(QRect(r.left() + 56, r.top() + 4, r.width() - 60, 13)), "list text");
            if (QTest::currentTestFailed())
                return;
        }
        chooser->hide();

        EncoderOptionsDialog *options = parts(w).bottomPanel()->encoderOptionsDialog;
        options->show();
        const QImage button = options->okButton->grab().toImage();
        readable(button, QRect(QPoint(3, 3), button.size() - QSize(6, 6)), "button text");
        options->reject();
        parts(w).settingsDialog()->appearanceBox->setCurrentIndex(0);
    }
};

QS_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
