#pragma once

// The main window's commands: one QAction each, shared by the toolbar, the
// menus, the context menu and the shortcuts, and the menu bar they make.
// The window connects them to what they do.

#include <QList>

class QAction;
class QMenuBar;
class QWidget;

class WindowActions
{
public:
    // The actions belong to `window`, whose shortcuts they are.
    explicit WindowActions(QWidget *window);

    // Every action in the order of the action table.
    QList<QAction *> all() const;
    // File, Action, Tools and Help.
    void fillMenuBar(QMenuBar *bar) const;

    QAction *addFileAction = nullptr;
    QAction *addFolderAction = nullptr;
    QAction *removeAction = nullptr;
    QAction *clearAction = nullptr;
    QAction *propertiesAction = nullptr;
    QAction *fileExitAction = nullptr;
    QAction *convertAction = nullptr;
    QAction *stopConvertAction = nullptr;
    QAction *settingsAction = nullptr;
    QList<QAction *> companionActions; // one per companion program
    QAction *helpAction = nullptr;
    QAction *updatesAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *playAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *playerStopAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *encoderOptionsAction = nullptr;
    QAction *openFolderAction = nullptr;
};
