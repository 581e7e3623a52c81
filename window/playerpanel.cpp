/*
 * Builds the fixed-width side panel that previews the selected row of the conversion list. It
 * holds a picture area, which is the PlayerControl when withPlayer is set and otherwise a dark
 * placeholder with the program icon, plus a time label, a position slider in percent and a
 * transport toolbar running five actions supplied by the caller. Previous and Next move the list
 * selection; Play takes the file and audio track of the first selected row. While playing, a 50 ms
 * timer polls the player to move the slider and label. Pressing the slider stops that timer and
 * releasing it seeks, so the two never fight over the thumb. Without a player, Play, Pause and
 * Stop return at once.
 */
#include "window/playerpanel.h"

#include "window/maintoolbar.h"
#include "engine/displaytext.h"
#include "listview/conversionlist.h"
#include "player/playercontrol.h"
#include "resources/iconcollection.h"

#include <QAction>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProxyStyle>
#include <QSlider>
#include <QTimer>
#include <QToolBar>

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
        // Every other hint comes from the normal style.
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Joins position and duration as "position / duration", the same shape as the label's starting
// text.
QString timeText(qint64 position, qint64 duration)
{
    return formatDuration(false, position) + QStringLiteral(" / ") + formatDuration(false, duration);
}

} // namespace

PlayerPanel::PlayerPanel(ConversionList *list, const Actions &actions, bool withPlayer, QWidget *parent)
    : QFrame(parent)
    , m_list(list)
{
    setObjectName(QStringLiteral("sidePanel"));
    setFixedWidth(PanelWidth);
    setStyleSheet(QStringLiteral("QFrame#sidePanel { border: none; border-bottom: 1px solid rgb(214,214,214); }"));

    m_placeholder = new QLabel(this);
    m_placeholder->setObjectName(QStringLiteral("playerPlaceholder"));
    // The placeholder fills the picture area at the top; a player created below covers the same
    // rectangle and hides it.
    m_placeholder->setGeometry(0, 0, PanelWidth, PictureHeight);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setAutoFillBackground(true);
    QPalette black = m_placeholder->palette();
    black.setColor(QPalette::Window, QColor(24, 24, 24));
    m_placeholder->setPalette(black);
    m_placeholder->setPixmap(QsIcons::iconPixmap(QsIcons::programIcon(), 64, devicePixelRatioF()));

    m_timeLabel = new QLabel(QStringLiteral("00:00:00 / 00:00:00"), this);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setGeometry(110 - 20, 208, 98 + 40, 15);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("positionSlider"));
    // A slider value v stands for v / SliderScale percent, which gives steps finer than one
    // percent; an arrow key moves one percent, a page step ten.
    m_slider->setRange(0, 100 * SliderScale);
    m_slider->setSingleStep(SliderScale);
    m_slider->setPageStep(10 * SliderScale);
    m_slider->setGeometry(19, 227, 275, 21);
    // setStyle does not take ownership, so the style is parented to the slider and deleted with
    // it.
    auto *style = new ClickToPositionStyle;
    style->setParent(m_slider);
    m_slider->setStyle(style);
    m_slider->setToolTip(QString());
    m_slider->setAccessibleName(tr("Position"));
    m_slider->setAccessibleDescription(tr("Where the preview plays, in percent of the video"));
    m_timeLabel->setAccessibleName(tr("Preview time"));
    m_placeholder->setAccessibleName(tr("Preview"));

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("transportPanel"));
    buttons->setGeometry(20, 255, 285, 58);
    // Stretches on both sides centre the toolbar in the 285-pixel strip.
    auto *layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new QToolBar(QStringLiteral("transportToolBar"), buttons);
    m_toolBar->setObjectName(QStringLiteral("transportToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setStyleSheet(
        QStringLiteral("QToolBar#transportToolBar { background: transparent; border: none; spacing: 0px; }"
                       "QToolBar#transportToolBar QToolButton { min-width: 43px; max-width: 43px; min-height: 38px;"
                       " max-height: 38px; border: 1px solid transparent; border-radius: 3px; }"
                       "QToolBar#transportToolBar QToolButton:hover { background: rgb(204,227,247);"
                       " border-color: rgb(164,205,240); }"));
    for (QAction *a : {actions.previous, actions.play, actions.pause, actions.stop, actions.next})
        m_toolBar->addAction(a);
    MainToolBar::makeKeyboardReachable(m_toolBar);
    layout->addStretch(1);
    layout->addWidget(m_toolBar);
    layout->addStretch(1);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("playTimer"));
    // The timer runs only during playback: play() and sliderReleased() start it, and
    // resetPosition() and sliderPressed() stop it.
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &PlayerPanel::refreshPlayPosition);
    connect(m_slider, &QSlider::sliderPressed, this, &PlayerPanel::sliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &PlayerPanel::sliderReleased);

    connect(actions.previous, &QAction::triggered, this, &PlayerPanel::selectPrevious);
    connect(actions.play, &QAction::triggered, this, &PlayerPanel::play);
    connect(actions.pause, &QAction::triggered, this, &PlayerPanel::pause);
    connect(actions.stop, &QAction::triggered, this, &PlayerPanel::stopPlayback);
    connect(actions.next, &QAction::triggered, this, &PlayerPanel::selectNext);

    // Without a player, m_player stays null and the placeholder stays visible.
    if (withPlayer) {
        m_player = new PlayerControl(this);
        m_player->setObjectName(QStringLiteral("player"));
        m_player->setAccessibleName(tr("Preview"));
        m_player->setAccessibleDescription(tr("Picture of the selected video while it plays"));
        connect(m_player, &PlayerControl::endOfFile, this, &PlayerPanel::playbackEnded);
        // The mouse pointer is hidden over the picture.
        m_player->setCursor(Qt::BlankCursor);
        m_player->setGeometry(0, 0, width(), PictureHeight);
        m_player->show();
        m_placeholder->hide();
    }
}

PlayerPanel::~PlayerPanel() = default;

// Only the width follows the panel; the picture keeps its height.
void PlayerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The picture keeps the panel's width.
    if (m_player)
        m_player->resize(width(), m_player->height());
}

// Returns percent as a double, for example a value of 25 * SliderScale reads as 25.0.
double PlayerPanel::sliderPosition() const
{
    return double(m_slider->value()) / SliderScale;
}

void PlayerPanel::setSliderPosition(double position)
{
    // Clamps before scaling, so 120 becomes 100 and -3 becomes 0, keeping the value inside the
    // slider's range.
    m_slider->setValue(qRound(qBound(0.0, position, 100.0) * SliderScale));
}

// fileName and audioIndex are written only when this returns true; with no list or no selection
// they stay as passed in.
bool PlayerPanel::selectedRow(QString &fileName, int &audioIndex) const
{
    // The first selected row in list order is the one commands act on.
    const int row = m_list ? m_list->firstSelectedRow() : -1;
    if (row < 0)
        return false;
    fileName = m_list->fileModel()->fileName(row);
    audioIndex = m_list->fileModel()->audioIndex(row);
    return true;
}

void PlayerPanel::selectNeighbour(int step)
{
    const int row = m_list ? m_list->firstSelectedRow() : -1;
    if (row < 0)
        return;
    // There is no wrap-around: Previous on the first row gives -1 and Next on the last gives
    // count(), and both do nothing.
    const int target = row + step;
    if (target < 0 || target >= m_list->fileModel()->count())
        return;
    const QModelIndex index = m_list->fileModel()->index(target, 0);
    // Replaces the selection with the whole target row and makes it current, so the next
    // firstSelectedRow() returns it; scrollTo keeps it in view.
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index);
}

void PlayerPanel::play()
{
    QString path;
    int track = -1;
    // This check comes before the paused test, so resuming also needs some row to be selected.
    if (!m_player || !selectedRow(path, track))
        return;
    // Play while paused carries on with the paused file, whichever row is
    // selected now.
    if (m_player->isPaused()) {
        m_player->resume();
        return;
    }
    // The running file stops before the new URL is set, so the selected row always starts from the
    // beginning.
    if (m_player->isPlaying())
        m_player->stop();
    m_player->setUrl(path);
    // A failed start is not reported: the time label and slider stay put.
    m_player->play(track);
    m_timer->start();
}

// Works as a toggle: a paused player resumes, a playing one pauses, an idle one is left alone.
void PlayerPanel::pause()
{
    if (!m_player)
        return;
    if (m_player->isPaused())
        m_player->resume();
    else if (m_player->isPlaying())
        m_player->pause();
}

void PlayerPanel::stopPlayback()
{
    if (!m_player)
        return;
    m_player->stop();
    // The label goes back to zero with the duration, and the slider goes back to 0.
    resetPosition();
}

void PlayerPanel::selectNext()
{
    selectNeighbour(1);
}

void PlayerPanel::selectPrevious()
{
    selectNeighbour(-1);
}

void PlayerPanel::refreshPlayPosition()
{
    if (!m_player)
        return;
    const qint64 p = m_player->position();
    // Until the player reports a positive position, the slider and label keep their current
    // values.
    if (p <= 0)
        return;
    const qint64 duration = m_player->duration();
    // With a 30000 ms position and a 120000 ms duration the thumb goes to 25 percent; an unknown
    // duration (0 or less) leaves the thumb where it is but still updates the label.
    if (duration > 0)
        setSliderPosition(double(p) * 100.0 / double(duration));
    m_timeLabel->setText(timeText(p, duration));
}

void PlayerPanel::playbackEnded()
{
    // The player stops itself afterwards.
    resetPosition();
}

void PlayerPanel::resetPosition()
{
    m_timer->stop();
    // With no player the duration passed is -1.
    m_timeLabel->setText(QStringLiteral("00:00:00 / ") + formatDuration(false, m_player ? m_player->duration() : -1));
    setSliderPosition(0);
}

void PlayerPanel::sliderPressed()
{
    // The timer must not move the thumb under the mouse.
    if (m_player && m_player->isPlaying())
        m_timer->stop();
}

void PlayerPanel::sliderReleased()
{
    // The thumb already stands where the mouse let go.
    if (!m_player || !m_player->isPlaying())
        return;
    // Pause, seek, resume: the jump is made on a paused player. With a 200000 ms duration and the
    // thumb at 37.5 percent the seek goes to 75000 ms.
    m_player->pause();
    // Rounded to nearest, halves to even.
    const qint64 ms = std::llrint(double(m_player->duration()) * sliderPosition() / 100.0);
    m_player->seek(ms);
    m_player->resume();
    // Restarts the timer that sliderPressed() stopped.
    m_timer->start();
}
