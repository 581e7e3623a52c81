/*
 * Publishes the batch's progress as a broadcast Update signal on the session bus. show() sends
 * only when the clamped percent or the remaining count changes, and hide() sends one hidden
 * update.
 */
#include "desktop/launcherprogress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

QString LauncherProgress::applicationUri()
{
    return QStringLiteral("application://example.velmora.FreeQuillstone.desktop");
}

QString LauncherProgress::objectPath()
{
    return QStringLiteral("/com/canonical/unity/launcherentry/free_quillstone");
}

LauncherProgress::LauncherProgress(QObject *parent)
    : QObject(parent)
{
}

void LauncherProgress::show(int percent, int remaining)
{
    // For example, 130 becomes 100 and is sent as 1.0.
    percent = qBound(0, percent, 100);
    // With 40% and 3 remaining already shown, a repeat of the same values sends nothing.
    if (m_shown && percent == m_lastPercent && remaining == m_lastRemaining)
        return;
    m_shown = true;
    m_lastPercent = percent;
    m_lastRemaining = remaining;
    // The count appears only while some videos remain.
    send(percent / 100.0, true, remaining, remaining > 0);
}

void LauncherProgress::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Resetting to -1 makes the next show() send even the same values as before.
    m_lastPercent = m_lastRemaining = -1;
    send(0.0, false, 0, false);
}

void LauncherProgress::send(double progress, bool progressVisible, qint64 count, bool countVisible)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(objectPath(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QVariantMap properties{{QStringLiteral("progress"), progress},
                                 {QStringLiteral("progress-visible"), progressVisible},
                                 {QStringLiteral("count"), count},
                                 {QStringLiteral("count-visible"), countVisible}};
    signal << applicationUri() << properties;
    // A signal needs no reply, so nothing waits here.
    bus.send(signal);
}
