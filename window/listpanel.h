#pragma once

// The main window's list panel: holds the conversion list's view, an empty
// white stand-in until there is one, and the hidden picture that stands for
// a missing thumbnail.

#include <QWidget>

class QLabel;
class QVBoxLayout;

class ListPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ListPanel(QWidget *parent = nullptr);

    QLabel *noVideoImage() const { return m_noVideoImage; }
    QWidget *view() const { return m_view; }
    // Puts `view` in, filling the panel; the stand-in (or an earlier view) goes.
    void setView(QWidget *view);

private:
    QVBoxLayout *m_layout;
    QLabel *m_noVideoImage;
    QWidget *m_view = nullptr;
};
