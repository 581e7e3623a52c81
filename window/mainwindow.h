#pragma once

// The main window: lays out the toolbar, the conversion list, the side panel
// with the preview and the bottom panel, owns the actions and menus, runs
// start-up and close, and wires its collaborators together: the intake
// controller (taking files in), the batch driver (converting them), the
// player panel and the bottom panel.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "settings/settings.h"

class AppearanceSwitcher;
class AutomaticRun;
class BatchDriver;
class BottomPanel;
class ConversionList;
class IntakeController;
class EndNotification;
class LauncherProgress;
class ListPanel;
class ListStore;
class RestoredOutputsCheck;
class ThumbnailRefill;
class OverwriteDialog;
class PlayerPanel;
class Session;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class SettingsDialog;
class TerminationSignals;
class UpdateCheck;
class WindowActions;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` is the command line without the program name. Building the
    // window runs the whole start-up, the command line and the hand-over of
    // its entries to the intake included.
    // With `terminationSignals`, SIGTERM, SIGINT and SIGHUP stop the work in
    // order and end the program.
    explicit MainWindow(const QStringList &arguments, TerminationSignals *terminationSignals = nullptr,
                        QWidget *parent = nullptr);
    // The same over a session made by the caller (main() has already checked
    // its command line against the stored settings). The window owns it.
    MainWindow(std::unique_ptr<Session> session, TerminationSignals *terminationSignals, QWidget *parent = nullptr);
    ~MainWindow() override;

    Session *session() const { return m_session.get(); }
    // The settings this run uses (the session's).
    Settings &settings();

    // An intake or a batch runs: closing waits.
    bool isBusy() const { return m_busy; }
    // The automatic mode ("/AUTOMATE" first).
    bool isAutomatic() const { return m_automatic; }
    // The program's file version.
    QString versionNumber() const { return m_versionNumber; }
    // The HTML manual; beside the executable by default.
    QString helpFile() const { return m_helpFile; }
    void setHelpFile(const QString &file) { m_helpFile = file; }

    // Keeps the conversion list in `folder` from now on (see ListStore):
    // the saved rows come back first, rows converted before are not
    // converted again, and their outputs are checked in the background.
    // Nothing in the automatic mode.
    void keepList(const QString &folder);
    ListStore *listStore() const { return m_listStore.get(); }
    RestoredOutputsCheck *restoredOutputsCheck() const { return m_restoredCheck.get(); }
    ThumbnailRefill *thumbnailRefill() const { return m_thumbnailRefill.get(); }

    // Switches the editing controls to `on` and the Stop command to `!on`.
    void enableControls(bool on);

    // Ends the application with an exit code without the close query or the
    // saving of settings (the automatic mode's early end). Works before the
    // event loop runs too: main() looks at isTerminated() after building
    // the window.
    void endApplication(int exitCode);
    bool isTerminated() const { return m_terminated; }
    int exitCode() const { return m_exitCode; }

    // The conversion list's view in the list panel (filling it).
    void setListView(QWidget *view);
    QWidget *listView() const { return m_listView; }

    // Every action in the order of the action table.
    QList<QAction *> allActions() const;

    // Commands of the window itself.
    void convert();
    void stopConversion();
    // A termination signal (through the session): stop the work in order,
    // then end.
    void terminate(bool batchStopping);
    void showHelp();
    void showSettings();
    void launchCompanionAt(int index);
    void checkForUpdates();
    // Opens the HTML manual, optionally at a topic (an anchor). Shows
    // "Unable to open help file <path>" when it is missing or cannot open.
    bool openHelp(const QString &helpFile, const QString &topic = QString());

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The tests' one way in to the window's parts (tests/support/windowparts.h).
    friend class WindowParts;

    void createActions();
    void buildLayout();
    void buildMenus();
    void startUp();
    void setupUpdateCheck();
    void startupUpdateCheck();
    bool canClose();
    void saveAndClose();
    void updateBusy();
    void batchFinished(bool interrupted);
    void applyColors();

    QStringList m_arguments;  // the command line as given
    bool m_busy = false;      // an intake or a batch runs; blocks closing
    bool m_automatic = false; // automatic mode ("/AUTOMATE" first)
    QString m_versionNumber;  // the program's file version
    QString m_helpFile;       // the HTML manual; beside the executable by default

    // Widgets.
    QToolBar *m_mainToolBar = nullptr;
    ListPanel *m_listPanel = nullptr;
    QLabel *m_noVideoImage = nullptr; // hidden 100x62 picture for rows without one
    ConversionList *m_conversionList = nullptr;
    PlayerPanel *m_playerPanel = nullptr;
    BottomPanel *m_bottomPanel = nullptr;
    QMenu *m_listContextMenu = nullptr;
    QMenu *m_audioMenu = nullptr;
    SettingsDialog *m_settingsDialog = nullptr;

    // Collaborators.
    IntakeController *m_intake = nullptr;
    BatchDriver *m_batch = nullptr;
    std::unique_ptr<OverwriteDialog> m_overwriteDialog;
    UpdateCheck *m_updateCheck = nullptr;
    AutomaticRun *m_automaticRun = nullptr;         // only in the automatic mode
    AppearanceSwitcher *m_appearance = nullptr;     // light or dark (not in the automatic mode)
    EndNotification *m_endNotification = nullptr;   // a batch's end while the window is behind others
    LauncherProgress *m_launcherProgress = nullptr; // the batch on the task-bar entry

    std::unique_ptr<WindowActions> m_actions;

    QWidget *m_listView = nullptr;
    // Where the keyboard was when the controls went off; it goes back there.
    QPointer<QWidget> m_focusBeforeWork;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ListStore> m_listStore;
    std::unique_ptr<RestoredOutputsCheck> m_restoredCheck;
    std::unique_ptr<ThumbnailRefill> m_thumbnailRefill;
    int m_rowsLeft = 0; // rows of the running batch not yet ended
    bool m_terminating = false;
    bool m_shown = false;
    bool m_terminated = false;
    int m_exitCode = 0;
};
