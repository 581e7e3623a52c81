/*
 * Styles the toolbar with a sheet whose colours follow the light or dark palette and rebuilds the
 * sheet when the application palette changes. The constructor fixes its size and behaviour, adds
 * the actions and separators in the order given, then puts the buttons in the Tab order.
 */
#include "window/maintoolbar.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>

#include "resources/iconcollection.h"

void MainToolBar::applyColors()
{
    // The light look the toolbar was drawn with, or its dark counterpart.
    const bool dark = QsIcons::isDarkPalette(QGuiApplication::palette());
    // Seven colours fill %1 to %7 in order: background, top line, hover background, hover and
    // focus border, pressed background, disabled text, button text.
    const char *colors[] = {
        dark ? "rgb(45,48,53)" : "rgb(249,249,249)",       dark ? "rgb(70,74,80)" : "rgb(214,214,214)",
        dark ? "rgb(50,80,115)" : "rgb(204,227,247)",      dark ? "rgb(70,110,150)" : "rgb(164,205,240)",
        dark ? "rgb(40,65,95)" : "rgb(184,214,240)",       dark ? "rgb(120,124,130)" : "rgb(150,150,150)",
        dark ? "rgb(232,232,232)" : "palette(button-text)"};
    QString sheet =
        QStringLiteral("QToolBar#mainToolBar { background: %1; border: none;"
                       " border-top: 1px solid %2; spacing: 0px; padding: 0px 2px; }"
                       "QToolBar#mainToolBar QToolButton { min-width: 59px; min-height: 50px; max-height: 52px;"
                       " border: 1px solid transparent; border-radius: 2px; padding: 1px 2px; color: %7; }"
                       "QToolBar#mainToolBar QToolButton:hover { background: %3;"
                       " border-color: %4; }"
                       "QToolBar#mainToolBar QToolButton:focus { border-color: %4; }"
                       "QToolBar#mainToolBar QToolButton:pressed { background: %5; }"
                       "QToolBar#mainToolBar QToolButton:disabled { color: %6; }");
    // Each arg() fills the lowest-numbered placeholder left, so array order is %n order; both %4
    // take the fourth colour.
    for (const char *c : colors)
        sheet = sheet.arg(QLatin1String(c));
    setStyleSheet(sheet);
}

bool MainToolBar::event(QEvent *event)
{
    const bool done = QToolBar::event(event);
    // The desktop (or the user) switched between light and dark.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return done;
}

MainToolBar::MainToolBar(const QList<QAction *> &actions, QWidget *parent)
    : QToolBar(QStringLiteral("mainToolBar"), parent)
{
    setObjectName(QStringLiteral("mainToolBar"));
    setMovable(false);
    setFloatable(false);
    // Keeps the toolbar out of the window's context menu, so it cannot be hidden.
    toggleViewAction()->setVisible(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Top line included: toolbar, side panel (363) and bottom panel (115)
    // share the 530 pixels below the menu bar.
    setFixedHeight(BarHeight);
    applyColors();
    for (QAction *a : actions)
        a ? addAction(a) : (void)addSeparator();
    // Runs after the actions are added, as widgetForAction() only finds buttons of added actions.
    makeKeyboardReachable(this);
}

QList<QWidget *> MainToolBar::makeKeyboardReachable(QToolBar *bar)
{
    QList<QWidget *> buttons;
    for (QAction *a : bar->actions()) {
        QWidget *b = bar->widgetForAction(a);
        if (!b || a->isSeparator())
            continue;
        b->setFocusPolicy(Qt::TabFocus);
        // Drops mnemonic markers, so "&Convert" becomes "Convert".
        const QString caption = QString(a->text()).remove(QLatin1Char('&'));
        b->setAccessibleName(caption.isEmpty() ? a->toolTip() : caption);
        if (!a->statusTip().isEmpty())
            b->setAccessibleDescription(a->statusTip());
        buttons << b;
    }
    return buttons;
}
