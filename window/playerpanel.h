#pragma once

// The side panel of the main window: the preview player on top, the time
// label, the seek slider and the transport buttons, with the 50 ms timer that
// keeps label and slider in step. Its commands act on the first selected row
// of the conversion list.

#include <QFrame>

class ConversionList;
class PlayerControl;
class QAction;
class QLabel;
class QSlider;
class QTimer;
class QToolBar;

class PlayerPanel : public QFrame
{
    Q_OBJECT
public:
    // The five transport commands, made by the window (they are its actions).
    struct Actions
    {
        QAction *previous = nullptr;
        QAction *play = nullptr;
        QAction *pause = nullptr;
        QAction *stop = nullptr;
        QAction *next = nullptr;
    };

    static constexpr int PanelWidth = 319;
    static constexpr int PictureHeight = 200;
    // The slider works in hundredths of a percent.
    static constexpr int SliderScale = 100;

    // With `withPlayer` false (no screen to show pictures on) the panel keeps
    // its placeholder and the transport commands do nothing.
    PlayerPanel(ConversionList *list, const Actions &actions, bool withPlayer, QWidget *parent = nullptr);
    ~PlayerPanel() override;

    PlayerControl *player() const { return m_player; }
    QLabel *placeholder() const { return m_placeholder; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QSlider *positionSlider() const { return m_slider; }
    QToolBar *transportToolBar() const { return m_toolBar; }
    QTimer *playTimer() const { return m_timer; }

    // Slider position as 0..100.00.
    double sliderPosition() const;
    void setSliderPosition(double position);

    void play();
    void pause();
    // Stops playback and resets label and slider (also before a batch).
    void stopPlayback();
    void selectPrevious();
    void selectNext();
    void refreshPlayPosition();
    void sliderPressed();
    void sliderReleased();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool selectedRow(QString &fileName, int &audioIndex) const;
    void selectNeighbour(int step);
    void playbackEnded();
    void resetPosition();

    ConversionList *m_list;
    PlayerControl *m_player = nullptr;
    QLabel *m_placeholder = nullptr;
    QLabel *m_timeLabel = nullptr;
    QSlider *m_slider = nullptr;
    QToolBar *m_toolBar = nullptr;
    QTimer *m_timer = nullptr;
};
