// The main window's use of the update check: the checker `upd`, the check at
// first show and the "Check Updates" command.

#include "app/mainwindow.h"

#include "settings/settings.h"
#include "update/updatecheck.h"
#include "update/updatesite.h"

void MainWindow::setupUpdateCheck()
{
    // Where to ask comes from the built-in defaults unless the user's
    // configuration or the environment points elsewhere.
    const UpdateSite site = UpdateSite::load();
    updateCheck = new UpdateCheck(this);
    updateCheck->setVersionFileUrl(site.versionFileUrl());
    updateCheck->setDownloadUrl(site.downloadUrl);
    updateCheck->setSiteName(site.siteName);
    updateCheck->setFailureDialog(false);
    updateCheck->setDownloadDialog(true);
}

void MainWindow::startupUpdateCheck()
{
    // Only when the user allows it and the program was started without a
    // command line; this check speaks only when a newer version exists, and
    // the "latest version" box stays off for the rest of the run.
    if (!updateCheck || !appSettings.checkUpdates || !arguments.isEmpty())
        return;
    updateCheck->setNoUpdatesDialog(false);
    updateCheck->execute();
}

void MainWindow::checkForUpdates()
{
    if (updateCheck)
        updateCheck->execute();
}

void MainWindow::freeUpdateCheck()
{
    // Waits for a running check; its result is dropped with the window.
    delete updateCheck;
    updateCheck = nullptr;
}
