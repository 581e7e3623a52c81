#pragma once

// Where the update check looks: the maker's site, the version-description
// file on it, the installer address and the site name shown in the offer.
// Built-in defaults, overridable per user in the configuration file
// (group "Update" of the program's settings) and per process through the
// environment, so that a deployment or a test can point the check elsewhere.

#include <QString>

class UpdateCheck;

struct UpdateSite
{
    QString siteAddress;     // scheme and host of the maker's site
    QString versionFilePath; // path of the version-description file on it
    QString downloadUrl;     // the installer's (download page's) address
    QString siteName;        // shown in the download offer

    // The version-description file's full address.
    QString versionFileUrl() const;

    // Defaults, then QSettings("Velmora", "brantik") group "Update" values
    // "site", "versionfile", "download", "sitename", then the environment
    // variables QS_UPDATE_SITE, QS_UPDATE_VERSIONFILE, QS_UPDATE_DOWNLOAD,
    // QS_UPDATE_SITENAME. Download address and site name follow the site
    // address unless set themselves.
    static UpdateSite load();

    // Points `check` at this site: version file, download address, site name.
    void applyTo(UpdateCheck &check) const;

    static const char *const DefaultSiteAddress;
    static const char *const DefaultVersionFilePath;
    static const char *const DefaultDownloadPath;
};
