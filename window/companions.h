#pragma once

// Helpers of the main window that start other programs: the companion
// programs of the Tools menu and pages in the user's browser.

#include <QList>
#include <QString>

class QWidget;

// One program of the same maker offered in the Tools menu.
struct Companion
{
    QString caption;     // menu caption
    QString id;          // per-user store: QSettings("Velmora", id), "Settings/path"
    QString programFile; // file name inside the stored folder
    QString webPage;     // download page opened when it is not installed
};

// The companion programs of the Tools menu, in menu order.
const QList<Companion> &companionPrograms();

// Text shown when a companion program is not installed.
QString componentNotInstalledText();

// The folder a companion registered for itself in the per-user store
// (QSettings("Velmora", id), group "Settings", value "path"); empty when
// the companion never registered.
QString companionFolder(const QString &id);

// The companion's program file when it is installed: the stored folder
// followed directly by the file name (the stored folder ends with a
// separator, as the program writes its own); empty otherwise.
QString companionProgram(const QString &id, const QString &programFile);

// Starts an installed companion with `argument` as its one argument, or
// tells the user that it is missing and opens its web page. Returns true
// when the companion was started. Starting failures are not reported.
bool launchCompanion(QWidget *owner, const QString &id, const QString &programFile, const QString &argument,
                     const QString &webPage);

// Opens an address with the desktop's handler; the result is not reported.
void openAddress(const QString &address);
