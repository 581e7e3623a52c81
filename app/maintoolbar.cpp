/*
 * Builds the fixed top toolbar from a list of actions. It cannot be moved, floated or hidden
 * through its view action, and it shows captions under 32x32 icons at a fixed height. A style
 * sheet keyed to its object name sets the buttons' size and their hover, pressed and disabled
 * looks.
 */
#include "app/maintoolbar.h"

#include <QAction>

MainToolBar::MainToolBar(const QList<QAction *> &actions, QWidget *parent)
    : QToolBar(QStringLiteral("mainToolBar"), parent)
{
    setObjectName(QStringLiteral("mainToolBar"));
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setVisible(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Top line included: toolbar, side panel (363) and bottom panel (115)
    // share the 530 pixels below the menu bar.
    setFixedHeight(BarHeight);
    setStyleSheet(QStringLiteral(
        "QToolBar#mainToolBar { background: rgb(249,249,249); border: none;"
        " border-top: 1px solid rgb(214,214,214); spacing: 0px; padding: 0px 2px; }"
        "QToolBar#mainToolBar QToolButton { min-width: 59px; min-height: 50px; max-height: 52px;"
        " border: 1px solid transparent; border-radius: 2px; padding: 1px 2px; }"
        "QToolBar#mainToolBar QToolButton:hover { background: rgb(204,227,247);"
        " border-color: rgb(164,205,240); }"
        "QToolBar#mainToolBar QToolButton:pressed { background: rgb(184,214,240); }"
        "QToolBar#mainToolBar QToolButton:disabled { color: rgb(150,150,150); }"));
    // A null entry in the list becomes a separator, so callers mark the groups with nullptr.
    for (QAction *a : actions)
        a ? addAction(a) : (void)addSeparator();
}
