// Layouts that hold in every shipped language: the main window at
// 1280×800, every page of the settings dialog (the about page included),
// the properties window and the encoder options dialog show each text in
// full (a label, button, combo box item, group box title or tab is never
// narrower than its text; word-wrapped labels excepted) and no two visible
// controls side by side cover each other. Started right-to-left, the main
// window mirrors.

#include "window/bottompanel.h"
#include "window/listpanel.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "window/maintoolbar.h"
#include "window/playerpanel.h"
#include "window/encoderoptionsdialog.h"
#include "window/propertieswindow.h"
#include "settings/settings.h"
#include "window/settingsdialog.h"
#include "settings/translations.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString describe(const QWidget *w)
{
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return w->window()->objectName() + QLatin1Char('/') + name;
}

// The width `text` needs in `w`'s font, accelerator marks left out.
int textWidth(const QWidget *w, QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return w->fontMetrics().horizontalAdvance(text);
}

bool isRichLabel(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A control whose whole text should be readable, and its problem if not.
QString clipping(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        int need = 0;
        if (isRichLabel(label)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(label->text());
            need = int(std::ceil(doc.idealWidth())) - 2 * int(doc.documentMargin());
        } else {
            for (const QString &line : label->text().split(QLatin1Char('\n')))
                need = qMax(need, textWidth(label, line));
        }
        const int have = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        return need > have ? QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                 .arg(describe(w), label->text())
                                 .arg(need)
                                 .arg(have)
                           : QString();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        // The button's own measure of icon, indicator, text and margins.
        const int need = button->sizeHint().width();
        return need > button->width() ? QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                            .arg(describe(w), button->text())
                                            .arg(need)
                                            .arg(button->width())
                                      : QString();
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int iconRoom = combo->iconSize().width() + 4;
        for (int i = 0; i < combo->count(); ++i) {
            const int need = textWidth(combo, combo->itemText(i)) + (combo->itemIcon(i).isNull() ? 0 : iconRoom);
            if (need > field.width())
                return QStringLiteral("%1: item \"%2\" needs %3 px, has %4")
                    .arg(describe(w), combo->itemText(i))
                    .arg(need)
                    .arg(field.width());
        }
        return {};
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const int need = textWidth(group, group->title()) + 16;
        return need > group->width() ? QStringLiteral("%1: title \"%2\" needs %3 px, has %4")
                                           .arg(describe(w), group->title())
                                           .arg(need)
                                           .arg(group->width())
                                     : QString();
    }
    if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabRect(i).width() < textWidth(tabs, tabs->tabText(i)))
                return QStringLiteral("%1: tab \"%2\" is cut").arg(describe(w), tabs->tabText(i));
    }
    return {};
}

// Controls a person reads or operates, as opposed to containers.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QSlider *>(w)
           || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QGroupBox *>(w);
}

QStringList problemsIn(QWidget *root)
{
    QStringList problems;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : std::as_const(all)) {
        if (!w->isVisible() || w->window() != root->window())
            continue;
        // Parts of composite widgets (a spin box's line edit, a combo
        // box's view) are the composite's business.
        QWidget *parent = w->parentWidget();
        if (parent && (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent)))
            continue;
        const QString clipped = clipping(w);
        if (!clipped.isEmpty())
            problems << clipped;
        // Visible controls side by side must not cover each other. A child
        // laid over its sibling on purpose says so with "overlay".
        QList<QWidget *> siblings;
        for (QObject *o : w->children())
            if (auto *c = qobject_cast<QWidget *>(o);
                c && c->isVisible() && !c->isWindow() && isControl(c) && !c->property("overlay").toBool())
                siblings << c;
        for (int i = 0; i < siblings.size(); ++i)
            for (int j = i + 1; j < siblings.size(); ++j)
                if (siblings[i]->geometry().intersects(siblings[j]->geometry()))
                    problems << QStringLiteral("%1 and %2 overlap").arg(describe(siblings[i]), describe(siblings[j]));
    }
    return problems;
}

// With QS_LAYOUT_SHOTS naming a folder, each checked window is saved there
// as <language>-<window>.png, for a translator to look at.
void keepShot(QWidget *w, const QString &language, const QString &name)
{
    const QString folder = qEnvironmentVariable("QS_LAYOUT_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(
            QStringLiteral("%1/%2-%3.png").arg(folder, language.isEmpty() ? QStringLiteral("en") : language, name));
}

struct LanguageScope
{
    explicit LanguageScope(const QString &language) { Translations::install(language); }
    ~LanguageScope() { Translations::install(QString()); }
};

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void rightToLeft();
};

void TestLayouts::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : Translations::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLayouts::windows()
{
    QFETCH(QString, language);
    LanguageScope scope(language);
    QStringList problems;

    MainWindow w(QStringList{});
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    problems << problemsIn(&w);
    keepShot(&w, language, QStringLiteral("main"));

    SettingsDialog *settings = parts(w).settingsDialog();
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    for (int i = 0; i < settings->pageTree->topLevelItemCount(); ++i) {
        settings->pageTree->setCurrentItem(settings->pageTree->topLevelItem(i));
        QCoreApplication::processEvents();
        problems << problemsIn(settings);
        keepShot(settings, language, QStringLiteral("settings%1").arg(i));
    }
    settings->hide();

    EncoderOptionsDialog *options = parts(w).bottomPanel()->encoderOptionsDialog;
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options));
    problems << problemsIn(options);
    keepShot(options, language, QStringLiteral("options"));
    options->hide();

    FileProperties::PropertiesWindow properties(&w);
    properties.setFileName(QsTest::videoWithAudio());
    properties.present();
    QVERIFY(QTest::qWaitForWindowExposed(&properties));
    problems << problemsIn(&properties);
    keepShot(&properties, language, QStringLiteral("properties"));

    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestLayouts::rightToLeft()
{
    // What `-reverse` does at start.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    {
        MainWindow w(QStringList{});
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The toolbar runs from the right.
        QList<QWidget *> buttons;
        for (QAction *a : parts(w).mainToolBar()->actions())
            if (QWidget *b = parts(w).mainToolBar()->widgetForAction(a); b && b->isVisible())
                buttons << b;
        QVERIFY(buttons.size() > 2);
        QVERIFY(buttons.first()->x() > buttons.last()->x());
        // The list and the preview change sides.
        const int list = parts(w).listPanel()->mapTo(&w, QPoint(0, 0)).x();
        const int player = parts(w).playerPanel()->mapTo(&w, QPoint(0, 0)).x();
        QVERIFY2(list > player, qPrintable(QStringLiteral("list at %1, preview at %2").arg(list).arg(player)));
        // The bottom panel's controls mirror too: the output folder's label
        // sits right of its field.
        BottomPanel *bottom = parts(w).bottomPanel();
        QVERIFY(bottom->outputFolderLabel->x() > bottom->outputFolderEdit->x());
        const QStringList problems = problemsIn(&w);
        keepShot(&w, QStringLiteral("rtl"), QStringLiteral("main"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QS_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
