/*
 * Gives tests direct access to the main window's members. A WindowParts holds only a reference to
 * a MainWindow, and each accessor returns one member of it, or one action from the window's action
 * set, as it stands at the moment of the call. The parts() helpers build one from a reference, a
 * raw pointer or a unique_ptr. A WindowParts owns and copies nothing, so it must not outlive the
 * window it was made from.
 */
#pragma once

// The tests' one way in to the main window's parts: its widgets, actions and
// collaborators, which the window keeps to itself. `parts(w).bottomPanel()`.

#include "window/mainwindow.h"
#include "window/windowactions.h"

#include <memory>

// Cheap to make and copy: its only state is the window reference, so tests usually build a fresh
// one per call through parts().
class WindowParts
{
public:
    // Keeps the reference as given; the window must stay alive for as long as this object is used.
    explicit WindowParts(MainWindow &window)
        : w(window)
    {
    }

    // The command line the window was built with.
    const QStringList &arguments() const { return w.m_arguments; }
    // Holds the window busy (closing waits) as an intake or a batch would.
    void setBusy(bool on) const { w.m_busy = on; }

    // Widget pointers are read from the window on each call, so they follow any later replacement
    // of a part.
    QToolBar *mainToolBar() const { return w.m_mainToolBar; }
    ListPanel *listPanel() const { return w.m_listPanel; }
    QLabel *noVideoImage() const { return w.m_noVideoImage; }
    ConversionList *conversionList() const { return w.m_conversionList; }
    PlayerPanel *playerPanel() const { return w.m_playerPanel; }
    BottomPanel *bottomPanel() const { return w.m_bottomPanel; }
    QMenu *listContextMenu() const { return w.m_listContextMenu; }
    QMenu *audioMenu() const { return w.m_audioMenu; }
    SettingsDialog *settingsDialog() const { return w.m_settingsDialog; }

    // overwriteDialog() hands out the raw pointer inside the window's smart pointer; the window
    // keeps ownership and the caller must not delete it.
    IntakeController *intake() const { return w.m_intake; }
    BatchDriver *batch() const { return w.m_batch; }
    OverwriteDialog *overwriteDialog() const { return w.m_overwriteDialog.get(); }
    UpdateCheck *updateCheck() const { return w.m_updateCheck; }
    AutomaticRun *automaticRun() const { return w.m_automaticRun; }
    AppearanceSwitcher *appearance() const { return w.m_appearance; }
    EndNotification *endNotification() const { return w.m_endNotification; }
    LauncherProgress *launcherProgress() const { return w.m_launcherProgress; }

    // Every action accessor dereferences m_actions, so the window's action set must already exist
    // when any of them is called.
    QAction *addFileAction() const { return w.m_actions->addFileAction; }
    QAction *addFolderAction() const { return w.m_actions->addFolderAction; }
    QAction *removeAction() const { return w.m_actions->removeAction; }
    QAction *clearAction() const { return w.m_actions->clearAction; }
    QAction *propertiesAction() const { return w.m_actions->propertiesAction; }
    QAction *fileExitAction() const { return w.m_actions->fileExitAction; }
    QAction *convertAction() const { return w.m_actions->convertAction; }
    QAction *stopConvertAction() const { return w.m_actions->stopConvertAction; }
    QAction *settingsAction() const { return w.m_actions->settingsAction; }
    // Returns a reference to the window's own list, so it reflects companion actions added or
    // removed later.
    const QList<QAction *> &companionActions() const { return w.m_actions->companionActions; }
    QAction *helpAction() const { return w.m_actions->helpAction; }
    QAction *updatesAction() const { return w.m_actions->updatesAction; }
    QAction *previousAction() const { return w.m_actions->previousAction; }
    QAction *playAction() const { return w.m_actions->playAction; }
    QAction *pauseAction() const { return w.m_actions->pauseAction; }
    QAction *playerStopAction() const { return w.m_actions->playerStopAction; }
    QAction *nextAction() const { return w.m_actions->nextAction; }
    QAction *encoderOptionsAction() const { return w.m_actions->encoderOptionsAction; }
    QAction *openFolderAction() const { return w.m_actions->openFolderAction; }

private:
    // A reference member, so a WindowParts can be copied but not reassigned to another window.
    MainWindow &w;
};

inline WindowParts parts(MainWindow &window)
{
    return WindowParts(window);
}
// Dereferences without a check: the pointer must not be null.
inline WindowParts parts(MainWindow *window)
{
    return WindowParts(*window);
}
// Same precondition: the unique_ptr must hold a window.
inline WindowParts parts(const std::unique_ptr<MainWindow> &window)
{
    return WindowParts(*window);
}
