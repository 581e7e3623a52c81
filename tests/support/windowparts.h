#pragma once

// The tests' one way in to the main window's parts: its widgets, actions and
// collaborators, which the window keeps to itself. `parts(w).bottomPanel()`.

#include "window/mainwindow.h"

#include <memory>

class WindowParts
{
public:
    explicit WindowParts(MainWindow &window) : w(window) {}

    // The command line the window was built with.
    const QStringList &arguments() const { return w.m_arguments; }
    // Holds the window busy (closing waits) as an intake or a batch would.
    void setBusy(bool on) const { w.m_busy = on; }

    QToolBar *mainToolBar() const { return w.m_mainToolBar; }
    ListPanel *listPanel() const { return w.m_listPanel; }
    QLabel *noVideoImage() const { return w.m_noVideoImage; }
    ConversionList *conversionList() const { return w.m_conversionList; }
    PlayerPanel *playerPanel() const { return w.m_playerPanel; }
    BottomPanel *bottomPanel() const { return w.m_bottomPanel; }
    QMenu *listContextMenu() const { return w.m_listContextMenu; }
    QMenu *audioMenu() const { return w.m_audioMenu; }
    SettingsDialog *settingsDialog() const { return w.m_settingsDialog; }

    IntakeController *intake() const { return w.m_intake; }
    BatchDriver *batch() const { return w.m_batch; }
    OverwriteDialog *overwriteDialog() const { return w.m_overwriteDialog.get(); }
    UpdateCheck *updateCheck() const { return w.m_updateCheck; }
    AutomaticRun *automaticRun() const { return w.m_automaticRun; }
    AppearanceSwitcher *appearance() const { return w.m_appearance; }
    EndNotification *endNotification() const { return w.m_endNotification; }
    LauncherProgress *launcherProgress() const { return w.m_launcherProgress; }

    QAction *addFileAction() const { return w.m_addFileAction; }
    QAction *addFolderAction() const { return w.m_addFolderAction; }
    QAction *removeAction() const { return w.m_removeAction; }
    QAction *clearAction() const { return w.m_clearAction; }
    QAction *propertiesAction() const { return w.m_propertiesAction; }
    QAction *fileExitAction() const { return w.m_fileExitAction; }
    QAction *convertAction() const { return w.m_convertAction; }
    QAction *stopConvertAction() const { return w.m_stopConvertAction; }
    QAction *settingsAction() const { return w.m_settingsAction; }
    const QList<QAction *> &companionActions() const { return w.m_companionActions; }
    QAction *helpAction() const { return w.m_helpAction; }
    QAction *updatesAction() const { return w.m_updatesAction; }
    QAction *previousAction() const { return w.m_previousAction; }
    QAction *playAction() const { return w.m_playAction; }
    QAction *pauseAction() const { return w.m_pauseAction; }
    QAction *playerStopAction() const { return w.m_playerStopAction; }
    QAction *nextAction() const { return w.m_nextAction; }
    QAction *encoderOptionsAction() const { return w.m_encoderOptionsAction; }
    QAction *openFolderAction() const { return w.m_openFolderAction; }

private:
    MainWindow &w;
};

inline WindowParts parts(MainWindow &window)
{
    return WindowParts(window);
}
inline WindowParts parts(MainWindow *window)
{
    return WindowParts(*window);
}
inline WindowParts parts(const std::unique_ptr<MainWindow> &window)
{
    return WindowParts(*window);
}
