#include "window/encoderoptionsdialog.h"

#include "window/presetchooser.h"
#include "resources/iconcollection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

QComboBox *addList(QGroupBox *box, const QString &label, int x, int y, const char *name)
{
    auto *caption = new QLabel(label, box);
    // A longer caption (another language) may run over the list's width,
    // up to the next column or the box's edge.
    const int room = qMin(208, box->width() - x - 8);
    caption->setGeometry(x, y, qMin(room, qMax(145, caption->sizeHint().width())), 18);
    auto *list = new QComboBox(box);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false); // only the list's own entries
    list->setGeometry(x, y + 20, 145, 21);
    caption->setBuddy(list);
    return list;
}

// Clears and fills `list` from a comma-separated value list (each entry
// shown as valueText, the stored value as its data), selects the first
// entry, then the one equal to `current` when there is one.
void fillList(QComboBox *list, const QString &values, const QString &current)
{
    list->clear();
    for (const QString &value : splitCodecList(values))
        list->addItem(valueText(value), value);
    list->setCurrentIndex(0);
    const int match = list->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match >= 0)
        list->setCurrentIndex(match);
}

QString storedValue(const QComboBox *list)
{
    return list->currentData().toString();
}

} // namespace

EncoderOptionsDialog::EncoderOptionsDialog(Preset &preset, QWidget *parent)
    : EncoderOptionsDialog(preset, m_ownOptions, parent)
{
}

EncoderOptionsDialog::EncoderOptionsDialog(Preset &preset, OutputOptions &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_preset(preset)
    , m_options(options)
{
    buildTables();
    setObjectName(QStringLiteral("encoderOptionsDialog"));
    setWindowTitle(tr("Output Settings"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(451, 297);

    groupBox = new QGroupBox(tr("  Audio Settings  "), this);
    groupBox->setGeometry(8, 8, 433, 169);
    codecBox = addList(groupBox, tr("Encoder"), 32, 28, "CodecBox");
    channelsBox = addList(groupBox, tr("Channels"), 32, 92, "ChannelsBox");
    samplingRateBox = addList(groupBox, tr("Sampling Rate (Hz)"), 248, 28, "SRBox");
    bitrateBox = addList(groupBox, tr("Bitrate (kbps)"), 248, 92, "BitrateBox");

    outputBox = new QGroupBox(tr("  Output  "), this);
    outputBox->setObjectName(QStringLiteral("outputBox"));
    outputBox->setGeometry(8, 185, 433, 66);
    loudnessBox = new QCheckBox(tr("Normalize loudness (EBU R128, −16 LUFS)"), outputBox);
    loudnessBox->setObjectName(QStringLiteral("normalize"));
    loudnessBox->setGeometry(32, 20, 369, 18);
    coverArtBox = new QCheckBox(tr("Use a video frame as cover art"), outputBox);
    coverArtBox->setObjectName(QStringLiteral("coverart"));
    coverArtBox->setGeometry(32, 40, 369, 18);

    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(255, 261, 90, 28);
    okButton = new QPushButton(tr("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(351, 261, 90, 28);
    applyColors();
    okButton->setDefault(true);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(codecBox, &QComboBox::currentIndexChanged, this, [this] { codecChanged(); });
}

bool EncoderOptionsDialog::execute()
{
    if (exec() != QDialog::Accepted)
        return false;
    applyTo(m_preset);
    applyTo(m_options);
    return true;
}

void EncoderOptionsDialog::applyTo(OutputOptions &options) const
{
    if (loudnessBox->isEnabled())
        options.normalizeLoudness = loudnessBox->isChecked();
    if (coverArtBox->isEnabled())
        options.coverArt = coverArtBox->isChecked();
}

void EncoderOptionsDialog::applyTo(Preset &preset) const
{
    preset.formatId = format.id;
    preset.codecId = codecId;
    preset.samplingRate = storedValue(samplingRateBox);
    preset.bitrate = storedValue(bitrateBox);
    preset.channels = storedValue(channelsBox);
    preset.caption = presetCaption(preset); // imageindex stays as it was
}

void EncoderOptionsDialog::applyColors()
{
    // Rounded white buttons with a grey edge that light up on hover; on a
    // dark palette the program's dark rounded buttons.
    const QString buttonStyle =
        QsIcons::isDarkPalette(QGuiApplication::palette())
            ? QsIcons::roundedButtonStyleSheet()
            : QStringLiteral("QPushButton { background: white; color: black; border: 1px solid rgb(160,160,160);"
                             " border-radius: 5px; }"
                             "QPushButton:hover { background: palette(highlight); color: palette(highlighted-text);"
                             " border-color: palette(highlight); }"
                             "QPushButton:pressed { background: palette(dark); }"
                             "QPushButton:focus { border-color: palette(highlight); }");
    cancelButton->setStyleSheet(buttonStyle);
    okButton->setStyleSheet(buttonStyle);
}

void EncoderOptionsDialog::showEvent(QShowEvent *event)
{
    // The desktop may have turned dark or light since the last opening.
    applyColors();
    // Every opening starts again from the current preset.
    if (!event->spontaneous())
        loadPreset();
    QDialog::showEvent(event);
}

void EncoderOptionsDialog::loadPreset()
{
    format = formatById(m_preset.formatId);
    const QIcon icon = formatIcon(findFormat(format.id));
    setWindowIcon(icon);
    codecNumber = 0;
    {
        const QSignalBlocker block(codecBox);
        codecBox->clear();
        for (qsizetype i = 0; i < format.audioCodecs.size(); ++i) {
            const AudioCodecPtr c = format.audioCodecs.at(i);
            codecBox->addItem(icon, c->shortName, c->id);
            if (c->id == m_preset.codecId)
                codecNumber = qint32(i);
        }
        codecBox->setCurrentIndex(codecNumber);
    }
    codecId = m_preset.codecId;
    codecChanged();

    // A copy keeps the track's level; a WAV file has no place for a picture.
    // A box that does not apply shows unticked and keeps the stored value.
    const bool copy = format.audioCodecs.size() == 1 && format.audioCodecs.constFirst()->id == CodecId::Copy;
    loudnessBox->setEnabled(!copy);
    loudnessBox->setChecked(!copy && m_options.normalizeLoudness);
    const bool pictures = copy || coverKindForExtension(format.extension) != CoverKind::None;
    coverArtBox->setEnabled(pictures);
    coverArtBox->setChecked(pictures && m_options.coverArt);
    codecBox->setFocus();
}

void EncoderOptionsDialog::codecChanged()
{
    const int index = codecBox->currentIndex();
    if (index < 0 || index >= format.audioCodecs.size())
        return;
    codec = *format.audioCodecs.at(index);
    codecId = codec.id;

    // Always matched against the current preset, not against what was
    // picked before the codec changed.
    fillList(channelsBox, codec.channels, m_preset.channels);
    fillList(samplingRateBox, codec.samplingRates, m_preset.samplingRate);
    fillList(bitrateBox, codec.bitrates, m_preset.bitrate);
    // A copy has nothing to choose.
    const bool choices = codec.id != CodecId::Copy;
    channelsBox->setEnabled(choices);
    samplingRateBox->setEnabled(choices);
    bitrateBox->setEnabled(choices);
}
