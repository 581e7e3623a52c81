#pragma once

// The preset chooser: a drop-down with the output formats on the left and
// the presets of the selected format on the right. Choosing a preset copies
// it into the preset it edits (the settings' current preset) and reports it.
//
// Wiring in the main window:
//   presetChooser = new PresetChooser(Settings.preset, this);
//   connect(presetChooser, &PresetChooser::presetChanged, this,
//           [this] { formatbox->setText(formatBoxCaption(Settings.preset)); });
//   ...on a mouse press on formatbox: presetChooser->dropDownAbove(formatbox);

#include <QIcon>
#include <QStyledItemDelegate>

#include "window/popupframe.h"
#include "presets/presettables.h"

class QTreeWidget;
class QTreeWidgetItem;

// Icons of the chooser's lists: formats by formatTable row (0 MP3, 1 WAV,
// 2 AAC, 3 FLAC, 4 Opus, 5 Ogg Vorbis, 6 original audio; the row of a format
// ID is findFormat(id)), presets by Preset::imageIndex (0 hi-fi, 1 CD,
// 2 portable player, 3 radio, 4 speech, 5 original audio). MP3, WAV and the
// first five preset pictures come from the desktop theme when it has them.
QIcon formatIcon(int index);
QIcon presetIcon(int index);

// Draws a preset row: icon, caption and a grey one-line description.
class PresetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ItemHeight = 40;
    // RGB(183,222,255), the same as the conversion list's selection.
    static QColor highlightColor() { return QColor(183, 222, 255); }

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class PresetChooser : public PopupFrame
{
    Q_OBJECT
public:
    // Role of a preset node's presetTable row number.
    static constexpr int PresetRowRole = Qt::UserRole + 1;

    // `preset` is the current preset the chooser edits; it must outlive the
    // chooser (the settings record does).
    explicit PresetChooser(Preset &preset, QWidget *parent = nullptr);

    QTreeWidget *formatTree = nullptr;
    QTreeWidget *presetTree = nullptr;

signals:
    // The current preset has been replaced by a chosen presetTable row.
    void presetChanged(const Preset &preset);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The lists' colours for the light or dark palette in use.
    void applyColors();
    void createLists();
    void selectCurrentPreset();
    void showFormatPresets();
    void presetSelectionChanged();
    void presetClicked(QTreeWidgetItem *item);
    void presetActivated(QTreeWidgetItem *item);
    void choose(int presetRow);

    Preset &m_preset;
    bool m_filling = false;
};
