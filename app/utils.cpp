/*
 * Finds a companion program through a folder stored in settings under an id, and starts it or,
 * when it is absent, shows a not-installed message and opens a web page. LaunchCompanion uses
 * CompanionProgram, which uses CompanionFolder.
 */
#include "app/utils.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QUrl>

QString ComponentNotInstalledText()
{
    return QStringLiteral("Component not installed.\nPlease download and install it from our site.");
}

QString CompanionFolder(const QString &id)
{
    // Read only: QSettings creates nothing until something is written.
    QSettings store(QStringLiteral("Velmora"), id);
    store.beginGroup(QStringLiteral("Settings"));
    const QVariant value = store.value(QStringLiteral("path"));
    // A missing value, or one stored as another type, gives an empty folder, which callers treat
    // as not installed.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return {};
    return value.toString();
}

QString CompanionProgram(const QString &id, const QString &programFile)
{
    const QString folder = CompanionFolder(id);
    if (folder.isEmpty())
        return {};
    // Plain concatenation, so the stored folder must end with a separator: "/opt/tool/" plus "run"
    // gives "/opt/tool/run".
    const QString program = folder + programFile;
    const QFileInfo info(program);
    // A directory of that name counts as absent.
    if (!info.exists() || info.isDir())
        return {};
    return info.absoluteFilePath();
}

bool LaunchCompanion(QWidget *owner, const QString &id, const QString &programFile,
                     const QString &argument, const QString &webPage)
{
    const QString program = CompanionProgram(id, programFile);
    if (!program.isEmpty()) {
        // One argument, passed as is: no shell sees it.
        QProcess::startDetached(program, {argument});
        return true;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    ComponentNotInstalledText(), QMessageBox::Ok, owner);
    // The box is modal, so the page opens only after it is closed.
    box.exec();
    OpenAddress(webPage);
    return false;
}

void OpenAddress(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));
}
