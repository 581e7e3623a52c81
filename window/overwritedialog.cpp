/*
 * Settles an output file that already exists, for the batch side through the OverwritePrompt
 * interface. The warning question is built once in the constructor and reused by every ask(),
 * which shows it modally and turns the clicked button into an Overwrite::Answer. The "apply to
 * all" box sits inside that same question, so its state lasts from one ask() to the next and
 * applyToAll() and setApplyToAll() read and set it there. askNewName() opens a save dialog and
 * returns an absolute path ending in the required extension, or an empty string when the user
 * backs out.
 */
#include "window/overwritedialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

OverwriteDialog::OverwriteDialog(QWidget *window)
    : m_window(window)
{
    // Parented to the window, so the window deletes it; keeping one instance keeps the checkbox
    // state between questions.
    m_question = new QMessageBox(window);
    m_question->setObjectName(QStringLiteral("overwriteQuestion"));
    m_question->setIcon(QMessageBox::Warning);
    m_question->setWindowTitle(QCoreApplication::translate("OverwriteDialog", "Output file already exists"));
    m_question->setText(
        QCoreApplication::translate("OverwriteDialog", "Output file already exists. Would you like to overwrite it?"));
    QPushButton *yes =
        m_question->addButton(QCoreApplication::translate("OverwriteDialog", "Yes"), QMessageBox::YesRole);
    QPushButton *no = m_question->addButton(QCoreApplication::translate("OverwriteDialog", "No"), QMessageBox::NoRole);
    QPushButton *rename = m_question->addButton(QCoreApplication::translate("OverwriteDialog", "Enter new name"),
                                                QMessageBox::ActionRole);
    // ask() recognises the buttons by these object names, so they must stay equal to the strings
    // compared there.
    yes->setObjectName(QStringLiteral("yesButton"));
    no->setObjectName(QStringLiteral("noButton"));
    rename->setObjectName(QStringLiteral("newNameButton"));
    m_question->setDefaultButton(yes);
    // Closing the question without an answer must never replace the file.
    m_question->setEscapeButton(no);
    // Parented to the question and placed in it by setCheckBox, so it shows under the buttons and
    // is deleted with the question.
    m_applyToAll =
        new QCheckBox(QCoreApplication::translate("OverwriteDialog", "Apply action to the all files"), m_question);
    m_question->setCheckBox(m_applyToAll);
}

Overwrite::Answer OverwriteDialog::ask(const QString &target)
{
    m_question->setInformativeText(
        QCoreApplication::translate("OverwriteDialog", "%1\n\nYou can change the default action in program settings.")
            .arg(QDir::toNativeSeparators(target)));
    // Blocks until the question closes.
    m_question->exec();
    const QAbstractButton *clicked = m_question->clickedButton();
    // With no button recorded the answer is Dismissed.
    if (!clicked)
        return Overwrite::Answer::Dismissed;
    const QString name = clicked->objectName();
    if (name == QLatin1String("yesButton"))
        return Overwrite::Answer::Yes;
    if (name == QLatin1String("noButton"))
        return Overwrite::Answer::No;
    if (name == QLatin1String("newNameButton"))
        return Overwrite::Answer::NewName;
    return Overwrite::Answer::Dismissed;
}

bool OverwriteDialog::applyToAll() const
{
    return m_applyToAll->isChecked();
}

void OverwriteDialog::setApplyToAll(bool on)
{
    m_applyToAll->setChecked(on);
}

QString OverwriteDialog::askNewName(const QString &folder, const QString &extension, const QString &filter)
{
    QFileDialog dialog(m_window, QCoreApplication::translate("OverwriteDialog", "Enter new name"), folder);
    dialog.setObjectName(QStringLiteral("newNameDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(filter));
    // The extension comes with its leading dot, so ".mp3" gives the suffix "mp3".
    dialog.setDefaultSuffix(extension.mid(1));
    // A cancelled dialog or an empty selection returns an empty string, meaning no new name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    // The dialog adds the suffix only to names without any dot ("Live 12.05"
    // keeps ".05"), and ffmpeg picks the output type by the extension.
    if (!chosen.endsWith(extension, Qt::CaseInsensitive)) {
        chosen += extension;
        // The appended name is not the one the dialog checked, so an existing file gets its own
        // replace question: "Live 12.05" becomes "Live 12.05.mp3", and any answer but Yes returns
        // an empty string.
        if (QFileInfo::exists(chosen)
            && QMessageBox::question(
                   m_window, dialog.windowTitle(),
                   QCoreApplication::translate("OverwriteDialog", "%1 already exists.\nDo you want to replace it?")
                       .arg(QFileInfo(chosen).fileName()))
                   != QMessageBox::Yes)
            return {};
    }
    return chosen;
}

QString OverwriteDialog::qtFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString text = filter.left(bar).trimmed();
    const QString patterns = filter.mid(bar + 1).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (text.contains(QLatin1Char('(')))
        return text;
    return QStringLiteral("%1 (%2)").arg(text, patterns);
}
