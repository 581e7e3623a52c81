#pragma once

// "Output Settings": fine-tunes the current preset within its format (codec,
// channels, sampling rate, bitrate), offering only the values of the codec
// tables. On "Ok" the choice goes into the preset, which is then named after
// the matching built-in preset or "Custom".
//
// In the main window:
//   PresetEditorForm = new EncoderOptionsDialog(Settings.preset, this);
//   ...PresetEditorActionExecute:
//   if (PresetEditorForm->Execute())
//       formatbox->setText(FormatBoxCaption(Settings.preset));

#include <QDialog>

#include "presets/presettables.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class EncoderOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // `preset` is the current preset the dialog edits; it must outlive the
    // dialog (the settings record does).
    explicit EncoderOptionsDialog(Preset &preset, QWidget *parent = nullptr);

    // Shows the dialog modally. On "Ok" writes the choice into the preset,
    // re-derives its caption and returns true; otherwise changes nothing.
    bool execute();

    // Writes the lists' current choice into `preset` and names it.
    void applyTo(Preset &preset) const;

    // Fields: the codec selected in CodecBox, its position when the dialog
    // opened, its ID, and the current preset's format.
    AudioCodec codec;
    qint32 codecNumber = 0;
    qint32 codecId = 0;
    AudioFormat format;

    QGroupBox *groupBox = nullptr;
    QComboBox *codecBox = nullptr;
    QComboBox *channelsBox = nullptr;
    QComboBox *samplingRateBox = nullptr;
    QComboBox *bitrateBox = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *okButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadPreset();
    void codecChanged();

    Preset &m_preset;
};
