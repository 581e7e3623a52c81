#pragma once

// The batch's progress on the program's task-bar entry, for docks and
// panels that follow the launcher-entry signal on the session bus
// (com.canonical.Unity.LauncherEntry, member Update): a bar and the number
// of videos still to go. Silent when there is no session bus.

#include <QObject>
#include <QString>

class LauncherProgress : public QObject
{
    Q_OBJECT
public:
    // The entry of the program's desktop file.
    static QString applicationUri();
    // The object path the signal comes from.
    static QString objectPath();

    explicit LauncherProgress(QObject *parent = nullptr);

    // Shows `percent` (0..100) and `remaining` videos.
    void show(int percent, int remaining);
    // Takes the bar and the number away.
    void hide();

private:
    void send(double progress, bool progressVisible, qint64 count, bool countVisible);

    int m_lastPercent = -1;
    int m_lastRemaining = -1;
    bool m_shown = false;
};
