/*
 * Builds the window's bottom panel: a progress bar with a status line, the output format and
 * folder rows with their buttons, and two social link buttons. An AnchorKeeper places every child
 * from a 914-pixel-wide design and places them again on each resize, stretching the fields and
 * keeping the right column at the right edge. The format box is a label made to act as a
 * drop-down, opened by mouse or keys through eventFilter into a PresetChooser. The folder edit
 * writes straight into the shared Settings. Colours are set at construction and again whenever the
 * application palette changes.
 */
#include "window/bottompanel.h"

#include "window/companions.h"
#include "window/encoderoptionsdialog.h"
#include "window/presetchooser.h"
#include "presets/presettables.h"
#include "resources/iconcollection.h"
#include "resources/maker.h"
#include "settings/settings.h"

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include <vector>

using namespace QsIcons;

namespace {

constexpr int DesignWidth = 914;

// Keeps children of a panel at their design places: every child keeps its
// distance to the bottom edge; "stretch" ones grow with the panel's width,
// "right" ones keep their distance to the right edge.
class AnchorKeeper : public QObject
{
public:
    enum Anchor { Left, Right, Stretch };

    // The keeper is the panel's child and its event filter, so it is deleted with the panel.
    AnchorKeeper(QWidget *panel, QSize designSize, bool bottom)
        : QObject(panel)
        , m_panel(panel)
        , m_design(designSize)
        , m_bottom(bottom)
    {
        panel->installEventFilter(this);
    }

    void add(QWidget *w, const QRect &designRect, Anchor anchor)
    {
        m_items.push_back({w, designRect, anchor});
        // Placing the widget at once gives it its geometry before the first resize.
        place(m_items.back());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only resizes of the panel itself trigger placement. Returning false lets the panel
        // handle every event as usual.
        if (watched == m_panel && event->type() == QEvent::Resize)
            for (const Item &item : m_items)
                place(item);
        return false;
    }

private:
    struct Item
    {
        QWidget *w;
        QRect r;
        Anchor a;
    };

    void place(const Item &item) const
    {
        // At 1000 pixels wide, dx is 86: the progress bar's 898-pixel design width becomes 984,
        // and a Right item at x 825 moves to 911. The panel's fixed height equals the design
        // height, so dy stays 0. Stretch widths never drop below 1, even on a panel narrower than
        // the design.
        const int dx = m_panel->width() - m_design.width();
        const int dy = m_bottom ? m_panel->height() - m_design.height() : 0;
        QRect r = item.r.translated(0, dy);
        if (item.a == Right)
            r.translate(dx, 0);
        else if (item.a == Stretch)
            r.setWidth(qMax(1, r.width() + dx));
        // Right-to-left, the design mirrors.
        item.w->setGeometry(QStyle::visualRect(m_panel->layoutDirection(), m_panel->rect(), r));
    }

    QWidget *m_panel;
    QSize m_design;
    bool m_bottom;
    std::vector<Item> m_items;
};

} // namespace

BottomPanel::BottomPanel(Settings &settings, QAction *encoderOptions, QAction *openFolder, QWidget *window)
    : QWidget(window)
    , m_settings(settings)
    , m_window(window)
{
    setObjectName(QStringLiteral("bottomPanel"));
    setFixedHeight(PanelHeight);
    auto *keeper = new AnchorKeeper(this, QSize(DesignWidth, PanelHeight), true);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setAccessibleName(tr("Conversion progress"));
    keeper->add(progressBar, QRect(8, 16, 898, 17), AnchorKeeper::Stretch);

    // Speed and time left of a running batch, in small print under the bar.
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    {
        QFont f = font();
        f.setPixelSize(10);
        statusLine->setFont(f);
    }
    statusLine->setAccessibleName(tr("Conversion speed and time left"));

    // Captions longer than the English ones (other languages) widen their
    // column and the fields give up the room; English keeps the design.
    // The status line ends where the fields end, clear of the buttons.
    QFont followFont(QStringLiteral("Arial"));
    followFont.setStyleHint(QFont::SansSerif);
    followFont.setPixelSize(13);
    followFont.setBold(true);
    // Widths are measured in the panel's font, except the Follow Us caption, which is measured in
    // the font it is drawn in.
    const QFontMetrics fm(font());
    // The label column is at least 85 pixels, or 2 wider than the longer caption. The fields start
    // at 104 plus however much the column grew.
    const int labelWidth =
        qMax(85, qMax(fm.horizontalAdvance(tr("Output Format:")), fm.horizontalAdvance(tr("Output Folder:"))) + 2);
    const int fieldX = 104 + labelWidth - 85;
    const int buttonWidth =
        qMax(98, qMax(fm.horizontalAdvance(encoderOptions->text()), fm.horizontalAdvance(openFolder->text())) + 24);
    const int followWidth = qMax(80, QFontMetrics(followFont).horizontalAdvance(tr("Follow Us")) + 2);
    // With the minimum widths, 905 - 80 - 6 = 819 is capped at 795, so buttonX = 795 - 98 = 697
    // and fieldWidth = 697 - 16 - 104 = 577. Wider captions shrink the fields rather than move the
    // right column.
    const int buttonX = qMin(795, 905 - followWidth - 6) - buttonWidth;
    const int fieldWidth = buttonX - 16 - fieldX;
    keeper->add(statusLine, QRect(8, 33, fieldX + fieldWidth - 8, 14), AnchorKeeper::Stretch);

    outputFormatLabel = new QLabel(tr("Output Format:"), this);
    outputFormatLabel->setObjectName(QStringLiteral("outputFormatLabel"));
    keeper->add(outputFormatLabel, QRect(17, 51, labelWidth, 15), AnchorKeeper::Left);

    formatBox = new QLabel(this);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    formatBox->setAutoFillBackground(true);
    formatBox->setBackgroundRole(QPalette::Base);
    formatBox->setFrameShape(QFrame::Box);
    formatBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption's leading blank is its inset: no padding or frame indent
    // on top, so the text lines up with the folder box's text below.
    formatBox->setIndent(0);
    formatBox->setCursor(Qt::PointingHandCursor);
    // The filter sends the box's key and mouse presses to the chooser and uses its resizes to move
    // the arrow.
    formatBox->installEventFilter(this);
    // A box the mouse opens, so the keyboard must reach it too: it takes the
    // focus and opens on Space, Enter, F4 or Alt+Down (eventFilter).
    formatBox->setFocusPolicy(Qt::StrongFocus);
    formatBox->setAccessibleName(tr("Output Format"));
    formatBox->setAccessibleDescription(tr("The format and preset of the audio files; Space or F4 chooses another"));
    keeper->add(formatBox, QRect(fieldX, 48, fieldWidth, 21), AnchorKeeper::Stretch);

    // The arrow is a child of the box, so it moves with it. Its own filter lets a click on it open
    // the chooser too.
    formatBoxArrow = new QLabel(formatBox);
    formatBoxArrow->setObjectName(QStringLiteral("formatBoxArrow"));
    formatBoxArrow->setFixedSize(16, 16);
    formatBoxArrow->setPixmap(iconPixmap(nodeIcon(niDropDown), 16, devicePixelRatioF()));
    formatBoxArrow->setCursor(Qt::PointingHandCursor);
    formatBoxArrow->installEventFilter(this);
    // Room for the arrow at the box's end, its left end right-to-left.
    formatBox->setContentsMargins(isRightToLeft() ? 22 : 0, 0, isRightToLeft() ? 0 : 22, 0);

    encoderOptionsButton = new QPushButton(encoderOptions->text(), this);
    encoderOptionsButton->setObjectName(QStringLiteral("encoderOptionsButton"));
    encoderOptionsButton->setCursor(Qt::PointingHandCursor);
    connect(encoderOptionsButton, &QPushButton::clicked, encoderOptions, &QAction::trigger);
    // The button follows the action: a click triggers it, and each change of the action copies its
    // enabled state to the button.
    connect(encoderOptions, &QAction::changed, encoderOptionsButton,
            [this, encoderOptions] { encoderOptionsButton->setEnabled(encoderOptions->isEnabled()); });
    keeper->add(encoderOptionsButton, QRect(buttonX, 43, buttonWidth, 28), AnchorKeeper::Right);

    outputFolderLabel = new QLabel(tr("Output Folder:"), this);
    outputFolderLabel->setObjectName(QStringLiteral("outputFolderLabel"));
    keeper->add(outputFolderLabel, QRect(17, 83, labelWidth, 15), AnchorKeeper::Left);

    outputFolderEdit = new QLineEdit(this);
    outputFolderEdit->setObjectName(QStringLiteral("outputFolderEdit"));
    outputFolderEdit->setText(m_settings.outputFolder);
    // The folder icon sits inside the edit at its trailing end and opens the folder dialog.
    outputFolderButton = outputFolderEdit->addAction(appIcon(tiFolder), QLineEdit::TrailingPosition);
    outputFolderButton->setObjectName(QStringLiteral("outputFolderButton"));
    outputFolderButton->setToolTip(tr("Select Output Folder"));
    connect(outputFolderButton, &QAction::triggered, this, &BottomPanel::chooseOutputFolder);
    outputFolderEdit->setAccessibleName(tr("Output Folder"));
    outputFolderEdit->setAccessibleDescription(tr("Where the audio files go; F4 or Alt+Down chooses a folder"));
    outputFolderEdit->installEventFilter(this);
    // A folder typed into the box is the output folder from then on. Taken
    // at every edit: Convert from the toolbar or F5 leaves the focus in the
    // box, so waiting for the edit to finish would convert into the old one.
    connect(outputFolderEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_settings.outputFolder = text; });
    keeper->add(outputFolderEdit, QRect(fieldX, 80, fieldWidth, 21), AnchorKeeper::Stretch);

    openFolderButton = new QPushButton(openFolder->text(), this);
    openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    openFolderButton->setCursor(Qt::PointingHandCursor);
    connect(openFolderButton, &QPushButton::clicked, openFolder, &QAction::trigger);
    keeper->add(openFolderButton, QRect(buttonX, 74, buttonWidth, 28), AnchorKeeper::Right);

    followUsLabel = new QLabel(tr("Follow Us"), this);
    followUsLabel->setObjectName(QStringLiteral("followUsLabel"));
    {
        followUsLabel->setFont(followFont);
        QPalette p = followUsLabel->palette();
        p.setColor(QPalette::WindowText, QColor(9, 157, 247));
        followUsLabel->setPalette(p);
    }
    keeper->add(followUsLabel, QRect(905 - followWidth, 50, followWidth, 17), AnchorKeeper::Right);

    // Each button copies its page address into its click handler and is anchored right, so it
    // stays beside the Follow Us caption when the panel resizes.
    auto makeSocial = [&](const char *name, int icon, const QString &hint, int x, const QString &page) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(appIcon(icon));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        keeper->add(b, QRect(x, 72, 28, 28), AnchorKeeper::Right);
        connect(b, &QToolButton::clicked, this, [page] { openAddress(page); });
        return b;
    };
    facebookButton = makeSocial("facebookButton", tiFacebook, tr("Follow us on Facebook"), 825, Maker::facebookPage());
    twitterButton = makeSocial("twitterButton", tiTwitter, tr("Follow us on Twitter"), 859, Maker::twitterPage());

    // The chooser is a child of the window, not of the panel. A change of preset refreshes the box
    // caption from the settings.
    presetChooser = new PresetChooser(m_settings.preset, window);
    presetChooser->setObjectName(QStringLiteral("presetChooser"));
    connect(presetChooser, &PresetChooser::presetChanged, this, &BottomPanel::updateFormatBox);
    encoderOptionsDialog = new EncoderOptionsDialog(m_settings.preset, m_settings.outputOptions, window);
    encoderOptionsDialog->setObjectName(QStringLiteral("encoderOptionsDialog"));
    // These run last because they use the widgets made above.
    updateFormatBox();
    applyColors();
}

void BottomPanel::applyColors()
{
    // The light look the panel was drawn with, or a dark one as readable.
    const bool dark = isDarkPalette(QGuiApplication::palette());
    // The status line gets a grey that stays readable on either palette. The format box's frame
    // and disabled colours go into its style sheet, whose 20-pixel right padding keeps the text
    // clear of the arrow.
    QPalette p = statusLine->palette();
    p.setColor(QPalette::WindowText, dark ? QColor(180, 184, 190) : QColor(96, 96, 96));
    statusLine->setPalette(p);
    formatBox->setStyleSheet(QStringLiteral("QLabel#formatBox { background: palette(base); border: 1px solid %1;"
                                            " padding-left: 0px; padding-right: 20px; }"
                                            "QLabel#formatBox:focus { border-color: palette(highlight); }"
                                            "QLabel#formatBox:disabled { background: %2; color: %3; }")
                                 .arg(dark ? QLatin1String("rgb(100,105,112)") : QLatin1String("rgb(171,173,179)"),
                                      dark ? QLatin1String("rgb(45,48,53)") : QLatin1String("rgb(240,240,240)"),
                                      dark ? QLatin1String("rgb(128,132,138)") : QLatin1String("rgb(140,140,140)")));
    const QString rounded = roundedButtonStyleSheet();
    encoderOptionsButton->setStyleSheet(rounded);
    openFolderButton->setStyleSheet(rounded);
}

bool BottomPanel::event(QEvent *event)
{
    // The base class handles the event first. A palette change then reapplies the colours, since
    // the style sheets hold fixed colours picked for the palette at that time.
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    return done;
}

void BottomPanel::updateFormatBox()
{
    formatBox->setText(formatBoxCaption(m_settings.preset));
}

void BottomPanel::setEditable(bool on)
{
    // The two buttons are not touched here.
    formatBox->setEnabled(on);
    formatBoxArrow->setEnabled(on);
    outputFolderEdit->setEnabled(on);
}

namespace {

// The keys that open a drop-down from the keyboard.
bool isDropDownKey(const QKeyEvent *key, bool orActivate)
{
    // The keypad bit is masked out so the keypad's arrow and Enter keys act like the main ones.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Down && mods == Qt::AltModifier)
        return true;
    // With any other modifier held, none of the keys count. Space, Return and Enter count only
    // when orActivate is set, so in the folder edit they keep their usual meaning.
    if (mods != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_F4)
        return true;
    return orActivate && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

} // namespace

bool BottomPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A handled key is swallowed so it does not also reach the widget. A disabled box ignores
        // the keys.
        if (watched == formatBox && formatBox->isEnabled() && isDropDownKey(key, true)) {
            showPresetChooser();
            return true;
        }
        if (watched == outputFolderEdit && outputFolderEdit->isEnabled() && isDropDownKey(key, false)) {
            chooseOutputFolder();
            return true;
        }
    }
    // The arrow lies on top of the box and receives its own presses, so both are watched.
    if ((watched == formatBox || watched == formatBoxArrow) && event->type() == QEvent::MouseButtonPress) {
        if (formatBox->isEnabled()) {
            showPresetChooser(); // any mouse button
            return true;
        }
    }
    // Keep the arrow at the box's end when it stretches.
    if (watched == formatBox && event->type() == QEvent::Resize)
        formatBoxArrow->move(formatBox->isRightToLeft() ? 3 : formatBox->width() - 16 - 3,
                             (formatBox->height() - 16) / 2);
    return QWidget::eventFilter(watched, event);
}

void BottomPanel::showPresetChooser()
{
    // Opens just above the box, as wide as it; a press while it is open
    // leaves it as it is.
    if (presetChooser->isDroppedDown())
        return;
    presetChooser->dropDownAbove(formatBox);
}

void BottomPanel::showEncoderOptions()
{
    // The caption is refreshed only when execute returns true.
    if (encoderOptionsDialog->execute())
        updateFormatBox();
}

void BottomPanel::chooseOutputFolder()
{
    const QString dir = QFileDialog::getExistingDirectory(m_window, tr("Select Directory"), m_settings.outputFolder,
                                                          QFileDialog::ShowDirsOnly);
    // An empty result, as when the dialog is cancelled, leaves the setting and the box unchanged.
    if (dir.isEmpty())
        return;
    m_settings.outputFolder = dir;
    // setText does not emit textEdited, so the setting is assigned directly above.
    outputFolderEdit->setText(dir);
}

void BottomPanel::openOutputFolder()
{
    // The edit's text is opened; textEdited and chooseOutputFolder keep it equal to the setting.
    QDesktopServices::openUrl(QUrl::fromLocalFile(outputFolderEdit->text()));
}
