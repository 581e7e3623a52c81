#pragma once

// The main window. Its member functions are split by concern over several
// source files of the same class:
//   mainform.cpp        layout, actions, menus, start-up, close, help,
//                       companions, settings window (the shell)
//   main_intake.cpp     adding files and folders, drop, remove, clear,
//                       properties, the list's handlers
//   main_batch.cpp      the batch driver, Stop, output folder, presets
//   main_transport.cpp  the preview player's transport controls
//   main_update.cpp     the update checker
// Each concern keeps its members in its own labelled block below.

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "app/batchlogic.h" // batch: temporary output of the running row
#include "list/mediaentry.h" // list and intake: IntakeResults

class QAction;
class QCheckBox;
class QMessageBox;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QSlider;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

class SettingsDialog;
class IntakeWorker;
class PlayerControl;
class ConversionJob;
class EncoderOptionsDialog;
class PresetChooser;
class UpdateCheck;
class WaitDialog;

// ---- list and intake (main_intake.cpp) ----
class ConversionList;
class ConversionListModel;
class IntakeRunner;
namespace FileProperties { class PropertiesWindow; }
// ---- end list and intake ----

// One program of the same maker offered in the Tools menu.
struct Companion {
    QString caption;     // menu caption
    QString id;          // per-user store: QSettings("Velmora", id), "Settings/path"
    QString programFile; // file name inside the stored folder
    QString webPage;     // download page opened when it is not installed
};

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` is the command line without the program name. Building
    // the window runs the whole start-up (FormCreate), the command line and
    // the hand-over of its entries to the intake included.
    explicit MainWindow(const QStringList &arguments, QWidget *parent = nullptr);
    ~MainWindow() override;

    // ---- state shared by every concern ------------------------------------
    QStringList arguments;      // the command line as given
    QStringList pendingFiles;   // video files waiting for intake
    QStringList pendingFolders; // folders waiting for intake
    bool busy = false;          // an intake or a batch runs; blocks closing
    bool stopRequested = false; // Stop was given during the current batch
    bool automatic = false;      // automatic mode ("/AUTOMATE" first)
    QString versionNumber;            // the program's file version

    // Turns the command line into video files and folders for the intake:
    // a video file by extension goes to `files`, an existing folder to
    // `folders` (a folder named like a video goes to both); "/AUTOMATE" as
    // the first parameter, in any letter case, sets `automatic`.
    static void parseCommandLine(const QStringList &arguments, QStringList &files,
                                 QStringList &folders, bool &automatic);

    // Switches the editing controls to `on` and the Stop command to `!on`.
    void enableControls(bool on);

    // Ends the application with an exit code without the close query or the
    // saving of settings (the automatic mode's early end). Works before the
    // event loop runs too: main() looks at isTerminated() after building
    // the window.
    void endApplication(int exitCode);
    bool isTerminated() const { return m_terminated; }
    int exitCode() const { return m_exitCode; }

    // Puts the conversion list's view into PanelMain (filling it).
    void setListView(QWidget *view);
    QWidget *listView() const { return m_listView; }
    // Puts the preview player into PanelSidebar: top-left corner, the
    // panel's width, 200 high, stretching with the panel.
    void setPlayerWidget(QWidget *player);

    // The file-open dialog's filter for Add Video (Qt filter syntax).
    QString openDialogFilter;
    // Full path of the HTML manual; beside the executable by default.
    QString helpFile;

    // The companion programs of the Tools menu, in menu order.
    static const QList<Companion> &companions();

    // Converts a slider position 0..100.00 to the slider's integer range and
    // back (the slider works in hundredths).
    static constexpr int SliderScale = 100;
    double sliderPosition() const;
    void setSliderPosition(double position);

    // ---- widgets (names as in the window's design) ------------------------
    QToolBar *mainToolBar = nullptr;
    QWidget *listPanel = nullptr;
    QLabel *noVideoImage = nullptr; // hidden 100x62 picture for rows without one
    QWidget *sidePanel = nullptr;
    QLabel *playerPlaceholder = nullptr; // shown until the player is placed
    QLabel *timeLabel = nullptr;
    QSlider *positionSlider = nullptr;
    QWidget *transportPanel = nullptr;
    QToolBar *transportToolBar = nullptr;
    QWidget *bottomPanel = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *outputFormatLabel = nullptr;
    QLabel *formatBox = nullptr;
    QLabel *formatBoxArrow = nullptr;
    QPushButton *encoderOptionsButton = nullptr;
    QLabel *outputFolderLabel = nullptr;
    QLineEdit *outputFolderEdit = nullptr;
    QAction *outputFolderButton = nullptr; // the folder button inside pathedit
    QPushButton *openFolderButton = nullptr;
    QLabel *followUsLabel = nullptr;
    QToolButton *facebookButton = nullptr;
    QToolButton *twitterButton = nullptr;
    QMenu *listContextMenu = nullptr;
    QMenu *audioMenu = nullptr;
    QTimer *playTimer = nullptr;
    SettingsDialog *settingsDialog = nullptr;

    // ---- actions -----------------------------------------------------------
    QAction *addFileAction = nullptr;
    QAction *addFolderAction = nullptr;
    QAction *removeAction = nullptr;
    QAction *clearAction = nullptr;
    QAction *propertiesAction = nullptr;
    QAction *fileExitAction = nullptr;
    QAction *convertAction = nullptr;
    QAction *stopConvertAction = nullptr;
    QAction *settingsAction = nullptr;
    QList<QAction *> companionActions; // one per Companions() entry
    QAction *helpAction = nullptr;
    QAction *updatesAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *playAction = nullptr;
    QAction *pauseAction = nullptr;
    QAction *playerStopAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *encoderOptionsAction = nullptr;
    QAction *openFolderAction = nullptr;

    // Every action in the order of the action table.
    QList<QAction *> allActions() const;

    // ---- shell handlers (mainform.cpp) -------------------------------------
    void startUp();
    void firstShow();
    bool canClose();
    void saveAndClose();
    void showHelp();
    void showSettings();
    void launchCompanionAt(int index);
    void openFacebookPage();
    void openTwitterPage();
    // Opens the HTML manual, optionally at a topic (an anchor). Shows
    // "Unable to open help file <path>" when it is missing or cannot open.
    bool openHelp(const QString &helpFile, const QString &topic = QString());
    // Rewrites the output-format panel from the current preset.
    void updateFormatBox();

    // ---- intake and list (main_intake.cpp) ---------------------------------
    IntakeWorker *intakeWorker = nullptr;
    WaitDialog *waitDialog = nullptr;
    void setupIntake();     // start-up: list view, wait dialog
    void startIntake();   // hands PendingFiles/PendingFolders to the intake
    void intakeFinished();     // the intake worker has ended
    void addFiles();
    void addFolder();
    void removeSelected();
    void clearList();
    void showProperties();

    // ---- list and intake: rows, intake runs, properties (main_intake.cpp) --
    // The conversion list `VST` and its rows. The batch driver and the player
    // use ListModel(): count(), fileName(r), audioIndex(r), status(r) and
    // setStatus(r, text), which repaints the row.
    ConversionList *conversionList = nullptr;
    ConversionListModel *listModel() const;
    IntakeRunner *intakeRunner = nullptr;          // runs IntakeWorker behind WaitForm
    MediaEntryList intakeResults;        // records of the last intake run
    QStringList unreachedFiles;         // pending files the last run left
    FileProperties::PropertiesWindow *propertiesWindow = nullptr; // "File Properties", made on first use
    bool appendRow(const MediaEntry &record);
    // Paths dropped on the window (whole, not cut): video files and folders
    // go to the pending lists, then the intake runs.
    void dropPaths(const QStringList &paths);
    // The automatic mode's decision once nothing is left to take in: rows
    // to convert start the batch, an empty list ends the program with 1.
    void automateAfterIntake();
    // ---- end list and intake ----

    // ---- batch (main_batch.cpp) --------------------------------------------
    ConversionJob *conversionJob = nullptr;
    void setupBatch();      // start-up: the conversion job controller
    void convert();
    void stopConversion();
    void chooseOutputFolder();
    void openOutputFolder();
    void showEncoderOptions();
    void showPresetChooser(); // opens the preset chooser

    // One row of the batch: output path, existing-file decision, job start.
    void convertRow(int row);
    // Job notifications (also called directly for rows that are skipped).
    // `result` is a ConversionResult; `threadStatus` a JobStatus.
    void jobProgress(int threadStatus, int AMin, int AMax, int ACur);
    void jobFinished(int result);

    // The "Output file already exists" question, made once and kept: its
    // "Apply action to the all files" tick lasts until the batch ends.
    QMessageBox *overwriteQuestion = nullptr;
    QCheckBox *overwriteApplyToAll = nullptr;
    // The remembered answer while the tick is set: 0 none, 1 overwrite,
    // 2 skip, 3 ask for a new name.
    int overwriteChoice = 0;
    // Rows of the current (or last) batch that ended "Failed".
    int batchFailures() const { return m_batchFailed; }
    // The preset chooser (opens above formatbox) and the encoder options
    // dialog, both editing Settings.preset.
    PresetChooser *presetChooser = nullptr;
    EncoderOptionsDialog *encoderOptionsDialog = nullptr;

    // ---- transport (main_transport.cpp) ------------------------------------
    PlayerControl *player = nullptr;
    void setupPlayer();     // start-up: the preview player in PanelSidebar
    void selectPrevious();
    void play();
    void pause();
    void stopPlayback();
    void selectNext();
    void refreshPlayPosition();
    void sliderPressed();
    void sliderReleased();
    // The player's OnEof: resets the time label and slider.
    void onPlaybackEnd();
    // The first selected row's file and audio track; false when none.
    bool transportSelectedRow(QString &filename, int &audioindex) const;
    // Selects the row `step` rows after (before) the first selected one.
    void transportSelectNeighbour(int step);

    // ---- update (main_update.cpp) ------------------------------------------
    UpdateCheck *updateCheck = nullptr;
    void setupUpdateCheck();   // start-up: the update checker `upd`
    void startupUpdateCheck(); // the check at first show (quiet when current)
    void checkForUpdates();
    void freeUpdateCheck();    // close: frees the checker, waiting for a check

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Drop of files and folders from the desktop (intake concern).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLayout();
    void createActions();
    void buildMenus();
    QFont baseFont(int pixelSize, bool bold = false) const;

    // ---- batch state (main_batch.cpp) --------------------------------------
    void nextBatchRow();
    void endBatch(bool interrupted);
    void finishBatchRow(int result);
    int askOverwrite(const QString &target);
    QString askNewOutputName(const QString &folder);
    int m_batchRow = -1;          // row being converted
    double m_batchDone = 0;       // percent of the batch finished so far
    double m_itemWeight = 0;      // 1 / number of rows
    QString m_batchTarget;        // output of the current row
    Batch::PartFileHolder m_batchPart; // its temporary file while the job writes
    QString m_batchLastFolder;    // folder of the last output written
    int m_batchFailed = 0;
    int m_batchDepth = 0;         // inside ConvertItem (rows ending at once)
    bool m_batchRowEnded = false; // the row of ConvertItem ended without a job

    QWidget *m_listView = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    bool m_shown = false;
    bool m_terminated = false;
    int m_exitCode = 0;
};
