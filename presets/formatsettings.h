#pragma once

// "Output Settings": fine-tunes the current preset within its format (codec,
// channels, sampling rate, bitrate), offering only the values of the codec
// tables. On "Ok" the choice goes into the preset, which is then named after
// the matching built-in preset or "Custom".
//
// In the main window:
//   PresetEditorForm = new TPresetEditorForm(Settings.preset, this);
//   ...PresetEditorActionExecute:
//   if (PresetEditorForm->Execute())
//       formatbox->setText(FormatBoxCaption(Settings.preset));

#include <QDialog>

#include "presets/presetsunit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TPresetEditorForm : public QDialog
{
    Q_OBJECT
public:
    // `preset` is the current preset the dialog edits; it must outlive the
    // dialog (the settings record does).
    explicit TPresetEditorForm(TPreset &preset, QWidget *parent = nullptr);

    // Shows the dialog modally. On "Ok" writes the choice into the preset,
    // re-derives its caption and returns true; otherwise changes nothing.
    bool Execute();

    // Writes the lists' current choice into `preset` and names it.
    void ApplyTo(TPreset &preset) const;

    // Fields: the codec selected in CodecBox, its position when the dialog
    // opened, its ID, and the current preset's format.
    TAudioCodec codec;
    qint32 codecnum = 0;
    qint32 codecID = 0;
    TFormat format;

    QGroupBox *GroupBox = nullptr;
    QComboBox *CodecBox = nullptr;
    QComboBox *ChannelsBox = nullptr;
    QComboBox *SRBox = nullptr;
    QComboBox *BitrateBox = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void CodecBoxChange();

    TPreset &FPreset;
};
