#pragma once

// A desktop notification when a batch ends while the window is not in
// front (org.freedesktop.Notifications on the session bus), with an
// "Open folder" action that shows the output folder. Silent when there is
// no session bus or no notification server.

#include <QObject>
#include <QString>

class EndNotification : public QObject
{
    Q_OBJECT
public:
    explicit EndNotification(QObject *parent = nullptr);

    // Shows `summary` and `body`; the action opens `folder` (no action
    // when it is empty).
    void show(const QString &summary, const QString &body, const QString &folder);

signals:
    // The server has taken the notification under `id` (tests wait for it).
    void shown(uint id);
    // The user asked for the folder (before it is opened).
    void folderRequested(const QString &folder);

private slots:
    void actionInvoked(uint id, const QString &key);

private:
    bool m_listening = false;
    uint m_id = 0;
    QString m_folder;
};
