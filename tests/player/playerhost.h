#pragma once

// The side pane as the player tests see it: a 319×200 window that the player
// fills, made in a scratch folder without "background.png" so the idle
// control is plain.

#include "testsupport.h"
#include "player/playercontrol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace PlayerHost {

// The window is `host`'s to delete; the player is its child.
inline PlayerControl *create(QWidget *&host)
{
    QDir::setCurrent(QsTest::scratchDir());
    host = new QWidget;
    host->resize(319, 200);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *player = new PlayerControl(host);
    player->setFixedSize(319, 200);
    layout->addWidget(player);
    return player;
}

// Runs events until `count` (a signal counter) is above zero or the time is up.
inline bool waitForCount(const int &count, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (count == 0 && t.elapsed() < timeoutMs)
        QTest::qWait(20);
    return count > 0;
}

} // namespace PlayerHost
