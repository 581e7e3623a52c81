// The main window's use of the update check: the checker `upd`, the check at
// first show and the "Check Updates" command.

#include "app/mainform.h"

#include "settings/config.h"
#include "update/checkpad2.h"
#include "update/updatesite.h"

void Tmainform::setupUpdateCheck()
{
    // Where to ask comes from the built-in defaults unless the user's
    // configuration or the environment points elsewhere.
    const TUpdateSite site = TUpdateSite::Load();
    upd = new TVersionCheck(this);
    upd->setURLCurrVerFile(site.VersionFileURL());
    upd->setDownloadURL(site.DownloadURL);
    upd->setSiteName(site.SiteName);
    upd->setFailureDlg(false);
    upd->setDownloadDlg(true);
}

void Tmainform::StartupUpdateCheck()
{
    // Only when the user allows it and the program was started without a
    // command line; this check speaks only when a newer version exists, and
    // the "latest version" box stays off for the rest of the run.
    if (!upd || !Settings.checkupdates || !Arguments.isEmpty())
        return;
    upd->setNoUpdatesDlg(false);
    upd->Execute();
}

void Tmainform::UpdatesActionExecute()
{
    if (upd)
        upd->Execute();
}

void Tmainform::FreeUpdateCheck()
{
    // Waits for a running check; its result is dropped with the window.
    delete upd;
    upd = nullptr;
}
