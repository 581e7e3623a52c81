/*
 * A modal wait dialog laid out with fixed pixel geometry: a file-name label, an indeterminate
 * progress bar, and a raised bottom panel holding Cancel. The owner passes each name to
 * setFileName, which stores the full text and elides it to the label's width; a resize elides it
 * again. Cancel, Escape or any other reject emits cancelRequested and then closes. finish closes
 * with Accepted, and only while the dialog is shown, so no cancel signal is sent.
 */
#include "window/waitdialog.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "resources/iconcollection.h"

WaitDialog::WaitDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_filenameLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_panel(new QFrame(this))
    , m_cancelButton(new QPushButton(tr("Cancel"), m_panel))
{
    setObjectName(QStringLiteral("waitDialog"));
    setWindowTitle(tr("  Adding Video Files..."));
    setModal(true);
    setFixedSize(314, 134);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    m_filenameLabel->setObjectName(QStringLiteral("filenameLabel"));
    m_filenameLabel->setTextFormat(Qt::PlainText);
    // The label is at least 13 pixels tall, or taller when the font needs it, so the text is not
    // clipped.
    m_filenameLabel->setGeometry(8, 16, 298, std::max(13, m_filenameLabel->fontMetrics().height()));

    // Indeterminate (marquee) progress: range 0..0.
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(8, 44, 297, 17);
    m_progressBar->setRange(0, 0);
    m_progressBar->setTextVisible(false);

    m_panel->setObjectName(QStringLiteral("panel"));
    // The negative x, and a width and height that run past the dialog's 314 by 134, push the
    // panel's side and bottom borders outside the window, so only its raised top edge shows as a
    // divider.
    m_panel->setGeometry(-4, 90, 321, 48);
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->setBackgroundRole(QPalette::Window);
    m_panel->setAutoFillBackground(true);

    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(116, 8, 90, 28);
    m_cancelButton->setStyleSheet(QsIcons::roundedButtonStyleSheet());
    // This keeps the button from becoming the dialog's default when it takes focus, so Enter does
    // not trigger Cancel.
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &WaitDialog::cancelClicked);
}

void WaitDialog::setFileName(const QString &name)
{
    m_fileName = name;
    updateLabel();
}

void WaitDialog::updateLabel()
{
    // Shortened in the middle, like a path ellipsis: start and end stay readable.
    const QFontMetrics fm(m_filenameLabel->font());
    m_filenameLabel->setText(fm.elidedText(m_fileName, Qt::ElideMiddle, m_filenameLabel->width()));
    m_filenameLabel->setToolTip(m_fileName);
}

void WaitDialog::cancelClicked()
{
    reject();
}

void WaitDialog::reject()
{
    // The signal goes out before the base class hides the dialog, and Escape also comes through
    // this override.
    emit cancelRequested();
    QDialog::reject();
}

void WaitDialog::finish()
{
    // A dialog that is already closed, by Cancel or because it was never shown, is left as it is,
    // so calling finish after a cancel does not change the result to Accepted.
    if (isVisible())
        done(QDialog::Accepted);
}

void WaitDialog::showEvent(QShowEvent *event)
{
    // Centred on the main window. At start-up the command line's files are
    // taken in before the window is first shown (it then appears centred on
    // the screen), so a hidden owner means the middle of its screen.
    if (QWidget *owner = parentWidget()) {
        const QWidget *window = owner->window();
        QRect area;
        if (window->isVisible())
            area = window->frameGeometry();
        else if (const QScreen *screen = window->screen())
            area = screen->availableGeometry();
        // The area stays invalid when the owner is hidden and has no screen; the dialog then keeps
        // Qt's default position.
        if (area.isValid()) {
            QRect frame = frameGeometry();
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void WaitDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The name is elided again against the label's current width.
    updateLabel();
}
