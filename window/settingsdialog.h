#pragma once

// The settings window: the behaviour switches, written straight into
// the settings record on every click, and an about page. Created once,
// hidden, with the main window, and shown without being modal.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;

struct Settings;

class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // `vnumber` is the program's file version; `openFolderButton` and
    // `outputFolderBox` are the main window's controls that the
    // "same folder" switch locks. The boxes edit `settings` (the session's,
    // which outlives the dialog) as they are ticked.
    SettingsDialog(const QString &vnumber, Settings &settings, QWidget *openFolderButton, QWidget *outputFolderBox,
                   QWidget *parent = nullptr);
    // Hiding a dialog being destroyed moves the focus, and a line edit losing
    // it reports its editing as finished: that must not reach a half-destroyed
    // dialog.
    ~SettingsDialog() override;

    QTreeWidget *pageTree = nullptr;
    QStackedWidget *pages = nullptr;
    QCheckBox *sameFolderBox = nullptr;
    QCheckBox *openFolderBox = nullptr;
    QCheckBox *recurseBox = nullptr;
    QCheckBox *askOverwriteBox = nullptr;
    QCheckBox *checkUpdatesBox = nullptr;
    QCheckBox *allFormatsBox = nullptr;
    QCheckBox *restoreListBox = nullptr;
    QSpinBox *jobsBox = nullptr;             // 0 shows as "Auto"
    QLineEdit *trackLanguagesEdit = nullptr; // preferred audio languages
    QLabel *trackLanguagesError = nullptr;   // why the languages were not taken; hidden when they were
    QCheckBox *allTracksBox = nullptr;
    QComboBox *appearanceBox = nullptr; // "System", "Light", "Dark"
    QComboBox *languageBox = nullptr;   // "System default", then each shipped language
    // Page "output".
    QCheckBox *keepTreeBox = nullptr;
    QCheckBox *splitChaptersBox = nullptr;
    QCheckBox *lyricsBox = nullptr;
    QCheckBox *portableNamesBox = nullptr;
    QLineEdit *namePatternEdit = nullptr;
    QLabel *namePatternError = nullptr;  // why the pattern typed is refused; hidden when it is fine
    QLabel *namePatternFields = nullptr; // the fields a pattern may use; hidden while the refusal lists them
    QLabel *versionLabel = nullptr;      // version line
    QLabel *webLink = nullptr;           // web link
    QLabel *mailLink = nullptr;          // mail link
    QPushButton *closeButton = nullptr;

    // The architecture the program was built for, as shown on the about page.
    static QString architectureText();

    void setSameFolder(bool checked);
    void setOpenFolder(bool checked);
    void setRecurse(bool checked);
    void setAskOverwrite(bool checked);
    void setCheckUpdates(bool checked);
    void setAllFormats(bool checked);
    void setJobs(int jobs);
    // Takes the edit's languages into the settings when each is one, and
    // shows their stored form; else says which is unknown and keeps the
    // settings as they were.
    void takeTrackLanguages();
    void setAllTracks(bool checked);
    // Stores "system", "light" or "dark" and says so.
    void setAppearance(const QString &appearance);
    void setKeepTree(bool checked);
    void setSplitChapters(bool checked);
    // Takes the pattern into the settings when it is usable; otherwise the
    // settings keep the last usable one and the page says what is wrong.
    void setNamePattern(const QString &pattern);
    void showSelectedPage();
    void openWebSite();
    void writeMail();
    void closeClicked();

signals:
    // The "Appearance" choice changed (the settings record holds it).
    void appearanceChanged();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPages(const QString &vnumber);
    QWidget *createTracksPage();
    QWidget *createInterfacePage();
    void applyColors();
    QWidget *createOutputPage();

    Settings &m_settings;
    QPointer<QWidget> m_openFolderButton;
    QPointer<QWidget> m_outputFolderBox;
    QLabel *m_recurseLabel = nullptr;
    QLabel *m_productLabel = nullptr;
};
