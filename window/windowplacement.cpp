/*
 * Shrinks a top-level window to fit its screen and centres it there.
 */
#include "window/windowplacement.h"

#include <QScreen>
#include <QWidget>

void fitAndCentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    // frameExtra is the size of the title bar and borders, so the available size minus it is the
    // largest client size whose frame still fits the screen.
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize fit = window->size().boundedTo(avail.size() - frameExtra).expandedTo(window->minimumSize());
    if (fit != window->size())
        window->resize(fit);
    QRect frame = window->frameGeometry();
    frame.moveCenter(avail.center());
    window->move(qMax(frame.left(), avail.left()), qMax(frame.top(), avail.top()));
}
