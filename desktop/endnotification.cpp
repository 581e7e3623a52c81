/*
 * Sends a desktop notification over the session bus without waiting for the server, and opens a
 * folder when its action is invoked. show() subscribes once to the server's ActionInvoked signal,
 * then sends Notify with m_id as the id to replace, so each call replaces the previous
 * notification. The reply stores the server's id and the folder that actionInvoked() later matches
 * against.
 */
#include "desktop/endnotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>

namespace {

const char *const kService = "org.freedesktop.Notifications";
const char *const kPath = "/org/freedesktop/Notifications";
const char *const kInterface = "org.freedesktop.Notifications";
const char *const kOpenFolder = "open-folder";
// Clicking the notification itself does the same.
const char *const kDefault = "default";

} // namespace

EndNotification::EndNotification(QObject *parent)
    : QObject(parent)
{
}

void EndNotification::show(const QString &summary, const QString &body, const QString &folder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Retried on every show() until it succeeds; the empty service name accepts the signal from
    // any sender.
    if (!m_listening)
        m_listening = bus.connect(QString(), QLatin1String(kPath), QLatin1String(kInterface),
                                  QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    // Keys and labels alternate; with an empty folder no actions are offered.
    const QStringList actions = folder.isEmpty() ? QStringList()
                                                 : QStringList{QLatin1String(kDefault), tr("Open folder"),
                                                               QLatin1String(kOpenFolder), tr("Open folder")};
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("example.velmora.FreeQuillstone")}};
    // Notify takes the app name, the id to replace (0 means a new one), an icon, summary, body,
    // actions, hints and a timeout, where -1 leaves the timeout to the server.
    call << QGuiApplication::applicationDisplayName() << uint(m_id) << QStringLiteral("example.velmora.FreeQuillstone")
         << summary << body << actions << hints << qint32(-1);
    // Never waits: a missing server only makes the call fail later.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The folder is captured per call, and state changes only on success, so a failed call keeps
    // the earlier notification's folder working.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, folder](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        w->deleteLater();
        if (reply.isError())
            return;
        m_id = reply.value();
        m_folder = folder;
        emit shown(m_id);
    });
}

void EndNotification::actionInvoked(uint id, const QString &key)
{
    // The subscription catches ActionInvoked for every notification, so only this one's id and
    // keys are acted on.
    if (id != m_id || (key != QLatin1String(kOpenFolder) && key != QLatin1String(kDefault)) || m_folder.isEmpty())
        return;
    emit folderRequested(m_folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}
