#pragma once

// The program's two icon collections: the toolbar collection (menus, actions,
// toolbars, dialogs) and the row collection used by the conversion list.
// Every position has the program's own SVG, so the program looks complete on
// any desktop and on a bare machine alike; positions with a matching
// freedesktop name take the desktop theme's picture when the theme has it at
// the size asked for (own picture where the theme's would be smaller).

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

namespace QsIcons {

// Positions in the toolbar collection (28 pictures).
enum ToolBarIcon : int {
    tiAddVideo = 0,
    tiAddFolder = 1,
    tiRemove = 2,
    tiClear = 3,
    tiConvert = 4,
    tiStop = 5,
    tiSettings = 6,
    tiHelp = 7,
    tiProperties = 8,
    tiAudio = 9,
    tiVideo = 10,
    tiTag = 11,
    tiArrowMark = 12,
    tiInfo = 13,
    tiWeb = 14,
    tiMail = 15,
    tiEncoder = 16,
    tiFolder = 17,
    tiGeneral = 18,
    tiAbout = 19,
    tiPrevious = 20,
    tiPlay = 21,
    tiPause = 22,
    tiPlayerStop = 23,
    tiNext = 24,
    tiPlayOverlay = 25,
    tiFacebook = 26,
    tiTwitter = 27,
    ToolBarIconCount = 28
};

// Positions in the row collection (11 pictures).
enum NodeIcon : int {
    niDelete = 0,
    niDone = 1,
    niClock = 2,
    niSpeaker = 3,
    niFilm = 4,
    niZipFolder = 5,
    niFailed = 6,
    niProcessing = 7,
    niPicture = 8,
    niDropDown = 9,
    niSubtitles = 10,
    NodeIconCount = 11
};

// Whether the desktop's icon theme may supply pictures where it has a
// matching name (default true; tests switch it off for stable pictures).
void setUseThemeIcons(bool use);
bool useThemeIcons();

// A picture of the toolbar collection; a null icon for an unknown position.
QIcon appIcon(int position);
// A picture of the row collection; a null icon for an unknown position.
QIcon nodeIcon(int position);
// Always the program's own picture of a position, never a theme's.
QIcon ownAppIcon(int position);
QIcon ownNodeIcon(int position);
// The freedesktop name tried first for a position (empty: own picture only).
QString appIconThemeName(int position);
QString nodeIconThemeName(int position);

// The program's face: Tahoma where the desktop has it, the desktop's own
// sans-serif otherwise, at the designed pixel size.
QFont programFont(int pixelSize, bool bold = false);

// The program's own picture (window icon, about page, desktop entry).
QIcon programIcon();

// Renders an icon at a logical size for a device pixel ratio (DPI-aware).
QPixmap iconPixmap(const QIcon &icon, int logicalSize, qreal devicePixelRatio = 1.0);

// Whether `palette` is a dark one (light text on a dark window).
bool isDarkPalette(const QPalette &palette);

// The look of the program's rounded buttons: white, 1-pixel grey edge, edge
// and text in the menu-highlight colour while the mouse is over them. Apply
// with QWidget::setStyleSheet on the button (or a parent with a selector).
QString roundedButtonStyleSheet(const QColor &highlight);
// Same, with the highlight colour of the application's palette.
QString roundedButtonStyleSheet();

} // namespace QsIcons
