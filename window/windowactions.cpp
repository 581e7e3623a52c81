/*
 * Builds each main-window command as a QAction owned by the window, from a table that gives each
 * one's member field, object name, category, caption, picture position and shortcut. It then adds
 * one Tools action per companion program. The category and picture position are stored as dynamic
 * properties for other code to read. all() returns the same objects as a flat list, and
 * fillMenuBar lays them out as four menus, so a menu entry and its shortcut share one enabled
 * state and one trigger signal.
 */
#include "window/windowactions.h"

#include "window/mainwindow.h"

#include "resources/iconcollection.h"
#include "window/companions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

using namespace QsIcons;

// The texts are the main window's, for the translators too.

namespace {

// A negative iconPosition means the action gets no picture, but the property is still set, to -1.
// A shortcut uses WindowShortcut, so it fires only while the owner's window is active.
QAction *makeAction(QObject *owner, const char *objectName, const QString &category, const QString &caption,
                    int iconPosition, const QKeySequence &shortcut = {})
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QLatin1String(objectName));
    a->setProperty("category", category);
    a->setProperty("iconPosition", iconPosition);
    if (iconPosition >= 0)
        a->setIcon(appIcon(iconPosition));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

} // namespace

WindowActions::WindowActions(QWidget *window)
{
    const QString file = QStringLiteral("File"), act = QStringLiteral("Action"), tools = QStringLiteral("Tools"),
                  help = QStringLiteral("Help"), transport = QStringLiteral("Transport"),
                  footer = QStringLiteral("Footer");

    // Member, object name, menu, caption, picture, shortcut; in the order of
    // the action table.
    const struct
    {
        // This is a pointer to member: the loop writes each new action into the field it names, so
        // the table alone decides which field holds which action.
        QAction *WindowActions::*member;
        const char *name;
        // This is a reference to one of the local strings above, which outlive the table.
        const QString &category;
        QString caption;
        int icon;
        QKeySequence keys;
    } actionRows[] = {
        {&WindowActions::addFileAction, "addFileAction", file, MainWindow::tr("Add Video"), tiAddVideo,
         QKeySequence(Qt::CTRL | Qt::Key_A)},
        {&WindowActions::addFolderAction, "addFolderAction", file, MainWindow::tr("Add Folder"), tiAddFolder,
         QKeySequence(Qt::CTRL | Qt::Key_F)},
        {&WindowActions::removeAction, "removeAction", file, MainWindow::tr("Remove"), tiRemove,
         QKeySequence(Qt::Key_Delete)},
        {&WindowActions::clearAction, "clearAction", file, MainWindow::tr("Clear All"), tiClear, {}},
        {&WindowActions::propertiesAction, "propertiesAction", file, MainWindow::tr("File Properties"), tiProperties,
         QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&WindowActions::fileExitAction, "exitAction", file, MainWindow::tr("E&xit"), -1,
         QKeySequence(Qt::ALT | Qt::Key_F4)},
        {&WindowActions::convertAction, "convertAction", act, MainWindow::tr("Convert"), tiConvert,
         QKeySequence(Qt::Key_F5)},
        {&WindowActions::stopConvertAction, "stopConvertAction", act, MainWindow::tr("Stop", "stop converting"), tiStop,
         QKeySequence(Qt::Key_F8)},
        {&WindowActions::settingsAction, "settingsAction", act, MainWindow::tr("Settings"), tiSettings,
         QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&WindowActions::helpAction, "helpAction", help, MainWindow::tr("Help"), tiHelp, QKeySequence(Qt::Key_F1)},
        {&WindowActions::updatesAction, "updatesAction", help, MainWindow::tr("Check Updates"), -1, {}},
        {&WindowActions::previousAction, "previousAction", transport, QString(), tiPrevious, {}},
        {&WindowActions::playAction, "playAction", transport, QString(), tiPlay, {}},
        {&WindowActions::pauseAction, "pauseAction", transport, QString(), tiPause, {}},
        {&WindowActions::playerStopAction, "playerStopAction", transport, QString(), tiPlayerStop, {}},
        {&WindowActions::nextAction, "nextAction", transport, QString(), tiNext, {}},
        {&WindowActions::encoderOptionsAction,
         "encoderOptionsAction",
         footer,
         MainWindow::tr("Encoder Options"),
         -1,
         {}},
        {&WindowActions::openFolderAction, "openFolderAction", footer, MainWindow::tr("Open Folder"), -1, {}},
    };
    // For example, the first row stores in addFileAction an action named "addFileAction", with
    // category "File", the tiAddVideo picture and Ctrl+A.
    for (const auto &row : actionRows)
        this->*row.member = makeAction(window, row.name, row.category, row.caption, row.icon, row.keys);
    fileExitAction->setToolTip(MainWindow::tr("Exit"));
    fileExitAction->setStatusTip(MainWindow::tr("Quits the application"));
    // These roles let Qt move Exit and Settings into the application menu on macOS.
    fileExitAction->setMenuRole(QAction::QuitRole);
    settingsAction->setMenuRole(QAction::PreferencesRole);
    // Object names count from 1, so the first companion program gives "companionAction1".
    for (int i = 0; i < companionPrograms().size(); ++i) {
        const QByteArray name = "companionAction" + QByteArray::number(i + 1);
        companionActions.push_back(makeAction(window, name.constData(), tools, companionPrograms().at(i).caption, -1));
    }

    // Tool tips for the caption-less transport buttons.
    previousAction->setToolTip(MainWindow::tr("Previous"));
    playAction->setToolTip(MainWindow::tr("Play"));
    pauseAction->setToolTip(MainWindow::tr("Pause"));
    playerStopAction->setToolTip(MainWindow::tr("Stop", "stop the preview"));
    nextAction->setToolTip(MainWindow::tr("Next"));

    // Stop only makes sense while a batch runs.
    stopConvertAction->setEnabled(false);
}

QList<QAction *> WindowActions::all() const
{
    // The order follows the table, except that the companion actions come right after Settings, as
    // they do in the menus.
    QList<QAction *> list{addFileAction,  addFolderAction, removeAction,      clearAction,   propertiesAction,
                          fileExitAction, convertAction,   stopConvertAction, settingsAction};
    list += companionActions;
    list += {helpAction,       updatesAction, previousAction,       playAction,      pauseAction,
             playerStopAction, nextAction,    encoderOptionsAction, openFolderAction};
    return list;
}

void WindowActions::fillMenuBar(QMenuBar *bar) const
{
    bar->setObjectName(QStringLiteral("mainMenu"));
    // Null entries stand for separators.
    const struct
    {
        const char *name;
        QString title;
        QList<QAction *> actions;
    } menus[] = {
        {"fileMenu",
         MainWindow::tr("File", "menu"),
         {addFileAction, addFolderAction, removeAction, clearAction, nullptr, propertiesAction, nullptr,
          fileExitAction}},
        {"actionMenu", MainWindow::tr("Action", "menu"), {convertAction, stopConvertAction, nullptr, settingsAction}},
        {"toolsMenu", MainWindow::tr("Tools", "menu"), companionActions},
        {"helpMenu", MainWindow::tr("Help", "menu"), {helpAction, nullptr, updatesAction}},
    };
    // Menus are added in array order: File, Action, Tools, Help. An empty companion list still
    // produces a Tools menu, just an empty one.
    for (const auto &m : menus) {
        QMenu *menu = bar->addMenu(m.title);
        menu->setObjectName(QLatin1String(m.name));
        // A null entry becomes a separator. The (void) cast gives both arms of the conditional the
        // same type, because addSeparator returns an action and addAction does not.
        for (QAction *a : m.actions)
            a ? menu->addAction(a) : (void)menu->addSeparator();
    }
}
