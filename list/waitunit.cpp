/*
 * Shows a fixed-size modal dialog with an indeterminate progress bar, the name of the file being
 * added and a Cancel button. Each name goes through setFileName, which elides it in the label and
 * keeps the full name as a tooltip. Cancel and Escape both end in reject, which emits
 * cancelRequested before closing as rejected; finish closes as accepted only while the dialog is
 * showing.
 */
#include "list/waitunit.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "resources/iconcollection.h"

TWaitForm::TWaitForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_filenameLabel(new QLabel(this)), ProgressBar1(new QProgressBar(this)),
      m_panel(new QFrame(this)), GPButton2(new QPushButton(tr("Cancel"), m_panel))
{
    setObjectName(QStringLiteral("WaitForm"));
    setWindowTitle(QStringLiteral("  Adding Video Files..."));
    setModal(true);
    setFixedSize(314, 134);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    m_filenameLabel->setObjectName(QStringLiteral("filenameLabel"));
    m_filenameLabel->setTextFormat(Qt::PlainText);
    // At least 13 pixels high, and taller when the font's line height needs it.
    m_filenameLabel->setGeometry(8, 16, 298, std::max(13, m_filenameLabel->fontMetrics().height()));

    // Indeterminate (marquee) progress: range 0..0.
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 44, 297, 17);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);

    m_panel->setObjectName(QStringLiteral("Panel1"));
    // Placed 4 pixels left of the dialog and reaching past its right and bottom edges (to 317 and
    // 138 in a 314 by 134 dialog), so only the panel's top border shows.
    m_panel->setGeometry(-4, 90, 321, 48);
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setFrameShadow(QFrame::Raised);
    m_panel->setBackgroundRole(QPalette::Window);
    m_panel->setAutoFillBackground(true);

    GPButton2->setObjectName(QStringLiteral("GPButton2"));
    GPButton2->setGeometry(116, 8, 90, 28);
    GPButton2->setStyleSheet(QsIcons::RoundedButtonStyleSheet());
    // Not auto-default, so Enter does not press Cancel as the dialog's default button.
    GPButton2->setAutoDefault(false);
    connect(GPButton2, &QPushButton::clicked, this, &TWaitForm::Button1Click);
}

void TWaitForm::setFileName(const QString &name)
{
    m_fileName = name;
    updateLabel();
}

void TWaitForm::updateLabel()
{
    // Shortened in the middle, like a path ellipsis: start and end stay readable.
    const QFontMetrics fm(m_filenameLabel->font());
    m_filenameLabel->setText(fm.elidedText(m_fileName, Qt::ElideMiddle, m_filenameLabel->width()));
    m_filenameLabel->setToolTip(m_fileName);
}

void TWaitForm::Button1Click()
{
    reject();
}

void TWaitForm::reject()
{
    // Emitted before the base reject, so listeners run while the dialog is still open.
    emit cancelRequested();
    QDialog::reject();
}

void TWaitForm::finish()
{
    if (isVisible())
        done(QDialog::Accepted);
}

void TWaitForm::showEvent(QShowEvent *event)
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
        if (area.isValid()) {
            QRect frame = frameGeometry();
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TWaitForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateLabel();
}
