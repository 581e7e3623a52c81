#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The modal "Adding Video Files..." dialog shown while files are taken in:
// the current file name, a running marquee bar and Cancel.
class WaitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitDialog(QWidget *parent = nullptr);

    // Shows `name` in the label, shortened in the middle when too long.
    void setFileName(const QString &name);
    QString fileName() const { return m_fileName; }

    QLabel *filenameLabel() const { return m_filenameLabel; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    // Cancel was pressed (or the dialog was dismissed with Escape).
    void cancelRequested();

public slots:
    void cancelClicked();
    // Closes the dialog because the work has ended (not a cancel).
    void finish();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;

private:
    void updateLabel();

    QLabel *m_filenameLabel;
    QProgressBar *m_progressBar;
    QFrame *m_panel;
    QPushButton *m_cancelButton;
    QString m_fileName;
};
