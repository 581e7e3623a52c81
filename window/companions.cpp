/*
 * Finds and starts the companion programs offered in the Tools menu. companionFolder reads a
 * folder from the per-user QSettings store, and companionProgram appends the file name and checks
 * that a file exists there. launchCompanion either starts that file detached or shows a modal
 * notice and then opens the download page through openAddress. companionPrograms builds its list
 * once, on the first call.
 */
#include "window/companions.h"

#include "resources/maker.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QUrl>

QString componentNotInstalledText()
{
    return QCoreApplication::translate("Companions",
                                       "Component not installed.\nPlease download and install it from our site.");
}

QString companionFolder(const QString &id)
{
    // Read only: QSettings creates nothing until something is written.
    QSettings store(QStringLiteral("Velmora"), id);
    store.beginGroup(QStringLiteral("Settings"));
    const QVariant value = store.value(QStringLiteral("path"));
    // A path stored with any other type, such as a number, counts as unregistered and is not
    // converted, so the companion reads as not installed.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return {};
    return value.toString();
}

QString companionProgram(const QString &id, const QString &programFile)
{
    const QString folder = companionFolder(id);
    if (folder.isEmpty())
        return {};
    // Plain concatenation with no separator added: the folder "/opt/vc/" and the file
    // "free-video-converter" give "/opt/vc/free-video-converter".
    const QString program = folder + programFile;
    const QFileInfo info(program);
    // A directory bearing the program's name does not count as installed.
    if (!info.exists() || info.isDir())
        return {};
    return info.absoluteFilePath();
}

bool launchCompanion(QWidget *owner, const QString &id, const QString &programFile, const QString &argument,
                     const QString &webPage)
{
    const QString program = companionProgram(id, programFile);
    if (!program.isEmpty()) {
        // One argument, passed as is: no shell sees it.
        QProcess::startDetached(program, {argument});
        return true;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), componentNotInstalledText(),
                    QMessageBox::Ok, owner);
    // exec blocks until the user closes the box, so the web page opens only after that.
    box.exec();
    openAddress(webPage);
    return false;
}

void openAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}

const QList<Companion> &companionPrograms()
{
    // A function-local static, so it is built once on the first call; Maker::webSite() is read
    // only then.
    static const QList<Companion> list = [] {
        const QString site = Maker::webSite();
        return QList<Companion>{
            {QStringLiteral("Free Video Converter"), QStringLiteral("vidconverter"),
             QStringLiteral("free-video-converter"), site + QStringLiteral("/vidconverter/")},
            {QStringLiteral("Free Audio Converter"), QStringLiteral("audconverter"),
             QStringLiteral("free-audio-converter"), site + QStringLiteral("/audconverter/")},
            {QStringLiteral("Free Video Joiner"), QStringLiteral("vidjoiner"), QStringLiteral("free-video-joiner"),
             site + QStringLiteral("/vidjoiner/")},
            {QStringLiteral("Free Video Cutter"), QStringLiteral("vidcutter"), QStringLiteral("free-video-cutter"),
             site + QStringLiteral("/vidcutter/")},
            {QStringLiteral("Free Audio Editor"), QStringLiteral("audeditor"), QStringLiteral("free-audio-editor"),
             site + QStringLiteral("/audeditor/")},
            {QStringLiteral("Free Audio Recorder"), QStringLiteral("audrecorder"),
             QStringLiteral("free-audio-recorder"), site + QStringLiteral("/audrecorder/")},
            {QStringLiteral("Free Screen Recorder"), QStringLiteral("screcorder"),
             QStringLiteral("free-screen-recorder"), site + QStringLiteral("/screcorder/")},
            {QStringLiteral("Free Image Resizer"), QStringLiteral("imgresizer"), QStringLiteral("free-image-resizer"),
             site + QStringLiteral("/imgresizer/")},
        };
    }();
    return list;
}
