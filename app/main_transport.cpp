// The preview player's transport controls: the player in the side panel, the
// five transport commands, the 50 ms refresh of the time label and the seek
// slider, the end of playback and the seek by slider.

#include "app/mainform.h"

#include "engine/utils.h"
#include "list/conversionlist.h"
#include "player/uexplayer.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

// A click anywhere on the slider puts the thumb there and starts a drag, so
// the press and release handlers see every click, not only those on the thumb.
class TClickToPositionStyle : public QProxyStyle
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
    return FormatDuration(false, position) + QStringLiteral(" / ") + FormatDuration(false, duration);
}

} // namespace

void Tmainform::setupPlayer()
{
    FPlayer = new TEXPlayerControl(PanelSidebar);
    FPlayer->setObjectName(QStringLiteral("FPlayer"));
    FPlayer->OnEof = [this](QObject *sender, bool &handled) { onPlaybackEnd(sender, handled); };
    // The mouse pointer is hidden over the picture.
    FPlayer->setCursor(Qt::BlankCursor);
    setPlayerWidget(FPlayer);

    auto *style = new TClickToPositionStyle;
    style->setParent(GPSlider1);
    GPSlider1->setStyle(style);
    GPSlider1->setToolTip(QString());
}

bool Tmainform::transportSelectedRow(QString &filename, int &audioindex) const
{
    // The first selected row in list order is the one commands act on.
    const int row = VST ? VST->firstSelectedRow() : -1;
    if (row < 0)
        return false;
    filename = VST->fileModel()->fileName(row);
    audioindex = VST->fileModel()->audioIndex(row);
    return true;
}

void Tmainform::transportSelectNeighbour(int step)
{
    const int row = VST ? VST->firstSelectedRow() : -1;
    if (row < 0)
        return;
    const int target = row + step;
    if (target < 0 || target >= VST->fileModel()->count())
        return;
    const QModelIndex index = VST->fileModel()->index(target, 0);
    VST->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    VST->scrollTo(index);
}

void Tmainform::PPlayActionExecute()
{
    QString path;
    int track = -1;
    if (!FPlayer || !transportSelectedRow(path, track))
        return;
    // Play while paused carries on with the paused file, whichever row is
    // selected now.
    if (FPlayer->Pausing()) {
        FPlayer->Resume();
        return;
    }
    if (FPlayer->Playing())
        FPlayer->Stop();
    FPlayer->SetUrl(path);
    // A failed start is not reported: the time label and slider stay put.
    FPlayer->Play(track);
    PlayTimer->start();
}

void Tmainform::PPauseActionExecute()
{
    if (!FPlayer)
        return;
    if (FPlayer->Pausing())
        FPlayer->Resume();
    else if (FPlayer->Playing())
        FPlayer->Pause();
}

void Tmainform::PStopActionExecute()
{
    if (!FPlayer)
        return;
    FPlayer->Stop();
    PlayTimer->stop();
    TimeLabel->setText(QStringLiteral("00:00:00 / ") + FormatDuration(false, FPlayer->Duration()));
    setSliderPosition(0);
}

void Tmainform::PForwardActionExecute()
{
    transportSelectNeighbour(1);
}

void Tmainform::PBackwardActionExecute()
{
    transportSelectNeighbour(-1);
}

void Tmainform::PlayTimerTimer()
{
    if (!FPlayer)
        return;
    const qint64 p = FPlayer->Position();
    if (p <= 0)
        return;
    const qint64 duration = FPlayer->Duration();
    if (duration > 0)
        setSliderPosition(double(p) * 100.0 / double(duration));
    TimeLabel->setText(timeText(p, duration));
}

void Tmainform::onPlaybackEnd(QObject *, bool &)
{
    // `handled` stays false: the player stops itself afterwards.
    PlayTimer->stop();
    TimeLabel->setText(QStringLiteral("00:00:00 / ") + FormatDuration(false, FPlayer->Duration()));
    setSliderPosition(0);
}

void Tmainform::GPSlider1MouseDown()
{
    // The timer must not move the thumb under the mouse.
    if (FPlayer && FPlayer->Playing())
        PlayTimer->stop();
}

void Tmainform::Slider1MouseUp()
{
    // The thumb already stands where the mouse let go.
    if (!FPlayer || !FPlayer->Playing())
        return;
    FPlayer->Pause();
    // Rounded to nearest, halves to even.
    const qint64 ms = std::llrint(double(FPlayer->Duration()) * sliderPosition() / 100.0);
    FPlayer->Seek(ms);
    FPlayer->Resume();
    PlayTimer->start();
}
