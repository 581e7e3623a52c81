// The preview player's transport controls: the player in the side panel, the
// five transport commands, the 50 ms refresh of the time label and the seek
// slider, the end of playback and the seek by slider.

#include "app/mainwindow.h"

#include "engine/videofiles.h"
#include "engine/displaytext.h"
#include "list/conversionlist.h"
#include "player/playercontrol.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

// A click anywhere on the slider puts the thumb there and starts a drag, so
// the press and release handlers see every click, not only those on the thumb.
class ClickToPositionStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QString timeText(qint64 position, qint64 duration)
{
    return formatDuration(false, position) + QStringLiteral(" / ") + formatDuration(false, duration);
}

} // namespace

void MainWindow::setupPlayer()
{
    player = new PlayerControl(sidePanel);
    player->setObjectName(QStringLiteral("player"));
    connect(player, &PlayerControl::endOfFile, this, [this] { onPlaybackEnd(); });
    // The mouse pointer is hidden over the picture.
    player->setCursor(Qt::BlankCursor);
    setPlayerWidget(player);

    auto *style = new ClickToPositionStyle;
    style->setParent(positionSlider);
    positionSlider->setStyle(style);
    positionSlider->setToolTip(QString());
}

bool MainWindow::transportSelectedRow(QString &filename, int &audioindex) const
{
    // The first selected row in list order is the one commands act on.
    const int row = conversionList ? conversionList->firstSelectedRow() : -1;
    if (row < 0)
        return false;
    filename = conversionList->fileModel()->fileName(row);
    audioindex = conversionList->fileModel()->audioIndex(row);
    return true;
}

void MainWindow::transportSelectNeighbour(int step)
{
    const int row = conversionList ? conversionList->firstSelectedRow() : -1;
    if (row < 0)
        return;
    const int target = row + step;
    if (target < 0 || target >= conversionList->fileModel()->count())
        return;
    const QModelIndex index = conversionList->fileModel()->index(target, 0);
    conversionList->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    conversionList->scrollTo(index);
}

void MainWindow::play()
{
    QString path;
    int track = -1;
    if (!player || !transportSelectedRow(path, track))
        return;
    // Play while paused carries on with the paused file, whichever row is
    // selected now.
    if (player->isPaused()) {
        player->resume();
        return;
    }
    if (player->isPlaying())
        player->stop();
    player->setUrl(path);
    // A failed start is not reported: the time label and slider stay put.
    player->play(track);
    playTimer->start();
}

void MainWindow::pause()
{
    if (!player)
        return;
    if (player->isPaused())
        player->resume();
    else if (player->isPlaying())
        player->pause();
}

void MainWindow::stopPlayback()
{
    if (!player)
        return;
    player->stop();
    playTimer->stop();
    timeLabel->setText(QStringLiteral("00:00:00 / ") + formatDuration(false, player->duration()));
    setSliderPosition(0);
}

void MainWindow::selectNext()
{
    transportSelectNeighbour(1);
}

void MainWindow::selectPrevious()
{
    transportSelectNeighbour(-1);
}

void MainWindow::refreshPlayPosition()
{
    if (!player)
        return;
    const qint64 p = player->position();
    if (p <= 0)
        return;
    const qint64 duration = player->duration();
    if (duration > 0)
        setSliderPosition(double(p) * 100.0 / double(duration));
    timeLabel->setText(timeText(p, duration));
}

void MainWindow::onPlaybackEnd()
{
    // The player stops itself afterwards.
    playTimer->stop();
    timeLabel->setText(QStringLiteral("00:00:00 / ") + formatDuration(false, player->duration()));
    setSliderPosition(0);
}

void MainWindow::sliderPressed()
{
    // The timer must not move the thumb under the mouse.
    if (player && player->isPlaying())
        playTimer->stop();
}

void MainWindow::sliderReleased()
{
    // The thumb already stands where the mouse let go.
    if (!player || !player->isPlaying())
        return;
    player->pause();
    // Rounded to nearest, halves to even.
    const qint64 ms = std::llrint(double(player->duration()) * sliderPosition() / 100.0);
    player->seek(ms);
    player->resume();
    playTimer->start();
}
