// The encoder options dialog: lists filled from the current preset's format
// and codec, choices matched against the current preset, "Ok" naming the
// preset, the output options and their boxes per format.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "window/encoderoptionsdialog.h"
#include "presets/presettables.h"
#include "presetfixture.h"
#include "testsupport.h"

namespace {

// Collects the item texts of a combo box in index order, so a comparison checks both which entries
// the dialog offers and their order; an empty box gives an empty list.
QStringList entries(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Moves a closed, non-editable list to `text` with the arrow keys.
void pick(QComboBox *box, const QString &text)
{
    // findText returns -1 when no entry matches; QVERIFY2 then records the failure with the
    // missing text as its message and returns from pick only, so the calling lambda keeps running.
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    // Each arrow press moves a closed list by one entry, as a user would, through the box's own
    // key handling rather than setCurrentIndex; e.g. from index 0 to a target at index 2 takes two
    // Down presses.
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target)
        QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->currentText(), text);
}

// Runs the dialog modally; `interact` gets it once it is up.
bool runDialog(EncoderOptionsDialog &dialog, const std::function<void(EncoderOptionsDialog &)> &interact)
{
    // Set by the queued callback only when the active modal widget is this very dialog, and read
    // after execute returns.
    bool reached = false;
    // A zero-delay timer fires from the event loop that execute starts, so by then the dialog is
    // shown and modal; tying the call to &dialog drops it if the dialog is gone first.
    QTimer::singleShot(0, &dialog, [&] {
        auto *up = qobject_cast<EncoderOptionsDialog *>(QApplication::activeModalWidget());
        reached = up == &dialog;
        // If something else is modal, or nothing is, the dialog is rejected so execute returns and
        // the test cannot hang.
        if (!reached) {
            dialog.reject();
            return;
        }
        // interact ends the run itself by clicking Ok or Cancel, pressing Escape or closing the
        // dialog.
        interact(dialog);
        if (dialog.isVisible()) // a failed check left it open
            dialog.reject();
    });
    // Blocks until the dialog closes. The tests expect true after Ok and false after Cancel,
    // Escape or the close box, and they run the same dialog object again afterwards.
    const bool ok = dialog.execute();
    // Only a warning: the caller's checks on the result and the preset decide whether the test
    // fails.
    if (!reached)
        qWarning("dialog was not the active modal widget");
    return ok;
}
} // namespace

// Each slot runs with a fresh first-start preset and a shown host widget from init; the dialog is
// a local of each slot and is handed m_preset to edit.
class TestEncoderOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    // The tables are built once before any test; the _data functions and the dialogs read
    // presetTable, formatTable and codecTable afterwards.
    void initTestCase() { buildTables(); }
    void init();
    void cleanup();

    void dialogLayout();
    void dialogOpensOnCurrentPreset_data();
    void dialogOpensOnCurrentPreset();
    void codecSwitchSelectsAgainstCurrentPreset();
    void codecOutsideFormatFallsBackToFirst();
    void okNamesThePreset_data();
    void okNamesThePreset();
    void cancelChangesNothing();
    void closeBoxCountsAsCancel();
    void originalAudioOffersNoChoices();
    void outputOptions_data();
    void outputOptions();

private:
    // The dialog keeps hold of this object across runs: Ok writes the edited preset into it and
    // each execute reads it anew, which cancelChangesNothing and originalAudioOffersNoChoices rely
    // on.
    Preset m_preset;
    QWidget *m_host = nullptr; // stands in for the main window
};

void TestEncoderOptionsDialog::init()
{
    m_preset = firstStart();
    // The host becomes the dialog's parent; waiting until it is exposed gives the modal dialog a
    // shown window to open over.
    m_host = new QWidget;
    m_host->setGeometry(100, 400, 600, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
}

void TestEncoderOptionsDialog::cleanup()
{
    // Each dialog is a stack local destroyed when its slot returns, before cleanup runs, so
    // deleting the host here does not delete a dialog a second time.
    delete m_host;
    m_host = nullptr;
}

void TestEncoderOptionsDialog::dialogLayout()
{
    // Constructing the dialog is enough to lay it out; none of these checks shows it.
    EncoderOptionsDialog dialog(m_preset, m_host);
    QCOMPARE(dialog.windowTitle(), QString("Output Settings"));
    QCOMPARE(dialog.groupBox->title(), QString("  Audio Settings  "));
    QCOMPARE(dialog.size(), QSize(451, 297));
    QCOMPARE(dialog.okButton->text(), QString("Ok"));
    QCOMPARE(dialog.cancelButton->text(), QString("Cancel"));
    QCOMPARE(dialog.cancelButton->geometry(), QRect(255, 261, 90, 28));
    QCOMPARE(dialog.okButton->geometry(), QRect(351, 261, 90, 28));
    QCOMPARE(dialog.groupBox->geometry(), QRect(8, 8, 433, 169));
    QCOMPARE(dialog.outputBox->title(), QString("  Output  "));
    QCOMPARE(dialog.loudnessBox->text(), QString::fromUtf8("Normalize loudness (EBU R128, \u221216 LUFS)"));
    QCOMPARE(dialog.coverArtBox->text(), QString("Use a video frame as cover art"));
    // The option boxes lie inside their group, one under the other, between
    // the audio settings and the buttons.
    const QRect output = dialog.outputBox->geometry();
    QVERIFY(output.top() > dialog.groupBox->geometry().bottom());
    QVERIFY(output.bottom() < dialog.okButton->geometry().top());
    for (QCheckBox *box : {dialog.loudnessBox, dialog.coverArtBox}) {
        // A child's geometry is relative to its group box, so each check box is compared with a
        // rectangle of the group's size at the origin; its size hint must fit its width, with two
        // pixels of slack in height.
        QVERIFY(QRect(QPoint(0, 0), output.size()).contains(box->geometry()));
        QVERIFY(box->sizeHint().width() <= box->width());
        QVERIFY(box->sizeHint().height() <= box->height() + 2);
    }
    QVERIFY(!dialog.loudnessBox->geometry().intersects(dialog.coverArtBox->geometry()));
    // findChildren searches recursively, and sorting the texts keeps the comparison independent of
    // creation order.
    QStringList labels;
    for (const QLabel *l : dialog.groupBox->findChildren<QLabel *>())
        labels << l->text();
    labels.sort();
    QCOMPARE(labels, (QStringList{"Bitrate (kbps)", "Channels", "Encoder", "Sampling Rate (Hz)"}));
    // Arrow-key picking in pick needs lists that are not editable; each list also has the fixed
    // 145 by 21 size.
    for (QComboBox *box : {dialog.codecBox, dialog.channelsBox, dialog.samplingRateBox, dialog.bitrateBox}) {
        QVERIFY(!box->isEditable());
        QCOMPARE(box->size(), QSize(145, 21));
    }
}

// Each row gives a preset, the codec entries its format should offer, the four selections the
// dialog should open on and the bitrate entries of the chosen codec.
void TestEncoderOptionsDialog::dialogOpensOnCurrentPreset_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QStringList>("codecs");
    QTest::addColumn<QStringList>("choice"); // codec, channels, rate, bitrate
    QTest::addColumn<QStringList>("bitrates");
    // MP3's bitrate list comes from codec table row 0, split the way the dialog splits it, so the
    // expectation follows the table.
    const QStringList mp3Rates = splitCodecList(codecTable.at(0).bitrates);
    QTest::newRow("CD quality") << presetTable.at(0) << QStringList{"MP3"}
                                << QStringList{"MP3", "stereo", "44100", "320"} << mp3Rates;
    // Lossless codecs offer only "auto" as bitrate; the three PCM entries follow the table's
    // order, 16-bit, 24-bit, 8-bit.
    QTest::newRow("Audio CD") << presetTable.at(5) << QStringList{"PCM 16-bit", "PCM 24-bit", "PCM 8-bit"}
                              << QStringList{"PCM 16-bit", "stereo", "44100", "auto"} << QStringList{"auto"};
    QTest::newRow("DVD Audio") << presetTable.at(4) << QStringList{"PCM 16-bit", "PCM 24-bit", "PCM 8-bit"}
                               << QStringList{"PCM 24-bit", "stereo", "96000", "auto"} << QStringList{"auto"};
    QTest::newRow("AAC 256 kbps") << presetTable.at(7) << QStringList{"AAC"}
                                  << QStringList{"AAC", "stereo", "44100", "256"}
                                  << splitCodecList(codecTable.at(CodecId::Aac).bitrates);
    // FLAC presets store "source", which both lists show as "Same as source".
    QTest::newRow("Lossless FLAC") << presetTable.at(10) << QStringList{"FLAC 16-bit", "FLAC 24-bit"}
                                   << QStringList{"FLAC 16-bit", "Same as source", "Same as source", "auto"}
                                   << QStringList{"auto"};
    // Opus voice shows a short bitrate list of its own, and its preset's 48 sits third in it.
    QTest::newRow("Opus voice") << presetTable.at(14) << QStringList{"Opus", "Opus voice"}
                                << QStringList{"Opus voice", "mono", "48000", "48"}
                                << QStringList{"96", "64", "48", "32"};
    QTest::newRow("Vorbis 192 kbps") << presetTable.at(15) << QStringList{"Vorbis"}
                                     << QStringList{"Vorbis", "stereo", "44100", "192"}
                                     << splitCodecList(codecTable.at(CodecId::Vorbis).bitrates);
    // Copying the original codec leaves only "auto" in every list.
    QTest::newRow("Bit-exact copy") << presetTable.at(17) << QStringList{"Original codec"}
                                    << QStringList{"Original codec", "auto", "auto", "auto"} << QStringList{"auto"};
    // Values no list offers leave the first entry selected.
    QTest::newRow("foreign values") << P("x", 0, 0, "12345", "999", "Stereo") << QStringList{"MP3"}
                                    << QStringList{"MP3", "stereo", "48000", "320"} << mp3Rates;
}

// The dialog is cancelled after the checks, so the preset must come back untouched.
void TestEncoderOptionsDialog::dialogOpensOnCurrentPreset()
{
    QFETCH(Preset, preset);
    QFETCH(QStringList, codecs);
    QFETCH(QStringList, choice);
    QFETCH(QStringList, bitrates);
    m_preset = preset;
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        QCOMPARE(entries(d.codecBox), codecs);
        QCOMPARE(d.codecBox->currentText(), choice.at(0));
        QCOMPARE(d.channelsBox->currentText(), choice.at(1));
        QCOMPARE(d.samplingRateBox->currentText(), choice.at(2));
        QCOMPARE(d.bitrateBox->currentText(), choice.at(3));
        QCOMPARE(entries(d.bitrateBox), bitrates);
        // Each list shows its values, "source" as "Same as source".
        QStringList channels, rates;
        for (const QString &value : splitCodecList(d.codec.channels))
            channels << valueText(value);
        for (const QString &value : splitCodecList(d.codec.samplingRates))
            rates << valueText(value);
        QCOMPARE(entries(d.channelsBox), channels);
        QCOMPARE(entries(d.samplingRateBox), rates);
        // The dialog's format is the table entry findFormat locates for the preset's formatId, and
        // codecId matches the chosen codec entry.
        QCOMPARE(d.format.id, formatTable.at(findFormat(preset.formatId)).id);
        QCOMPARE(d.codecId, d.codec.id);
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == preset);
}

// Picks made before a codec switch do not survive it: the new codec's lists are selected again
// from m_preset, which the picks have not touched yet.
void TestEncoderOptionsDialog::codecSwitchSelectsAgainstCurrentPreset()
{
    m_preset = P("Custom", 1, 1, "48000", "auto", "5.1", 0);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.channelsBox->currentText(), QString("5.1"));
        // codecNumber is the position in the codec list, 0 here, while codecId holds the table id,
        // 1 at opening.
        QCOMPARE(d.codecNumber, 0);
        pick(d.samplingRateBox, "22050");
        pick(d.channelsBox, "mono");
        pick(d.codecBox, "PCM 8-bit");
        QCOMPARE(d.codecId, 3);
        QCOMPARE(entries(d.channelsBox), (QStringList{"stereo", "mono", "5.1", "7.1", "Same as source"}));
        QCOMPARE(d.channelsBox->currentText(), QString("5.1")); // the preset's, not the pick
        // Matched against the current preset, not the rate picked before.
        QCOMPARE(d.samplingRateBox->currentText(), QString("48000"));
        QCOMPARE(d.bitrateBox->currentText(), QString("auto"));
        // Switching to PCM 24-bit and back reselects 5.1 each time, so Ok stores codec 3 with the
        // preset's other values and the caption Custom.
        pick(d.codecBox, "PCM 24-bit");
        QCOMPARE(d.channelsBox->currentText(), QString("5.1"));
        pick(d.codecBox, "PCM 8-bit");
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    // The image index 0 passes through unchanged.
    QVERIFY(m_preset == P("Custom", 1, 3, "48000", "auto", "5.1", 0));
}

// Codec 1 is not among format 0's codecs, which offer only MP3, so the dialog opens on the first
// entry with codecNumber 0 and codecId 0; the bitrate 128 is still matched.
void TestEncoderOptionsDialog::codecOutsideFormatFallsBackToFirst()
{
    m_preset = P("Odd", 0, 1, "44100", "128", "stereo", 2);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.codecBox->currentText(), QString("MP3"));
        QCOMPARE(d.codecNumber, 0);
        QCOMPARE(d.codecId, 0);
        QCOMPARE(d.bitrateBox->currentText(), QString("128"));
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    // Ok stores codec 0; the resulting values carry the built-in caption "For Mobile Devices"
    // rather than Custom, and the image index stays 2.
    QCOMPARE(m_preset.codecId, 0);
    QCOMPARE(m_preset.caption, QString("For Mobile Devices"));
    QCOMPARE(m_preset.imageIndex, 2);
}

// Picks are applied in column order, codec first, since a codec switch reselects the other lists
// from the preset.
void TestEncoderOptionsDialog::okNamesThePreset_data()
{
    QTest::addColumn<Preset>("start");
    QTest::addColumn<QStringList>("picks"); // codec, channels, rate, bitrate; empty = leave
    QTest::addColumn<Preset>("result");
    QTest::addColumn<QString>("panel");
    // Only the bitrate changes, to 256; the caption becomes Custom and the panel text lists codec,
    // rate, channels and bitrate.
    QTest::newRow("CD quality at 256") << presetTable.at(0) << QStringList{"", "", "", "256"}
                                       << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                                       << " MP3 - Custom (MP3, 44100Hz, stereo, 256kbps)";
    // Starting from DVD Audio, picking PCM 16-bit, stereo and 32000 gives values that carry the
    // built-in caption "FM Radio" with image 0.
    QTest::newRow("FM Radio by hand") << presetTable.at(4) << QStringList{"PCM 16-bit", "stereo", "32000", ""}
                                      << P("FM Radio", 1, 1, "32000", "auto", "stereo", 0)
                                      << " WAV - FM Radio (PCM 16-bit, 32000Hz, stereo)";
    // The first-start preset is named "CD Quality" at 160 kbps while the built-in CD quality has
    // 320, so Ok without any pick still renames it Custom.
    QTest::newRow("untouched first start")
        << firstStart() << QStringList{"", "", "", ""} << P("Custom", 0, 0, "44100", "160", "stereo", 1)
        << " MP3 - Custom (MP3, 44100Hz, stereo, 160kbps)";
    // Picking 320 on a Custom preset with the other values of presetTable row 0 gives back that
    // row exactly, caption included.
    QTest::newRow("back to a built-in") << P("Custom", 0, 0, "44100", "256", "stereo", 1)
                                        << QStringList{"", "", "", "320"} << presetTable.at(0)
                                        << " MP3 - CD quality (MP3, 44100Hz, stereo, 320kbps)";
    // "Same as source" is stored as "source", a value no older setting had.
    QTest::newRow("MP3 same as source") << presetTable.at(0) << QStringList{"", "Same as source", "Same as source", ""}
                                        << P("Custom", 0, 0, "source", "320", "source", 1)
                                        << " MP3 - Custom (MP3, source rate, source channels, 320kbps)";
    // Picking both source values on FLAC codec 5 at 48000 gives presetTable row 10 exactly.
    QTest::newRow("FLAC as the source has it")
        << P("Custom", 3, 5, "48000", "auto", "stereo", 0) << QStringList{"", "Same as source", "Same as source", ""}
        << presetTable.at(10)
        << " FLAC - Lossless FLAC (FLAC, source depth (float: 24-bit, not identical), "
           "source rate, source channels)";
    // AAC offers 7.1; the bitrate 256 stays from the starting preset.
    QTest::newRow("AAC 7.1") << presetTable.at(7) << QStringList{"", "7.1", "", ""}
                             << P("Custom", 2, 4, "44100", "256", "7.1", 1)
                             << " AAC - Custom (AAC, 44100Hz, 7.1, 256kbps)";
}

void TestEncoderOptionsDialog::okNamesThePreset()
{
    QFETCH(Preset, start);
    QFETCH(QStringList, picks);
    QFETCH(Preset, result);
    QFETCH(QString, panel);
    m_preset = start;
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        // Boxes are listed in the picks' column order; an empty pick leaves a box as the dialog
        // opened it.
        QComboBox *boxes[] = {d.codecBox, d.channelsBox, d.samplingRateBox, d.bitrateBox};
        for (int i = 0; i < 4; ++i)
            if (!picks.at(i).isEmpty())
                pick(boxes[i], picks.at(i));
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    // Comparing the caption first gives a readable message on failure before the whole-preset
    // equality.
    QCOMPARE(m_preset.caption, result.caption);
    QVERIFY(m_preset == result);
    // formatBoxCaption builds the panel text from the stored preset alone.
    QCOMPARE(formatBoxCaption(m_preset), panel);
}

// Picks made before Cancel are dropped both from the preset and from the dialog itself.
void TestEncoderOptionsDialog::cancelChangesNothing()
{
    m_preset = presetTable.at(0);
    EncoderOptionsDialog dialog(m_preset, m_host);
    bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        pick(d.bitrateBox, "64");
        pick(d.channelsBox, "mono");
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(0));

    // The next opening starts from the preset again.
    ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        QCOMPARE(d.bitrateBox->currentText(), QString("320"));
        QCOMPARE(d.channelsBox->currentText(), QString("stereo"));
        // A closed combo box leaves Escape to the dialog, which then ends as rejected, like
        // Cancel.
        QTest::keyClick(d.codecBox, Qt::Key_Escape);
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(0));
}

void TestEncoderOptionsDialog::closeBoxCountsAsCancel()
{
    m_preset = presetTable.at(5);
    EncoderOptionsDialog dialog(m_preset, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        pick(d.codecBox, "PCM 24-bit");
        // close() on a shown dialog ends it as rejected, so the result is false and the picked PCM
        // 24-bit is not stored.
        d.close();
    });
    QVERIFY(!ok);
    QVERIFY(m_preset == presetTable.at(5));
}

void TestEncoderOptionsDialog::originalAudioOffersNoChoices()
{
    m_preset = presetTable.at(17);
    // Both stored options are on: normalize loudness first, cover art second.
    OutputOptions options{true, true};
    EncoderOptionsDialog dialog(m_preset, options, m_host);
    const bool ok = runDialog(dialog, [](EncoderOptionsDialog &d) {
        // For a bit-exact copy only the codec list stays usable; channels, rate and bitrate are
        // disabled.
        QVERIFY(d.codecBox->isEnabled());
        QVERIFY(!d.channelsBox->isEnabled());
        QVERIFY(!d.samplingRateBox->isEnabled());
        QVERIFY(!d.bitrateBox->isEnabled());
        // A copy keeps the track's level.
        QVERIFY(!d.loudnessBox->isEnabled());
        // The loudness box shows unticked although the stored option is on.
        QVERIFY(!d.loudnessBox->isChecked());
        QVERIFY(d.coverArtBox->isEnabled());
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QVERIFY(ok);
    QVERIFY(m_preset == presetTable.at(17));
    // Ok with the loudness box disabled leaves the stored normalize choice on.
    QVERIFY(options == (OutputOptions{true, true})); // the stored choice stays

    // Another format offers its lists again.
    m_preset = presetTable.at(12);
    // The same dialog run again on a preset of another format re-enables its lists and ticks the
    // loudness box from the stored option; the result of this run is not checked.
    runDialog(dialog, [](EncoderOptionsDialog &d) {
        QVERIFY(d.channelsBox->isEnabled());
        QVERIFY(d.samplingRateBox->isEnabled());
        QVERIFY(d.bitrateBox->isEnabled());
        QVERIFY(d.loudnessBox->isEnabled());
        QVERIFY(d.loudnessBox->isChecked());
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
}

void TestEncoderOptionsDialog::outputOptions_data()
{
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<bool>("normalize"); // stored
    QTest::addColumn<bool>("coverArt");  // stored
    // e.g. "E- Ex" means the loudness box enabled and unticked, the cover art box enabled and
    // ticked.
    QTest::addColumn<QString>("shown");  // enabled (E/-) and ticked (x/-) of both boxes
    // Object names of the check boxes to click, found with findChild: "normalize" or "coverart".
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("normalizeAfter");
    QTest::addColumn<bool>("coverArtAfter");
    QTest::newRow("MP3 defaults, loudness on")
        << presetTable.at(0) << false << true << "E- Ex" << QStringList{"normalize"} << true << true << true;
    QTest::newRow("MP3, cover off") << presetTable.at(0) << false << true << "E- Ex" << QStringList{"coverart"} << true
                                    << false << false;
    QTest::newRow("Opus, untouched") << presetTable.at(14) << true << false << "Ex E-" << QStringList{} << true << true
                                     << false;
    QTest::newRow("Vorbis, both") << presetTable.at(15) << false << false << "E- E-"
                                  << QStringList{"normalize", "coverart"} << true << true << true;
    // A WAV file holds no picture: the box is off and keeps the stored value.
    QTest::newRow("WAV") << presetTable.at(5) << true << true << "Ex --" << QStringList{"normalize"} << true << false
                         << true;
    // The loudness box is disabled and unticked though stored on; after Ok normalize stays on
    // while the clicked cover art turns on.
    QTest::newRow("copy") << presetTable.at(17) << true << false << "-- E-" << QStringList{"coverart"} << true << true
                          << true;
    // Cancel after clicking both boxes leaves the stored false and true.
    QTest::newRow("cancel") << presetTable.at(10) << false << true << "E- Ex" << QStringList{"normalize", "coverart"}
                            << false << false << true;
}

void TestEncoderOptionsDialog::outputOptions()
{
    QFETCH(Preset, preset);
    QFETCH(bool, normalize);
    QFETCH(bool, coverArt);
    QFETCH(QString, shown);
    QFETCH(QStringList, clicks);
    QFETCH(bool, confirm);
    QFETCH(bool, normalizeAfter);
    QFETCH(bool, coverArtAfter);
    m_preset = preset;
    OutputOptions options{normalize, coverArt};
    EncoderOptionsDialog dialog(m_preset, options, m_host);
    const bool ok = runDialog(dialog, [&](EncoderOptionsDialog &d) {
        // Two letters per box: E or - for enabled, x or - for ticked.
        auto state = [](const QCheckBox *box) {
            return QString(box->isEnabled() ? "E" : "-") + (box->isChecked() ? "x" : "-");
        };
        QCOMPARE(state(d.loudnessBox) + ' ' + state(d.coverArtBox), shown);
        // Clicks each named box once, toggling it before Ok or Cancel.
        for (const QString &name : clicks)
            QTest::mouseClick(d.findChild<QCheckBox *>(name), Qt::LeftButton);
        QTest::mouseClick(confirm ? d.okButton : d.cancelButton, Qt::LeftButton);
    });
    QCOMPARE(ok, confirm);
    QCOMPARE(options.normalizeLoudness, normalizeAfter);
    QCOMPARE(options.coverArt, coverArtAfter);
    // In each row Ok on an unedited built-in preset writes back an equal preset, so the option
    // clicks alone leave it as it was.
    QVERIFY(m_preset == preset);
}

QS_TEST_MAIN(TestEncoderOptionsDialog)

#include "tst_encoderoptionsdialog.moc"
