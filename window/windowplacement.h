#pragma once

class QWidget;

// Centres a top-level window on its screen. A size stored on a larger screen
// is cut down to this one first (never below the window's minimum), and the
// title bar never ends up above or left of the screen, where it could not be
// grabbed.
void fitAndCentreOnScreen(QWidget *window);
