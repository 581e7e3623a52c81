#pragma once

// The settings window: the five behaviour switches, written straight into
// the settings record on every click, and an about page. Created once,
// hidden, with the main window, and shown without being modal.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

class Tsettingsform : public QDialog
{
    Q_OBJECT
public:
    // `vnumber` is the program's file version; `openFolderButton` and
    // `outputFolderBox` are the main window's controls that the
    // "same folder" switch locks.
    Tsettingsform(const QString &vnumber, QWidget *openFolderButton, QWidget *outputFolderBox,
                  QWidget *parent = nullptr);

    QTreeWidget *NavTreeView1 = nullptr;
    QStackedWidget *Notebook1 = nullptr;
    QCheckBox *samefolder = nullptr;
    QCheckBox *openfolder = nullptr;
    QCheckBox *recurse = nullptr;
    QCheckBox *askoverwrite = nullptr;
    QCheckBox *CheckUpdates = nullptr;
    QLabel *Label11 = nullptr; // version line
    QLabel *Label15 = nullptr; // web link
    QLabel *Label17 = nullptr; // mail link
    QPushButton *GPButton1 = nullptr;

    // The architecture the program was built for, as shown on the about page.
    static QString architectureText();

    void samefolderClick(bool checked);
    void openfolderClick(bool checked);
    void recurseClick(bool checked);
    void askoverwriteClick(bool checked);
    void CheckUpdatesClick(bool checked);
    void NavTreeView1Change();
    void Label15Click();
    void Label17Click();
    void iceBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const QString &vnumber);

    QPointer<QWidget> m_openFolderButton;
    QPointer<QWidget> m_outputFolderBox;
    QLabel *m_recurseLabel = nullptr;
};
