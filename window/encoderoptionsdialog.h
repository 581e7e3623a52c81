#pragma once

// "Output Settings": fine-tunes the current preset within its format (codec,
// channels, sampling rate, bitrate), offering only the values of the codec
// tables, and sets the output options (loudness, cover picture). On "Ok" the
// choice goes into the preset, which is then named after the matching
// built-in preset or "Custom", and into the options.
//
// In the main window:
//   encoderOptionsDialog = new EncoderOptionsDialog(appSettings.preset,
//                                                   appSettings.outputOptions, this);
//   ...showEncoderOptions:
//   if (encoderOptionsDialog->execute())
//       formatbox->setText(formatBoxCaption(Settings.preset));

#include <QDialog>

#include "presets/presettables.h"

class QCheckBox;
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
    // The same, also editing `options` (which must outlive the dialog too).
    EncoderOptionsDialog(Preset &preset, OutputOptions &options, QWidget *parent = nullptr);

    // Shows the dialog modally. On "Ok" writes the choice into the preset,
    // re-derives its caption, writes the options and returns true; otherwise
    // changes nothing.
    bool execute();

    // Writes the lists' current choice into `preset` and names it.
    void applyTo(Preset &preset) const;
    // Writes the check boxes into `options`. A box that does not apply to
    // the format (loudness for a copy, a cover for WAV) leaves its value.
    void applyTo(OutputOptions &options) const;

    // Fields: the codec selected in codecBox, its position when the dialog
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
    QGroupBox *outputBox = nullptr;
    QCheckBox *loudnessBox = nullptr;
    QCheckBox *coverArtBox = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *okButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The buttons' look for the light or dark palette in use.
    void applyColors();
    void loadPreset();
    void codecChanged();

    Preset &m_preset;
    OutputOptions m_ownOptions; // edited when the caller has none
    OutputOptions &m_options;
};
