#include "updatesite.h"

#include <QSettings>
#include <QUrl>

const char *const TUpdateSite::DefaultSiteAddress = "https://www.velmora.example";
const char *const TUpdateSite::DefaultVersionFilePath = "/brantik/brantik.xml";
const char *const TUpdateSite::DefaultDownloadPath = "/brantik/download.html";

namespace {

QString pick(QSettings &settings, const char *key, const char *env, const QString &fallback)
{
    const QString fromEnv = qEnvironmentVariable(env).trimmed();
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString stored = settings.value(QLatin1String(key)).toString().trimmed();
    return stored.isEmpty() ? fallback : stored;
}

QString withoutTrailingSlash(QString s)
{
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

QString TUpdateSite::VersionFileURL() const
{
    QString path = VersionFilePath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return SiteAddress + path;
}

TUpdateSite TUpdateSite::Load()
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("brantik"));
    settings.beginGroup(QStringLiteral("Update"));

    TUpdateSite site;
    site.SiteAddress = withoutTrailingSlash(
        pick(settings, "site", "QS_UPDATE_SITE", QString::fromLatin1(DefaultSiteAddress)));
    site.VersionFilePath = pick(settings, "versionfile", "QS_UPDATE_VERSIONFILE",
                                QString::fromLatin1(DefaultVersionFilePath));
    site.DownloadURL = pick(settings, "download", "QS_UPDATE_DOWNLOAD",
                            site.SiteAddress + QString::fromLatin1(DefaultDownloadPath));
    site.SiteName = pick(settings, "sitename", "QS_UPDATE_SITENAME",
                         QUrl(site.SiteAddress).host());
    return site;
}
