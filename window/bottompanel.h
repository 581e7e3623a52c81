#pragma once

// The bottom panel of the main window: the overall progress bar with the
// batch's status line, the output format box with its preset chooser and the
// encoder options, the output folder box with its folder chooser and the
// Open Folder button, and the maker's links.

#include <QWidget>

class EncoderOptionsDialog;
class PresetChooser;
class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
struct Settings;

class BottomPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PanelHeight = 115;

    // `encoderOptions` and `openFolder` are the window's actions the buttons
    // run; dialogs are owned by `window`.
    BottomPanel(Settings &settings, QAction *encoderOptions, QAction *openFolder, QWidget *window);

    QProgressBar *progressBar = nullptr;
    QLabel *statusLine = nullptr;
    QLabel *outputFormatLabel = nullptr;
    QLabel *formatBox = nullptr;
    QLabel *formatBoxArrow = nullptr;
    QPushButton *encoderOptionsButton = nullptr;
    QLabel *outputFolderLabel = nullptr;
    QLineEdit *outputFolderEdit = nullptr;
    QAction *outputFolderButton = nullptr;
    QPushButton *openFolderButton = nullptr;
    QLabel *followUsLabel = nullptr;
    QToolButton *facebookButton = nullptr;
    QToolButton *twitterButton = nullptr;
    PresetChooser *presetChooser = nullptr;
    EncoderOptionsDialog *encoderOptionsDialog = nullptr;

    // Rewrites the output-format box from the current preset.
    void updateFormatBox();
    // Format box, its arrow and the output folder box follow the window's
    // editing controls.
    void setEditable(bool on);

    void showPresetChooser();
    void showEncoderOptions();
    void chooseOutputFolder();
    void openOutputFolder();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void applyColors();

    Settings &m_settings;
    QWidget *m_window;
};
