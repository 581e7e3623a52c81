/*
 * Builds the fixed-size "Output Settings" dialog over a referenced preset and keeps its four lists
 * in step with the codec tables. Each show that the application asks for reloads everything from
 * the preset. FormShow fills the encoder list with the format's codecs while that list's signals
 * are blocked, then calls CodecBoxChange itself, which refills the other three lists from the
 * chosen codec and reselects the preset's values. Execute runs the dialog modally, and only on
 * acceptance does ApplyTo copy the codec ID and the lists' text back into the preset and re-derive
 * its caption.
 */
#include "presets/formatsettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Places a caption above a 145-pixel-wide list inside the group box, with the list 20 pixels
// lower, and makes the list the caption's buddy.
QComboBox *addList(QGroupBox *box, const QString &label, int x, int y, const char *name)
{
    auto *caption = new QLabel(label, box);
    caption->setGeometry(x, y, 145, 18);
    auto *list = new QComboBox(box);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false); // only the list's own entries
    list->setGeometry(x, y + 20, 145, 21);
    caption->setBuddy(list);
    return list;
}

// Clears and fills `list` from a comma-separated value list, selects the
// first entry, then the one equal to `current` when there is one.
void fillList(QComboBox *list, const QString &values, const QString &current)
{
    list->clear();
    list->addItems(SplitCodecList(values));
    list->setCurrentIndex(0);
    // When `current` is not among the entries (e.g. a bitrate the newly picked codec does not
    // offer), the first entry set above stays selected.
    const int match = list->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match >= 0)
        list->setCurrentIndex(match);
}

} // namespace

TPresetEditorForm::TPresetEditorForm(TPreset &preset, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), FPreset(preset)
{
    BuildTables();
    setObjectName(QStringLiteral("PresetEditorForm"));
    setWindowTitle(QStringLiteral("Output Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(451, 223);

    GroupBox = new QGroupBox(QStringLiteral("  Audio Settings  "), this);
    GroupBox->setGeometry(8, 8, 433, 169);
    CodecBox = addList(GroupBox, QStringLiteral("Encoder"), 32, 28, "CodecBox");
    ChannelsBox = addList(GroupBox, QStringLiteral("Channels"), 32, 92, "ChannelsBox");
    SRBox = addList(GroupBox, QStringLiteral("Sampling Rate (Hz)"), 248, 28, "SRBox");
    BitrateBox = addList(GroupBox, QStringLiteral("Bitrate (kbps)"), 248, 92, "BitrateBox");

    // Rounded white buttons with a grey edge that light up on hover.
    const QString buttonStyle = QStringLiteral(
        "QPushButton { background: white; color: black; border: 1px solid rgb(160,160,160);"
        " border-radius: 5px; }"
        "QPushButton:hover { background: palette(highlight); color: palette(highlighted-text);"
        " border-color: palette(highlight); }"
        "QPushButton:pressed { background: palette(dark); }"
        "QPushButton:focus { border-color: palette(highlight); }");
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(255, 187, 90, 28);
    CancelButton->setStyleSheet(buttonStyle);
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(351, 187, 90, 28);
    OkButton->setStyleSheet(buttonStyle);
    OkButton->setDefault(true);

    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // User picks reach CodecBoxChange through this connection; FormShow blocks it while refilling
    // and then calls CodecBoxChange once itself.
    connect(CodecBox, &QComboBox::currentIndexChanged, this, [this] { CodecBoxChange(); });
}

bool TPresetEditorForm::Execute()
{
    if (exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog writes into the referenced preset; cancelling leaves it untouched,
    // and the next show reloads from it anyway.
    ApplyTo(FPreset);
    return true;
}

void TPresetEditorForm::ApplyTo(TPreset &preset) const
{
    preset.formatID = format.ID;
    // The ID that CodecBoxChange took from the selected codec, or the preset's own ID when the
    // format offered no codec to select.
    preset.codecID = codecID;
    preset.samplingrate = SRBox->currentText();
    preset.bitrate = BitrateBox->currentText();
    preset.channels = ChannelsBox->currentText();
    preset.caption = PresetCaption(preset); // imageindex stays as it was
}

void TPresetEditorForm::showEvent(QShowEvent *event)
{
    // Every opening starts again from the current preset.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TPresetEditorForm::FormShow()
{
    format = GetFormat(FPreset.formatID);
    // Stays 0 when no codec of the format has the preset's ID, so the first codec is selected; if
    // several match, the last one wins.
    codecnum = 0;
    {
        // Blocked so that clearing, adding and selecting do not each run CodecBoxChange and refill
        // the other lists halfway through.
        const QSignalBlocker block(CodecBox);
        CodecBox->clear();
        for (qsizetype i = 0; i < format.audiocodecs.size(); ++i) {
            const PAudioCodec c = format.audiocodecs.at(i);
            CodecBox->addItem(c->shortname, c->ID);
            if (c->ID == FPreset.codecID)
                codecnum = qint32(i);
        }
        CodecBox->setCurrentIndex(codecnum);
    }
    // Set before CodecBoxChange, which overwrites it only when an index is valid; with an empty
    // codec list the index is -1 and the preset's ID stays.
    codecID = FPreset.codecID;
    CodecBoxChange();
    CodecBox->setFocus();
}

void TPresetEditorForm::CodecBoxChange()
{
    const int index = CodecBox->currentIndex();
    if (index < 0 || index >= format.audiocodecs.size())
        return;
    // A copy of the table's codec record, kept for its ID and value lists.
    codec = *format.audiocodecs.at(index);
    codecID = codec.ID;

    // Always matched against the current preset, not against what was
    // picked before the codec changed.
    fillList(ChannelsBox, codec.channels, FPreset.channels);
    fillList(SRBox, codec.samplingrates, FPreset.samplingrate);
    fillList(BitrateBox, codec.bitrates, FPreset.bitrate);
}
