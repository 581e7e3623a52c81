// The batch driver: converts the list row after row with one job at a time,
// settles outputs that already exist, drives the overall progress bar and
// ends the batch; also Stop, the output-folder box and the preset commands.

#include "app/mainform.h"

#include "app/batchlogic.h"
#include "engine/pipeconvert.h"
#include "list/conversionlist.h"
#include "list/intake.h"
#include "presets/formatsettings.h"
#include "presets/presetformunit.h"
#include "presets/presetsunit.h"
#include "settings/config.h"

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

void Tmainform::setupBatch()
{
    Converter = new TPipeConvert(this);

    TaskDialog1 = new QMessageBox(this);
    TaskDialog1->setObjectName(QStringLiteral("TaskDialog1"));
    TaskDialog1->setIcon(QMessageBox::Warning);
    TaskDialog1->setWindowTitle(QStringLiteral("Output file already exists"));
    TaskDialog1->setText(QStringLiteral("Output file already exists. Would you like to overwrite it?"));
    QPushButton *yes = TaskDialog1->addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton *no = TaskDialog1->addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton *rename = TaskDialog1->addButton(QStringLiteral("Enter new name"), QMessageBox::ActionRole);
    yes->setObjectName(QStringLiteral("yesButton"));
    no->setObjectName(QStringLiteral("noButton"));
    rename->setObjectName(QStringLiteral("newNameButton"));
    TaskDialog1->setDefaultButton(yes);
    // Closing the question without an answer must never replace the file.
    TaskDialog1->setEscapeButton(no);
    TaskDialog1Check = new QCheckBox(QStringLiteral("Apply action to the all files"), TaskDialog1);
    TaskDialog1->setCheckBox(TaskDialog1Check);

    PresetForm = new TPresetForm(Settings.preset, this);
    PresetForm->setObjectName(QStringLiteral("PresetForm"));
    connect(PresetForm, &TPresetForm::OnPresetChanged, this, [this] { updateFormatBox(); });
    PresetEditorForm = new TPresetEditorForm(Settings.preset, this);
    PresetEditorForm->setObjectName(QStringLiteral("PresetEditorForm"));
}

// ---------------------------------------------------------------------------
// Start and end of a batch

void Tmainform::ConvertActionExecute()
{
    const int rows = VST ? VST->fileModel()->count() : 0;

    if (!Settings.samefolder && !QFileInfo(Settings.output).isDir()) {
        const QString text = QStringLiteral("Output folder does not exists! Please select another folder.");
        if (automate) {
            // Unattended: report and end, nothing was converted.
            std::fprintf(stderr, "%s\n", qPrintable(text));
            close();
            EndApplication(2);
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
    if (Busy) {
        QMessageBox::warning(this, QStringLiteral("Operation in progress"),
                             QStringLiteral("Conversion already started"));
        return;
    }
    StopRequested = false;
    m_batchDone = 0;
    m_itemWeight = 1.0 / rows;
    m_batchFailed = 0;
    m_batchLastFolder.clear();

    PStopActionExecute();
    Busy = true;
    Converter->OnStatus = [this](TPipeConvert *, TPortalStatus status, int amin, int amax, int acur) {
        DoOnConvertStatus(status, amin, amax, acur);
    };
    Converter->OnFinished = [this](TPipeConvert *, TConvertResult result) { DoOnConvertFinished(result); };
    Converter->OnError = nullptr;

    enablecontrols(false);

    m_batchRow = -1;
    nextBatchRow();
}

// Moves on to the next row. Rows that end without a job (skipped, or failed
// before the encoder could start) are handled in this loop rather than by
// recursion, so a long run of them never deepens the stack.
void Tmainform::nextBatchRow()
{
    TConversionList *list = VST;
    for (;;) {
        if (StopRequested) {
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
        ConvertItem(m_batchRow);
        --m_batchDepth;
        if (!m_batchRowEnded)
            return; // a job runs; its end comes back through DoOnConvertFinished
    }
}

void Tmainform::endBatch(bool interrupted)
{
    Busy = false;
    ProgressBar->setValue(0);
    TaskDialog1Check->setChecked(false);
    m_batchRow = -1;

    if (!interrupted && Settings.openfolder) {
        const QString folder = Settings.samefolder ? m_batchLastFolder : Settings.output;
        if (!folder.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }

    if (automate) {
        // Nobody watches an automatic run: no closing box; the exit code
        // tells whether every row was converted or skipped.
        enablecontrols(true);
        const int code = (interrupted || m_batchFailed > 0) ? 2 : 0;
        close();
        EndApplication(code);
        return;
    }

    if (interrupted)
        QMessageBox::warning(nullptr, QStringLiteral("Canceled"),
                             QStringLiteral("Conversion process interrupted by user"));
    else
        QMessageBox::information(nullptr, QStringLiteral("Finished"),
                                 QStringLiteral("Conversion process completed"));
    enablecontrols(true);
}

// ---------------------------------------------------------------------------
// One row

void Tmainform::ConvertItem(int row)
{
    TFileListModel *model = VST->fileModel();
    const QString input = model->fileName(row);
    const int audioindex = model->audioIndex(row);
    const TFormat format = GetFormat(Settings.preset.formatID);

    QString target = absolute(Batch::outputPathFor(input, Settings.output, Settings.samefolder,
                                                   format.extension));
    const QFileInfo existing(target);
    Batch::OverwriteStep step = Batch::overwriteStep(existing.exists() || existing.isSymLink(),
                                                     Settings.askoverwrite,
                                                     TaskDialog1Check->isChecked(), dialogoption);
    if (step == Batch::OverwriteStep::AskQuestion) {
        const int answer = askOverwrite(target);
        dialogoption = Batch::dialogOptionForAnswer(answer, dialogoption);
        step = Batch::stepForAnswer(answer);
    }
    if (step == Batch::OverwriteStep::AskNewName) {
        target = askNewOutputName(Batch::outputFolderFor(input, Settings.output, Settings.samefolder));
        step = target.isEmpty() ? Batch::OverwriteStep::Skip : Batch::OverwriteStep::Proceed;
    }
    if (step == Batch::OverwriteStep::Skip) {
        DoOnConvertFinished(cSkipped);
        return;
    }

    // Never let the output land on the file being read.
    if (Batch::sameExistingFile(input, target)) {
        DoOnConvertFinished(cError);
        return;
    }

    // The encoder writes a temporary file beside the target; the target (and
    // any file it replaces) is touched only when the job has succeeded.
    const QString part = Batch::createPartFile(target);
    if (part.isEmpty()) {
        DoOnConvertFinished(cError);
        return;
    }
    m_batchTarget = target;
    m_batchPart.hold(part);

    model->setStatus(row, QStringLiteral("Processing..."));

    const QStringList profile = ConvertProfile(audioindex, BuildAudioArgList(Settings.preset));
    Converter->DoConvert(input, part, EncoderPath(), profile);
}

void Tmainform::DoOnConvertStatus(int, int, int, int ACur)
{
    ProgressBar->setValue(Batch::progressPosition(ACur, m_itemWeight, m_batchDone));
}

void Tmainform::DoOnConvertFinished(int result)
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

void Tmainform::finishBatchRow(int result)
{
    TConversionList *list = VST;
    TFileListModel *model = list->fileModel();
    const int row = m_batchRow;

    QString status;
    if (!m_batchPart.isEmpty()) {
        // A job ran for this row.
        if (StopRequested) {
            Batch::discardPartFile(m_batchPart.path());
            status = QStringLiteral("Stopped");
        } else if (result == cOk && QFileInfo(m_batchPart.path()).size() > 0
                   && Batch::commitPartFile(m_batchPart.path(), m_batchTarget)) {
            status = QStringLiteral("Done!");
            m_batchLastFolder = QFileInfo(m_batchTarget).absolutePath();
        } else {
            Batch::discardPartFile(m_batchPart.path());
            status = QStringLiteral("Failed");
        }
    } else {
        status = result == cSkipped ? QStringLiteral("Skipped")
                 : result == cOk    ? QStringLiteral("Done!")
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

int Tmainform::askOverwrite(const QString &target)
{
    TaskDialog1->setInformativeText(
        QStringLiteral("%1\n\nYou can change the default action in program settings.")
            .arg(QDir::toNativeSeparators(target)));
    TaskDialog1->exec();
    const QAbstractButton *clicked = TaskDialog1->clickedButton();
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

QString Tmainform::askNewOutputName(const QString &folder)
{
    const TFormat format = GetFormat(Settings.preset.formatID);
    QFileDialog dialog(this, QStringLiteral("Enter new name"), folder);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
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

void Tmainform::StopConvertActionExecute()
{
    Converter->Cancel();
    StopRequested = true;
    if (Intake)
        Intake->cancel();
}

void Tmainform::selectpathClick()
{
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"),
                                                          Settings.output, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    Settings.output = dir;
    pathedit->setText(dir);
}

void Tmainform::OpenFolderActionExecute()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(pathedit->text()));
}

void Tmainform::PresetEditorActionExecute()
{
    if (PresetEditorForm->Execute())
        updateFormatBox();
}

void Tmainform::formatboxMouseDown()
{
    // Opens just above the panel, as wide as it; a press while it is open
    // leaves it as it is.
    if (PresetForm->DroppedDown())
        return;
    PresetForm->DropDownAbove(formatbox);
}
