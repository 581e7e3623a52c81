/*
 * Works out where the update check looks and hands the result to an UpdateCheck. Each value is
 * taken from the environment first, then from the stored user settings, then from a built-in
 * default.
 */
#include "updatesite.h"

#include "updatecheck.h"

#include <QSettings>
#include <QUrl>

const char *const UpdateSite::DefaultSiteAddress = "https://www.velmora.example";
const char *const UpdateSite::DefaultVersionFilePath = "/brantik/brantik.xml";
const char *const UpdateSite::DefaultDownloadPath = "/brantik/download.html";

namespace {

// A value that is only whitespace counts as unset, so a blank environment variable falls through
// to the stored value, and a blank stored value falls through to the fallback.
QString pick(QSettings &settings, const char *key, const char *env, const QString &fallback)
{
    const QString fromEnv = qEnvironmentVariable(env).trimmed();
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString stored = settings.value(QLatin1String(key)).toString().trimmed();
    return stored.isEmpty() ? fallback : stored;
}

// Every trailing slash is removed, so an address ending in "//" joined with a path starting with
// "/" still yields a single slash.
QString withoutTrailingSlash(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

QString UpdateSite::versionFileUrl() const
{
    QString path = versionFilePath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return siteAddress + path;
}

UpdateSite UpdateSite::load()
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    settings.beginGroup(QStringLiteral("Update"));

    UpdateSite site;
    // The site address is settled first because the fallbacks for the download address and the
    // site name are built from it; the site name falls back to its host.
    site.siteAddress =
        withoutTrailingSlash(pick(settings, "site", "QS_UPDATE_SITE", QString::fromLatin1(DefaultSiteAddress)));
    site.versionFilePath =
        pick(settings, "versionfile", "QS_UPDATE_VERSIONFILE", QString::fromLatin1(DefaultVersionFilePath));
    site.downloadUrl =
        pick(settings, "download", "QS_UPDATE_DOWNLOAD", site.siteAddress + QString::fromLatin1(DefaultDownloadPath));
    site.siteName = pick(settings, "sitename", "QS_UPDATE_SITENAME", QUrl(site.siteAddress).host());
    return site;
}

void UpdateSite::applyTo(UpdateCheck &check) const
{
    check.setVersionFileUrl(versionFileUrl());
    check.setDownloadUrl(downloadUrl);
    check.setSiteName(siteName);
}
