// The batch driver: converts the list row after row with one job at a time,
// settles outputs that already exist, drives the overall progress bar and
// ends the batch; also Stop, the output-folder box and the preset commands.

#include "app/mainwindow.h"

#include "app/batchlogic.h"
#include "engine/conversionjob.h"
#include "list/conversionlist.h"
#include "list/intakerunner.h"
#include "presets/encoderoptionsdialog.h"
#include "presets/presetchooser.h"
#include "presets/presettables.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <cstdio>

namespace {

// "MP3 files (*.mp3)|*.mp3" -> "MP3 files (*.mp3)", the form Qt's dialogs take.
QString qtFilter(const QString &filter)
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

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

void MainWindow::setupBatch()
{
    conversionJob = new ConversionJob(this);

    overwriteQuestion = new QMessageBox(this);
    overwriteQuestion->setObjectName(QStringLiteral("overwriteQuestion"));
    overwriteQuestion->setIcon(QMessageBox::Warning);
    overwriteQuestion->setWindowTitle(QStringLiteral("Output file already exists"));
    overwriteQuestion->setText(QStringLiteral("Output file already exists. Would you like to overwrite it?"));
    QPushButton *yes = overwriteQuestion->addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton *no = overwriteQuestion->addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton *rename = overwriteQuestion->addButton(QStringLiteral("Enter new name"), QMessageBox::ActionRole);
    yes->setObjectName(QStringLiteral("yesButton"));
    no->setObjectName(QStringLiteral("noButton"));
    rename->setObjectName(QStringLiteral("newNameButton"));
    overwriteQuestion->setDefaultButton(yes);
    // Closing the question without an answer must never replace the file.
    overwriteQuestion->setEscapeButton(no);
    overwriteApplyToAll = new QCheckBox(QStringLiteral("Apply action to the all files"), overwriteQuestion);
    overwriteQuestion->setCheckBox(overwriteApplyToAll);

    presetChooser = new PresetChooser(appSettings.preset, this);
    presetChooser->setObjectName(QStringLiteral("presetChooser"));
    connect(presetChooser, &PresetChooser::presetChanged, this, [this] { updateFormatBox(); });
    encoderOptionsDialog = new EncoderOptionsDialog(appSettings.preset, this);
    encoderOptionsDialog->setObjectName(QStringLiteral("encoderOptionsDialog"));
}

// ---------------------------------------------------------------------------
// Start and end of a batch

void MainWindow::convert()
{
    const int rows = conversionList ? conversionList->fileModel()->count() : 0;

    if (!appSettings.sameFolder && !QFileInfo(appSettings.outputFolder).isDir()) {
        const QString text = QStringLiteral("Output folder does not exists! Please select another folder.");
        if (automatic) {
            // Unattended: report and end, nothing was converted.
            std::fprintf(stderr, "%s\n", qPrintable(text));
            close();
            endApplication(2);
            return;
        }
        QMessageBox::critical(nullptr, QStringLiteral("Error!"), text);
        return;
    }
    if (rows == 0) {
        QMessageBox::warning(nullptr, QStringLiteral("Warning!"),
                             QStringLiteral("Conversion list is empty. Please add files before start conversion."));
        return;
    }
    if (busy) {
        QMessageBox::warning(this, QStringLiteral("Operation in progress"),
                             QStringLiteral("Conversion already started"));
        return;
    }
    stopRequested = false;
    m_batchDone = 0;
    m_itemWeight = 1.0 / rows;
    m_batchFailed = 0;
    m_batchLastFolder.clear();

    stopPlayback();
    busy = true;
    conversionJob->onStatus = [this](ConversionJob *, JobStatus status, int amin, int amax, int acur) {
        jobProgress(status, amin, amax, acur);
    };
    conversionJob->onFinished = [this](ConversionJob *, ConversionResult result) { jobFinished(result); };
    conversionJob->onError = nullptr;

    enableControls(false);

    m_batchRow = -1;
    nextBatchRow();
}

// Moves on to the next row. Rows that end without a job (skipped, or failed
// before the encoder could start) are handled in this loop rather than by
// recursion, so a long run of them never deepens the stack.
void MainWindow::nextBatchRow()
{
    ConversionList *list = conversionList;
    for (;;) {
        if (stopRequested) {
            endBatch(true);
            return;
        }
        ++m_batchRow;
        if (!list || m_batchRow >= list->fileModel()->count()) {
            endBatch(false);
            return;
        }
        m_batchRowEnded = false;
        ++m_batchDepth;
        convertRow(m_batchRow);
        --m_batchDepth;
        if (!m_batchRowEnded)
            return; // a job runs; its end comes back through DoOnConvertFinished
    }
}

void MainWindow::endBatch(bool interrupted)
{
    busy = false;
    progressBar->setValue(0);
    overwriteApplyToAll->setChecked(false);
    m_batchRow = -1;

    if (!interrupted && appSettings.openFolder) {
        const QString folder = appSettings.sameFolder ? m_batchLastFolder : appSettings.outputFolder;
        if (!folder.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }

    if (automatic) {
        // Nobody watches an automatic run: no closing box; the exit code
        // tells whether every row was converted or skipped.
        enableControls(true);
        const int code = (interrupted || m_batchFailed > 0) ? 2 : 0;
        close();
        endApplication(code);
        return;
    }

    if (interrupted)
        QMessageBox::warning(nullptr, QStringLiteral("Canceled"),
                             QStringLiteral("Conversion process interrupted by user"));
    else
        QMessageBox::information(nullptr, QStringLiteral("Finished"),
                                 QStringLiteral("Conversion process completed"));
    enableControls(true);
}

// ---------------------------------------------------------------------------
// One row

void MainWindow::convertRow(int row)
{
    ConversionListModel *model = conversionList->fileModel();
    const QString input = model->fileName(row);
    const int audioindex = model->audioIndex(row);
    const AudioFormat format = formatById(appSettings.preset.formatId);

    QString target = absolute(Batch::outputPathFor(input, appSettings.outputFolder, appSettings.sameFolder,
                                                   format.extension));
    const QFileInfo existing(target);
    Batch::OverwriteStep step = Batch::overwriteStep(existing.exists() || existing.isSymLink(),
                                                     appSettings.askOverwrite,
                                                     overwriteApplyToAll->isChecked(), overwriteChoice);
    if (step == Batch::OverwriteStep::AskQuestion) {
        const int answer = askOverwrite(target);
        overwriteChoice = Batch::dialogOptionForAnswer(answer, overwriteChoice);
        step = Batch::stepForAnswer(answer);
    }
    if (step == Batch::OverwriteStep::AskNewName) {
        target = askNewOutputName(Batch::outputFolderFor(input, appSettings.outputFolder, appSettings.sameFolder));
        step = target.isEmpty() ? Batch::OverwriteStep::Skip : Batch::OverwriteStep::Proceed;
    }
    if (step == Batch::OverwriteStep::Skip) {
        jobFinished(ConversionSkipped);
        return;
    }

    // Never let the output land on the file being read.
    if (Batch::sameExistingFile(input, target)) {
        jobFinished(ConversionError);
        return;
    }

    // The encoder writes a temporary file beside the target; the target (and
    // any file it replaces) is touched only when the job has succeeded.
    const QString part = Batch::createPartFile(target);
    if (part.isEmpty()) {
        jobFinished(ConversionError);
        return;
    }
    m_batchTarget = target;
    m_batchPart.hold(part);

    model->setStatus(row, QStringLiteral("Processing..."));

    const QStringList profile = convertProfile(audioindex, buildAudioArgList(appSettings.preset));
    conversionJob->start(input, part, encoderPath(), profile);
}

void MainWindow::jobProgress(int, int, int, int ACur)
{
    progressBar->setValue(Batch::progressPosition(ACur, m_itemWeight, m_batchDone));
}

void MainWindow::jobFinished(int result)
{
    // No current row: no batch runs (a stray notification), nothing to do.
    if (m_batchRow < 0)
        return;
    finishBatchRow(result);
    if (m_batchDepth > 0) {
        m_batchRowEnded = true; // nextBatchRow goes on
        return;
    }
    nextBatchRow();
}

void MainWindow::finishBatchRow(int result)
{
    ConversionList *list = conversionList;
    ConversionListModel *model = list->fileModel();
    const int row = m_batchRow;

    QString status;
    if (!m_batchPart.isEmpty()) {
        // A job ran for this row.
        if (stopRequested) {
            Batch::discardPartFile(m_batchPart.path());
            status = QStringLiteral("Stopped");
        } else if (result == ConversionOk && QFileInfo(m_batchPart.path()).size() > 0
                   && Batch::commitPartFile(m_batchPart.path(), m_batchTarget)) {
            status = QStringLiteral("Done!");
            m_batchLastFolder = QFileInfo(m_batchTarget).absolutePath();
        } else {
            Batch::discardPartFile(m_batchPart.path());
            status = QStringLiteral("Failed");
        }
    } else {
        status = result == ConversionSkipped ? QStringLiteral("Skipped")
                 : result == ConversionOk    ? QStringLiteral("Done!")
                                    : QStringLiteral("Failed");
    }
    if (status == QLatin1String("Failed"))
        ++m_batchFailed;
    m_batchPart.release();
    m_batchTarget.clear();

    m_batchDone += 100.0 * m_itemWeight;
    model->setStatus(row, status);
    list->setCurrentIndex(model->index(row, 0));
}

// ---------------------------------------------------------------------------
// Questions about an existing output

int MainWindow::askOverwrite(const QString &target)
{
    overwriteQuestion->setInformativeText(
        QStringLiteral("%1\n\nYou can change the default action in program settings.")
            .arg(QDir::toNativeSeparators(target)));
    overwriteQuestion->exec();
    const QAbstractButton *clicked = overwriteQuestion->clickedButton();
    if (!clicked)
        return 0;
    const QString name = clicked->objectName();
    if (name == QLatin1String("yesButton"))
        return Batch::oaYes;
    if (name == QLatin1String("noButton"))
        return Batch::oaNo;
    if (name == QLatin1String("newNameButton"))
        return Batch::oaNewName;
    return 0;
}

QString MainWindow::askNewOutputName(const QString &folder)
{
    const AudioFormat format = formatById(appSettings.preset.formatId);
    QFileDialog dialog(this, QStringLiteral("Enter new name"), folder);
    dialog.setObjectName(QStringLiteral("newNameDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(format.filter));
    dialog.setDefaultSuffix(format.extension.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString chosen = absolute(dialog.selectedFiles().constFirst());
    // The dialog adds the suffix only to names without any dot ("Live 12.05"
    // keeps ".05"), and ffmpeg picks the output type by the extension.
    if (!chosen.endsWith(format.extension, Qt::CaseInsensitive)) {
        chosen += format.extension;
        if (QFileInfo::exists(chosen)
            && QMessageBox::question(this, dialog.windowTitle(),
                                     QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                         .arg(QFileInfo(chosen).fileName()))
                   != QMessageBox::Yes)
            return {};
    }
    return chosen;
}

// ---------------------------------------------------------------------------
// Stop, output folder, presets

void MainWindow::stopConversion()
{
    conversionJob->cancel();
    stopRequested = true;
    if (intakeRunner)
        intakeRunner->cancel();
}

void MainWindow::chooseOutputFolder()
{
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"),
                                                          appSettings.outputFolder, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    appSettings.outputFolder = dir;
    outputFolderEdit->setText(dir);
}

void MainWindow::openOutputFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(outputFolderEdit->text()));
}

void MainWindow::showEncoderOptions()
{
    if (encoderOptionsDialog->execute())
        updateFormatBox();
}

void MainWindow::showPresetChooser()
{
    // Opens just above the panel, as wide as it; a press while it is open
    // leaves it as it is.
    if (presetChooser->isDroppedDown())
        return;
    presetChooser->dropDownAbove(formatBox);
}
