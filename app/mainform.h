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
#include "list/fileinfo.h" // list and intake: IntakeResults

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

class Tsettingsform;
class CThread;
class TEXPlayerControl;
class TPipeConvert;
class TPresetEditorForm;
class TPresetForm;
class TVersionCheck;
class TWaitForm;

// ---- list and intake (main_intake.cpp) ----
class TConversionList;
class TFileListModel;
class TIntake;
namespace FileProperties { class TFileInfo; }
// ---- end list and intake ----

// One program of the same maker offered in the Tools menu.
struct TCompanion {
    QString caption;     // menu caption
    QString id;          // per-user store: QSettings("Velmora", id), "Settings/path"
    QString programFile; // file name inside the stored folder
    QString webPage;     // download page opened when it is not installed
};

class Tmainform : public QMainWindow
{
    Q_OBJECT
public:
    // `arguments` is the command line without the program name. Building
    // the window runs the whole start-up (FormCreate), the command line and
    // the hand-over of its entries to the intake included.
    explicit Tmainform(const QStringList &arguments, QWidget *parent = nullptr);
    ~Tmainform() override;

    // ---- state shared by every concern ------------------------------------
    QStringList Arguments;      // the command line as given
    QStringList PendingFiles;   // video files waiting for intake
    QStringList PendingFolders; // folders waiting for intake
    bool Busy = false;          // an intake or a batch runs; blocks closing
    bool StopRequested = false; // Stop was given during the current batch
    bool automate = false;      // automatic mode ("/AUTOMATE" first)
    QString vnumber;            // the program's file version

    // Turns the command line into video files and folders for the intake:
    // a video file by extension goes to `files`, an existing folder to
    // `folders` (a folder named like a video goes to both); "/AUTOMATE" as
    // the first parameter, in any letter case, sets `automatic`.
    static void ParseCommandLine(const QStringList &arguments, QStringList &files,
                                 QStringList &folders, bool &automatic);

    // Switches the editing controls to `on` and the Stop command to `!on`.
    void enablecontrols(bool on);

    // Ends the application with an exit code without the close query or the
    // saving of settings (the automatic mode's early end). Works before the
    // event loop runs too: main() looks at isTerminated() after building
    // the window.
    void EndApplication(int exitCode);
    bool isTerminated() const { return m_terminated; }
    int exitCode() const { return m_exitCode; }

    // Puts the conversion list's view into PanelMain (filling it).
    void setListView(QWidget *view);
    QWidget *listView() const { return m_listView; }
    // Puts the preview player into PanelSidebar: top-left corner, the
    // panel's width, 200 high, stretching with the panel.
    void setPlayerWidget(QWidget *player);

    // The file-open dialog's filter for Add Video (Qt filter syntax).
    QString OpenDialogFilter;
    // Full path of the HTML manual; beside the executable by default.
    QString HelpFile;

    // The companion programs of the Tools menu, in menu order.
    static const QList<TCompanion> &Companions();

    // Converts a slider position 0..100.00 to the slider's integer range and
    // back (the slider works in hundredths).
    static constexpr int SliderScale = 100;
    double sliderPosition() const;
    void setSliderPosition(double position);

    // ---- widgets (names as in the window's design) ------------------------
    QToolBar *ToolBar1 = nullptr;
    QWidget *PanelMain = nullptr;
    QLabel *NoVideoImage = nullptr; // hidden 100x62 picture for rows without one
    QWidget *PanelSidebar = nullptr;
    QLabel *PlayerPlaceholder = nullptr; // shown until the player is placed
    QLabel *TimeLabel = nullptr;
    QSlider *GPSlider1 = nullptr;
    QWidget *PanelPlayerButtons = nullptr;
    QToolBar *ToolBar2 = nullptr;
    QWidget *PanelBottom = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QLabel *OutFormatLabel = nullptr;
    QLabel *formatbox = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *editpreset = nullptr;
    QLabel *OutPathLabel = nullptr;
    QLineEdit *pathedit = nullptr;
    QAction *pathButton = nullptr; // the folder button inside pathedit
    QPushButton *openfolder = nullptr;
    QLabel *AdLabel = nullptr;
    QToolButton *FBButton = nullptr;
    QToolButton *TWButton = nullptr;
    QMenu *MainPopupMenu = nullptr;
    QMenu *AudioPopupMenu = nullptr;
    QTimer *PlayTimer = nullptr;
    Tsettingsform *settingsform = nullptr;

    // ---- actions -----------------------------------------------------------
    QAction *AddFileAction = nullptr;
    QAction *AddFolderAction = nullptr;
    QAction *RemoveAction = nullptr;
    QAction *ClearAction = nullptr;
    QAction *PropertiesAction = nullptr;
    QAction *FileExitAction = nullptr;
    QAction *ConvertAction = nullptr;
    QAction *StopConvertAction = nullptr;
    QAction *SettingsAction = nullptr;
    QList<QAction *> CompanionActions; // one per Companions() entry
    QAction *HelpAction = nullptr;
    QAction *UpdatesAction = nullptr;
    QAction *PBackwardAction = nullptr;
    QAction *PPlayAction = nullptr;
    QAction *PPauseAction = nullptr;
    QAction *PStopAction = nullptr;
    QAction *PForwardAction = nullptr;
    QAction *PresetEditorAction = nullptr;
    QAction *OpenFolderAction = nullptr;

    // Every action in the order of the action table.
    QList<QAction *> allActions() const;

    // ---- shell handlers (mainform.cpp) -------------------------------------
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void HelpActionExecute();
    void SettingsActionExecute();
    void CompanionActionExecute(int index);
    void facebookButtonClick();
    void twitterButtonClick();
    // Opens the HTML manual, optionally at a topic (an anchor). Shows
    // "Unable to open help file <path>" when it is missing or cannot open.
    bool OpenHelp(const QString &helpFile, const QString &topic = QString());
    // Rewrites the output-format panel from the current preset.
    void updateFormatBox();

    // ---- intake and list (main_intake.cpp) ---------------------------------
    CThread *mythread = nullptr;
    TWaitForm *WaitForm = nullptr;
    void setupIntake();     // start-up: list view, wait dialog
    void processfolder();   // hands PendingFiles/PendingFolders to the intake
    void onterminate();     // the intake worker has ended
    void AddFileActionExecute();
    void AddFolderActionExecute();
    void RemoveActionExecute();
    void ClearActionExecute();
    void PropertiesActionExecute();

    // ---- list and intake: rows, intake runs, properties (main_intake.cpp) --
    // The conversion list `VST` and its rows. The batch driver and the player
    // use ListModel(): count(), fileName(r), audioIndex(r), status(r) and
    // setStatus(r, text), which repaints the row.
    TConversionList *VST = nullptr;
    TFileListModel *ListModel() const;
    TIntake *Intake = nullptr;          // runs CThread behind WaitForm
    TFileInfoList IntakeResults;        // records of the last intake run
    QStringList UnreachedFiles;         // pending files the last run left
    FileProperties::TFileInfo *FileInfo = nullptr; // "File Properties", made on first use
    bool AppendRow(const TFileInfo &record);
    // Paths dropped on the window (whole, not cut): video files and folders
    // go to the pending lists, then the intake runs.
    void WMDropFiles(const QStringList &paths);
    // The automatic mode's decision once nothing is left to take in: rows
    // to convert start the batch, an empty list ends the program with 1.
    void AutomateAfterIntake();
    // ---- end list and intake ----

    // ---- batch (main_batch.cpp) --------------------------------------------
    TPipeConvert *Converter = nullptr;
    void setupBatch();      // start-up: the conversion job controller
    void ConvertActionExecute();
    void StopConvertActionExecute();
    void selectpathClick();
    void OpenFolderActionExecute();
    void PresetEditorActionExecute();
    void formatboxMouseDown(); // opens the preset chooser

    // One row of the batch: output path, existing-file decision, job start.
    void ConvertItem(int row);
    // Job notifications (also called directly for rows that are skipped).
    // `result` is a TConvertResult; `threadStatus` a TPortalStatus.
    void DoOnConvertStatus(int threadStatus, int AMin, int AMax, int ACur);
    void DoOnConvertFinished(int result);

    // The "Output file already exists" question, made once and kept: its
    // "Apply action to the all files" tick lasts until the batch ends.
    QMessageBox *TaskDialog1 = nullptr;
    QCheckBox *TaskDialog1Check = nullptr;
    // The remembered answer while the tick is set: 0 none, 1 overwrite,
    // 2 skip, 3 ask for a new name.
    int dialogoption = 0;
    // Rows of the current (or last) batch that ended "Failed".
    int batchFailures() const { return m_batchFailed; }
    // The preset chooser (opens above formatbox) and the encoder options
    // dialog, both editing Settings.preset.
    TPresetForm *PresetForm = nullptr;
    TPresetEditorForm *PresetEditorForm = nullptr;

    // ---- transport (main_transport.cpp) ------------------------------------
    TEXPlayerControl *FPlayer = nullptr;
    void setupPlayer();     // start-up: the preview player in PanelSidebar
    void PBackwardActionExecute();
    void PPlayActionExecute();
    void PPauseActionExecute();
    void PStopActionExecute();
    void PForwardActionExecute();
    void PlayTimerTimer();
    void GPSlider1MouseDown();
    void Slider1MouseUp();
    // The player's OnEof: resets the time label and slider.
    void onPlaybackEnd(QObject *sender, bool &handled);
    // The first selected row's file and audio track; false when none.
    bool transportSelectedRow(QString &filename, int &audioindex) const;
    // Selects the row `step` rows after (before) the first selected one.
    void transportSelectNeighbour(int step);

    // ---- update (main_update.cpp) ------------------------------------------
    TVersionCheck *upd = nullptr;
    void setupUpdateCheck();   // start-up: the update checker `upd`
    void StartupUpdateCheck(); // the check at first show (quiet when current)
    void UpdatesActionExecute();
    void FreeUpdateCheck();    // close: frees the checker, waiting for a check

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
