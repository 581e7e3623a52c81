#pragma once

// The window's way of settling an existing output: the "Output file already
// exists" question with its "Apply action to the all files" box, and the save
// dialog for a new name.

#include "batch/overwriteprompt.h"

class QCheckBox;
class QMessageBox;
class QWidget;

class OverwriteDialog : public OverwritePrompt
{
public:
    // The question is made once and kept, owned by `window`.
    explicit OverwriteDialog(QWidget *window);

    Overwrite::Answer ask(const QString &target) override;
    bool applyToAll() const override;
    void setApplyToAll(bool on) override;
    QString askNewName(const QString &folder, const QString &extension, const QString &filter) override;

    QMessageBox *question() const { return m_question; }
    QCheckBox *applyToAllBox() const { return m_applyToAll; }

    // "MP3 files (*.mp3)|*.mp3" -> "MP3 files (*.mp3)", the form Qt's dialogs take.
    static QString qtFilter(const QString &filter);

private:
    QWidget *m_window;
    QMessageBox *m_question;
    QCheckBox *m_applyToAll;
};
