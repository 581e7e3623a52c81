#pragma once

// The main window's toolbar: captions under 32x32 pictures, the hot-track
// colour on hover and a line along its top edge only, 52 pixels high.

#include <QList>
#include <QToolBar>

class MainToolBar : public QToolBar
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 52;

    // `actions` in order; a null entry stands for a separator.
    MainToolBar(const QList<QAction *> &actions, QWidget *parent = nullptr);

    // A toolbar's buttons take no keyboard focus by default: `bar`'s buttons
    // join the Tab order, and a button without a caption is named by its
    // action's tool tip for screen readers. The buttons, in order.
    static QList<QWidget *> makeKeyboardReachable(QToolBar *bar);

protected:
    bool event(QEvent *event) override;

private:
    void applyColors();
};
