/*
 * Tests the batch conversion, from its window-free helpers up to the real program run in its
 * automatic mode. Output-path, progress and overwrite-decision functions are checked against
 * tables of rows, and PartFile against a real temporary folder. For window tests, each case builds
 * a MainWindow with ready rows and runs a batch through runBatch. Meanwhile a DialogDriver answers
 * every modal dialog from a timer and records what it saw. Outputs are then checked on disk with
 * audioFacts, which decodes them through the FFmpeg libraries. init gives each case fresh input
 * and output folders under one temporary directory created for the whole run.
 */
#include "programfixture.h"
#include "testsupport.h"

#include "batch/outputpaths.h"
#include "batch/overwriteprompt.h"
#include "batch/batchprogress.h"
#include "batch/partfile.h"
#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "window/intakecontroller.h"
#include "window/mainwindow.h"
#include "windowparts.h"
#include "engine/conversionjob.h"
#include "listview/conversionlist.h"
#include "window/encoderoptionsdialog.h"
#include "window/presetchooser.h"
#include "presets/presettables.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

using QsTest::filesIn;
using QsTest::readAll;
using QsTest::writeFile;

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <sys/stat.h>

#include <algorithm>
#include <memory>


namespace {

// ---------------------------------------------------------------------------
// Facts of a media file's first audio stream, read with the FFmpeg libraries.

struct AudioFacts
{
    // Set only after the whole stream has been decoded; codec, rate and channels can already be
    // filled when this stays false because the decoder could not be opened.
    bool ok = false;
    QString codec;
    int rate = 0;
    int channels = 0;
    double duration = -1; // seconds
};

// The deleters below let unique_ptr release FFmpeg objects on every early return; each passes the
// address of its own copy of the pointer, because the FFmpeg free calls take a pointer to a
// pointer.
struct FormatCloser
{
    void operator()(AVFormatContext *c) const { avformat_close_input(&c); }
};
struct CodecFree
{
    void operator()(AVCodecContext *c) const { avcodec_free_context(&c); }
};
struct PacketFree
{
    void operator()(AVPacket *p) const { av_packet_free(&p); }
};
struct FrameFree
{
    void operator()(AVFrame *f) const { av_frame_free(&f); }
};

// The duration is what a player hears: the decoded samples (encoder delay
// and padding removed) over the sampling rate.
AudioFacts audioFacts(const QString &path)
{
    // Starts as a failure with duration -1, so every early return reports ok false.
    AudioFacts f;
    AVFormatContext *raw = nullptr;
    // QFile::encodeName gives the local 8-bit file name form that the C library expects.
    if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return f;
    // Owned only from here on: if avformat_open_input fails, FFmpeg frees the context itself and
    // leaves raw null.
    std::unique_ptr<AVFormatContext, FormatCloser> fmt(raw);
    if (avformat_find_stream_info(fmt.get(), nullptr) < 0)
        return f;
    const AVCodec *decoder = nullptr;
    // Picks FFmpeg's preferred audio stream and its decoder in one call; a negative index or no
    // decoder means there is no audio that can be decoded.
    const int idx = av_find_best_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (idx < 0 || !decoder)
        return f;
    const AVStream *st = fmt->streams[idx];
    // The codec name comes from the stream's codec id, e.g. "mp3" or "pcm_s16le", which are the
    // strings the convert rows compare against.
    f.codec = QString::fromLatin1(avcodec_get_name(st->codecpar->codec_id));
    f.rate = st->codecpar->sample_rate;
    f.channels = st->codecpar->ch_layout.nb_channels;

    // A decoder is opened only to count samples: the container's stated duration would still
    // include encoder delay and padding.
    std::unique_ptr<AVCodecContext, CodecFree> dec(avcodec_alloc_context3(decoder));
    if (!dec || avcodec_parameters_to_context(dec.get(), st->codecpar) < 0
        || avcodec_open2(dec.get(), decoder, nullptr) < 0)
        return f;
    std::unique_ptr<AVPacket, PacketFree> pkt(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
    int64_t samples = 0;
    // Takes every frame the decoder has ready; avcodec_receive_frame returns a negative code
    // (again or end of stream) once none is left, which ends the loop.
    auto drain = [&] {
        while (avcodec_receive_frame(dec.get(), frame.get()) >= 0) {
            samples += frame->nb_samples;
            av_frame_unref(frame.get());
        }
    };
    // Packets of other streams, and packets the decoder refuses, are only unreferenced so the
    // packet can be reused.
    while (av_read_frame(fmt.get(), pkt.get()) >= 0) {
        if (pkt->stream_index == idx && avcodec_send_packet(dec.get(), pkt.get()) >= 0)
            drain();
        av_packet_unref(pkt.get());
    }
    // A null packet puts the decoder into draining mode, so the frames it still holds come out in
    // the drain that follows.
    avcodec_send_packet(dec.get(), nullptr);
    drain();
    // With a rate of 0 the duration stays -1; e.g. 88200 samples at 44100 Hz give 2.0 s.
    if (f.rate > 0)
        f.duration = double(samples) / f.rate;
    // Reached even when no samples were decoded, so ok alone does not prove the file has sound.
    f.ok = true;
    return f;
}


// Matches by substring, so a name such as ".movie.part1.part-..." counts while an output such as
// "movie.part1.mp3" does not, since its "part" is not followed by a dash.
QStringList partFilesIn(const QString &dir)
{
    return filesIn(dir).filter(QStringLiteral(".part-"));
}

// ---------------------------------------------------------------------------
// Answers the program's modal dialogs as a user would, from a timer.

struct Box
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Null for boxes shown without a parent; tests compare it with the window to see where a box
    // was anchored.
    QWidget *parent = nullptr;
};

// Polls for the active modal widget every 10 ms and answers it by its type. Overwrite questions
// use `answers`, save dialogs use `saveNames`, folder choosers use `folderPick`, the encoder
// options dialog uses `bitratePick`, and any other message box gets its first button. Each counter
// and list grows as dialogs are seen.
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(QObject *parent = nullptr)
        : QObject(parent)
    {
        // A timer keeps firing inside the nested event loop of any modal exec(), which is what
        // lets the driver answer dialogs that block the code under test.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
        m_timer.start();
    }

    // Answers for the overwrite question, in order: "yes", "no", "new" or
    // "esc", with "+" when "Apply action to the all files" is to be ticked.
    // When they run out, "yes".
    QStringList answers;
    // Replies to the new-name dialog: a file name inside `saveFolder`, or
    // an empty string to cancel.
    QStringList saveNames;
    QString saveFolder;
    // Folder picked in a folder chooser.
    QString folderPick;
    // Bitrate to pick in the encoder options dialog; empty to cancel it.
    QString bitratePick;

    QList<Box> boxes;             // other message boxes, in order
    int questions = 0;            // overwrite questions shown
    int saveDialogs = 0;          // new-name dialogs shown
    int replaceConfirmations = 0; // "replace?" prompts of the save dialog
    QStringList saveFilters;
    QStringList saveStarts;    // folder each new-name dialog opened on
    QStringList saveSuffixes;  // its default suffix
    QStringList folderTitles;  // caption of each folder chooser
    QStringList folderStarts;  // folder each folder chooser opened on
    QStringList questionTexts; // informative text of each question

    // Looks at every box recorded since the last reset, so a title seen in an earlier batch still
    // counts until reset() is called.
    bool sawBox(const QString &title) const
    {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box &b) { return b.title == title; });
    }
    // Clears only what was recorded; the scripted answers, names and picks are left as they are
    // and must be set again by the test if needed.
    void reset()
    {
        boxes.clear();
        questions = saveDialogs = replaceConfirmations = 0;
        questionTexts.clear();
        saveFilters.clear();
        saveStarts.clear();
        saveSuffixes.clear();
        folderTitles.clear();
        folderStarts.clear();
    }

private:
    // Runs on every timer tick; the dialog is answered later from a queued call so that poll
    // itself returns quickly.
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        // Skips a dialog whose answer is already queued or still running, so one dialog is never
        // answered twice.
        if (!w || !w->isVisible() || w == m_handling)
            return;
        // Remembered until the queued answer returns; while answer() sits inside a nested modal it
        // opened, a different widget is active, so poll still serves that one.
        m_handling = w;
        // Act from a fresh event so that a dialog opened by the answer (the
        // save dialog's replace prompt) is served by this timer too.
        QMetaObject::invokeMethod(
            this,
            [this, p = QPointer<QWidget>(w)] {
                // The QPointer turns null if the dialog was destroyed before the queued call ran,
                // in which case there is nothing to answer.
                if (p)
                    answer(p);
                m_handling = nullptr;
            },
            Qt::QueuedConnection);
    }

    // Message boxes are told apart by object name and parent: the overwrite question, the file
    // dialog's own replace prompt, and any other box.
    void answer(QWidget *w)
    {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (box->objectName() == QLatin1String("overwriteQuestion")) {
                ++questions;
                questionTexts << box->informativeText();
                // Once the scripted answers run out every further question gets "yes".
                QString a = answers.isEmpty() ? QStringLiteral("yes") : answers.takeFirst();
                const bool tick = a.endsWith(QLatin1Char('+'));
                if (tick)
                    a.chop(1);
                // Ticks the box when the answer has "+", and otherwise leaves it as it was, so a
                // tick set earlier is never cleared here.
                box->checkBox()->setChecked(tick || box->checkBox()->isChecked());
                if (a == QLatin1String("esc")) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                // Anything other than "yes" or "no" (in practice "new") picks the new-name button.
                const QString name = a == QLatin1String("yes")  ? QStringLiteral("yesButton")
                                     : a == QLatin1String("no") ? QStringLiteral("noButton")
                                                                : QStringLiteral("newNameButton");
                // Buttons are found by the object names the program gives them, not by their
                // labels.
                box->findChild<QAbstractButton *>(name)->click();
                return;
            }
            // A message box owned by a QFileDialog is its "replace existing file?" confirmation;
            // it is always accepted with Yes.
            if (qobject_cast<QFileDialog *>(box->parentWidget())) {
                ++replaceConfirmations;
                box->button(QMessageBox::Yes)->click();
                return;
            }
            // Recorded before clicking, because the click closes and can destroy the box.
            boxes << Box{box->windowTitle(), box->text(), box->icon(), box->parentWidget()};
            box->buttons().constFirst()->click();
            return;
        }
        if (auto *fd = qobject_cast<QFileDialog *>(w)) {
            // Save-mode file dialogs are the new-name dialog; any other file dialog is treated as
            // the folder chooser.
            if (fd->acceptMode() == QFileDialog::AcceptSave) {
                ++saveDialogs;
                saveFilters << fd->nameFilters().join(QLatin1Char(';'));
                saveStarts << fd->directory().absolutePath();
                saveSuffixes << fd->defaultSuffix();
                // An empty name, or no name left in the list, cancels the dialog, which the batch
                // takes as a skipped row.
                const QString name = saveNames.isEmpty() ? QString() : saveNames.takeFirst();
                if (name.isEmpty()) {
                    fd->reject();
                    return;
                }
                // Typed into the dialog's name box, as a user would.
                fd->setDirectory(saveFolder);
                // "fileNameEdit" is the name box of Qt's own widget-based file dialog; with a
                // native dialog it would not be found and the check fails.
                auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                edit->setText(name);
                // accept() is virtual, so QFileDialog's own accept still runs: it reads the typed
                // name and may raise the replace confirmation handled above.
                static_cast<QDialog *>(fd)->accept();
                return;
            }
            // The title and start folder are recorded even when the pick is empty and the chooser
            // is cancelled.
            folderTitles << fd->windowTitle();
            folderStarts << fd->directory().absolutePath();
            if (folderPick.isEmpty()) {
                fd->reject();
                return;
            }
            fd->setDirectory(folderPick);
            static_cast<QDialog *>(fd)->accept();
            return;
        }
        // The encoder options dialog's controls are used directly through its public members.
        if (auto *editor = qobject_cast<EncoderOptionsDialog *>(w)) {
            if (bitratePick.isEmpty()) {
                editor->cancelButton->click();
                return;
            }
            editor->bitrateBox->setCurrentText(bitratePick);
            editor->okButton->click();
            return;
        }
        // Any other dialog is dismissed so that no test can hang waiting on it.
        if (auto *dlg = qobject_cast<QDialog *>(w))
            dlg->reject();
    }

    QTimer m_timer;
    // Guarded pointer, so a dialog closed and deleted in the meantime reads as null.
    QPointer<QWidget> m_handling;
};

// Records where QDesktopServices was asked to open a local folder.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Each URL handed to QDesktopServices for the "file" scheme, in order.
    QList<QUrl> urls;
public slots:
    // Must be a slot: QDesktopServices::setUrlHandler calls it by name, which is why the class has
    // Q_OBJECT and the moc output is included at the end of the file.
    void open(const QUrl &url) { urls << url; }
};

// Linear search of the built preset table by caption; an unknown caption silently yields the
// default preset, which is why convert checks the caption after setting it.
Preset presetNamed(const QString &caption)
{
    buildTables();
    for (const Preset &p : presetTable)
        if (p.caption == caption)
            return p;
    return defaultPreset();
}

} // namespace

// QtTest runs the private slots in declaration order: initTestCase once, then init before each
// function and before each data row of a data-driven function.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Pieces without a window.
    void outputPath_data();
    void outputPath();
    void progress_data();
    void progress();
    void overwriteStep_data();
    void overwriteStep();
    void answers_data();
    void answers();
    void partFile();
    void partFileLimits_data();
    void partFileLimits();
    void partFileUnwritableFolder();
    void partFileClaimsFreeNamesOnly();
    void staleTemporaryFiles();

    // The batch in the main window.
    void convert_data();
    void convert();
    void sameFolderWithMissingOutputFolder();
    void refusedStarts();
    void overwrite_data();
    void overwrite();
    void overwriteQuestionLooks();
    void tickClearedForNextBatch();
    void stopMidRow();
    void windowGoneMidRowLeavesNothing();
    void badRowsFailAndKeepOtherFiles();
    void noEncoder();
    void encoderFaults_data();
    void encoderFaults();
    void unwritableOutputFolder();
    void openFolderWhenFinished();
    void outputFolderChooser();
    void presetChooserRewritesFormatBox();
    void encoderOptionsRewriteFormatBox();

    // The automatic mode, as the real program.
    void automaticMode_data();
    void automaticMode();

private:
    // A window with rows for `inputs`; Settings point the output at `out`.
    std::unique_ptr<MainWindow> makeWindow(const QStringList &inputs);
    ConversionListModel *model(MainWindow &w) const;
    QStringList statuses(MainWindow &w) const;
    // Starts a batch and waits until its end box is answered and the
    // controls are back.
    bool runBatch(MainWindow &w, DialogDriver &driver, int timeoutMs = 120000);
    // Copies a fixture into this case's input folder under a chosen name and returns its path, or
    // an empty string if the copy failed.
    QString copyInput(const QString &fixture, const QString &name);

    QString m_av;      // 2 s video with stereo 44.1 kHz sound
    QString m_long;    // long sound, for stopping in mid-row
    QString m_noAudio; // video without sound
    QTemporaryDir m_tmp;
    QString m_in;
    QString m_out;
};

// Makes the shared fixtures once: a 2 s video with sound, a video without sound and a 900 s tone
// used to stop a batch while a row is running.
void TestBatch::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    // Keeps libav's own log lines out of the test output when audioFacts reads files.
    av_log_set_level(AV_LOG_QUIET);
    m_av = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_av.isEmpty());
    m_noAudio = QsTest::videoOnly(1.0);
    QVERIFY(!m_noAudio.isEmpty());
    // Encoded as MP2 at 64 kbit/s so the long file stays small while converting it still takes
    // long enough to be stopped mid-row.
    m_long = QsTest::media(
        QStringLiteral("sine-900s.mkv"),
        {"-f", "lavfi", "-i", "sine=frequency=330:sample_rate=44100:duration=900", "-c:a", "mp2", "-b:a", "64k"});
    QVERIFY(!m_long.isEmpty());
    buildTables();
}

void TestBatch::init()
{
    // Fresh input and output folders for every case.
    static int n = 0;
    // The counter never resets, so folders of earlier cases stay under m_tmp and are removed with
    // it at the end of the run.
    ++n;
    m_in = m_tmp.filePath(QStringLiteral("in%1").arg(n));
    m_out = m_tmp.filePath(QStringLiteral("out%1").arg(n));
    QVERIFY(QDir().mkpath(m_in));
    QVERIFY(QDir().mkpath(m_out));
}

// The target is removed first because QFile::copy does not overwrite an existing file.
QString TestBatch::copyInput(const QString &fixture, const QString &name)
{
    const QString path = m_in + QLatin1Char('/') + name;
    QFile::remove(path);
    if (!QFile::copy(fixture, path))
        return {};
    return path;
}

// Rows are added as Ready entries with one audio track, so no file is probed when they are taken
// in; the window starts with an empty list of arguments.
std::unique_ptr<MainWindow> TestBatch::makeWindow(const QStringList &inputs)
{
    // The settings below make every case start with ask-overwrite on, no folder opening, MP3 "For
    // Mobile Devices" output and the case's own output folder.
    auto w = std::make_unique<MainWindow>(QStringList());
    w->settings().outputFolder = m_out;
    w->settings().sameFolder = false;
    w->settings().askOverwrite = true;
    w->settings().openFolder = false;
    w->settings().preset = presetNamed(QStringLiteral("For Mobile Devices"));
    // One row after the other, as the described batch runs; several at once
    // are tested with the driver on its own.
    w->settings().jobs = 1;
    // The bottom panel's folder box is set as well, since typing into it does not change the
    // settings (see outputFolderChooser) and the two could otherwise differ.
    parts(w).bottomPanel()->outputFolderEdit->setText(m_out);
    ConversionListModel *m = model(*w);
    for (const QString &path : inputs) {
        MediaEntry info;
        info.fileName = path;
        info.title = QFileInfo(path).completeBaseName();
        info.audioTracks << QStringLiteral("Track 1");
        info.audioIndex = 0;
        info.state = RowState::Ready;
        m->appendRow(info);
    }
    return w;
}

ConversionListModel *TestBatch::model(MainWindow &w) const
{
    return parts(w).conversionList()->fileModel();
}

QStringList TestBatch::statuses(MainWindow &w) const
{
    QStringList s;
    ConversionListModel *m = model(w);
    for (int r = 0; r < m->count(); ++r)
        s << m->status(r);
    return s;
}

// Callers must reset the driver between batches: a "Finished" or "Canceled" box left from an
// earlier batch would end the wait at once.
bool TestBatch::runBatch(MainWindow &w, DialogDriver &driver, int timeoutMs)
{
    w.convert();
    QElapsedTimer t;
    t.start();
    // All three conditions must hold, because the end box can be shown before the window has left
    // its busy state and re-enabled its controls; qWait keeps events flowing so the driver's timer
    // can fire.
    while (!(driver.sawBox(QStringLiteral("Finished")) || driver.sawBox(QStringLiteral("Canceled"))) || w.isBusy()
           || parts(w).stopConvertAction()->isEnabled()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Pieces without a window

void TestBatch::outputPath_data()
{
    // Each row gives an input path, the output folder, the same-folder flag and the extension, and
    // the expected output path.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("expected");

    QTest::newRow("output folder") << "/in/movie.avi"
                                   << "/music" << false << ".mp3"
                                   << "/music/movie.mp3";
    QTest::newRow("same folder") << "/in/movie.avi"
                                 << "/music" << true << ".mp3"
                                 << "/in/movie.mp3";
    QTest::newRow("several dots") << "/in/movie.part1.avi"
                                  << "/music" << false << ".mp3"
                                  << "/music/movie.part1.mp3";
    QTest::newRow("several dots, same folder") << "/in/a.b.c.mkv"
                                               << "/music" << true << ".wav"
                                               << "/in/a.b.c.wav";
    // A dot in the folder name is not taken as the start of an extension: "movie" has none, so
    // ".mp3" is simply appended.
    QTest::newRow("dotted folder, no extension") << "/in.d/movie"
                                                 << "/out" << true << ".mp3"
                                                 << "/in.d/movie.mp3";
    QTest::newRow("trailing slash") << "/in/movie.mkv"
                                    << "/music/" << false << ".wav"
                                    << "/music/movie.wav";
    // With the same-folder flag the output folder is ignored entirely, even when it does not
    // exist, and the base name keeps its case ("clip").
    QTest::newRow("missing output folder, same folder on") << "/in/clip.MOV"
                                                           << "/no/such/folder" << true << ".mp3"
                                                           << "/in/clip.mp3";
    // A root output folder yields "/x.mp3", with no doubled slash.
    QTest::newRow("root output") << "/in/x.avi"
                                 << "/" << false << ".mp3"
                                 << "/x.mp3";
    QTest::newRow("wav") << "/v/film.wmv"
                         << "/home/u/Music" << false << ".wav"
                         << "/home/u/Music/film.wav";
}

// folderFor must agree with the folder part of pathFor for every row.
void TestBatch::outputPath()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, same);
    QFETCH(QString, ext);
    QFETCH(QString, expected);
    QCOMPARE(OutputPaths::pathFor(input, output, same, ext), expected);
    QCOMPARE(OutputPaths::folderFor(input, output, same), QFileInfo(expected).path());
}

void TestBatch::progress_data()
{
    // The expected bar value is the accumulated share of finished rows plus this row's percent
    // times its weight, rounded to the nearest integer with halves to even.
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("expected");

    QTest::newRow("first row start") << 0 << 3 << 0 << 0;
    QTest::newRow("first row end") << 100 << 3 << 0 << 33;
    QTest::newRow("second row start") << 0 << 3 << 1 << 33;
    // One of three rows done gives 33.33; half of the second row adds 50 / 3 = 16.67, so the bar
    // shows 50.
    QTest::newRow("second row half") << 50 << 3 << 1 << 50;
    QTest::newRow("second row end") << 100 << 3 << 1 << 67;
    QTest::newRow("third row end") << 100 << 3 << 2 << 100;
    // With eight rows, 4 % of the first is 0.5, rounded to the even 0; 12 % gives 1.5 → 2 and 20 %
    // gives 2.5 → 2.
    QTest::newRow("half to even, down") << 4 << 8 << 0 << 0; // 0.5
    QTest::newRow("half to even, up") << 12 << 8 << 0 << 2;  // 1.5
    QTest::newRow("half to even, 2.5") << 20 << 8 << 0 << 2; // 2.5
    // The row's percent is held to 0..100: 140 % of one of two rows counts as 100 %, i.e. 50.
    QTest::newRow("over 100 held to the row") << 140 << 2 << 0 << 50;
    // -5 % counts as 0, so with one of two rows done the bar stays at 50.
    QTest::newRow("negative held") << -5 << 2 << 1 << 50;
    QTest::newRow("single row") << 73 << 1 << 0 << 73;
}

void TestBatch::progress()
{
    QFETCH(int, percent);
    QFETCH(int, rows);
    QFETCH(int, done);
    QFETCH(int, expected);
    // accumulated is summed row by row, the way a running batch adds each finished row's share, so
    // rounding of the sum is reproduced too.
    const double weight = 1.0 / rows;
    double accumulated = 0;
    for (int i = 0; i < done; ++i)
        accumulated += 100.0 * weight;
    QCOMPARE(BatchProgress::progressPosition(percent, weight, accumulated), expected);
}

void TestBatch::overwriteStep_data()
{
    // option is an Overwrite::Choice cast to int; the row names pair 1, 2 and 3 with overwrite,
    // skip and new name, and 0 with no earlier answer.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("step");

    const int proceed = int(Overwrite::Step::Proceed), skip = int(Overwrite::Step::Skip),
              name = int(Overwrite::Step::AskNewName), ask = int(Overwrite::Step::AskQuestion);
    // Without an existing output nothing is asked, whatever the tick and earlier answer.
    QTest::newRow("no file") << false << true << true << 2 << proceed;
    QTest::newRow("ask off") << true << false << false << 0 << proceed;
    // With asking off an existing file is always overwritten, even if a ticked "skip" is
    // remembered.
    QTest::newRow("ask off, ticked skip") << true << false << true << 2 << proceed;
    QTest::newRow("not ticked") << true << true << false << 0 << ask;
    // An earlier answer is only reused when the tick is set; otherwise the question is asked
    // again.
    QTest::newRow("not ticked, earlier answer") << true << true << false << 2 << ask;
    QTest::newRow("ticked skip") << true << true << true << 2 << skip;
    QTest::newRow("ticked new name") << true << true << true << 3 << name;
    QTest::newRow("ticked overwrite") << true << true << true << 1 << proceed;
    QTest::newRow("ticked, no answer yet") << true << true << true << 0 << ask;
}

void TestBatch::overwriteStep()
{
    QFETCH(bool, exists);
    QFETCH(bool, ask);
    QFETCH(bool, ticked);
    QFETCH(int, option);
    QFETCH(int, step);
    QCOMPARE(int(Overwrite::stepBefore(exists, ask, ticked, Overwrite::Choice(option))), step);
}

void TestBatch::answers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("option");

    QTest::newRow("Yes") << int(Overwrite::Answer::Yes) << int(Overwrite::Step::Proceed)
                         << int(Overwrite::Choice::Overwrite);
    QTest::newRow("No") << int(Overwrite::Answer::No) << int(Overwrite::Step::Skip) << int(Overwrite::Choice::Skip);
    QTest::newRow("Enter new name") << int(Overwrite::Answer::NewName) << int(Overwrite::Step::AskNewName)
                                    << int(Overwrite::Choice::NewName);
    // Closing the question without a button skips the row and keeps no choice, so a dismissal is
    // never applied to later rows.
    QTest::newRow("dismissed") << int(Overwrite::Answer::Dismissed) << int(Overwrite::Step::Skip)
                               << int(Overwrite::Choice::None);
}

void TestBatch::answers()
{
    QFETCH(int, answer);
    QFETCH(int, step);
    QFETCH(int, option);
    QCOMPARE(int(Overwrite::stepForAnswer(Overwrite::Answer(answer))), step);
    // choiceForAnswer is given None as the previous choice, so each row shows the choice an answer
    // sets from scratch.
    QCOMPARE(int(Overwrite::choiceForAnswer(Overwrite::Answer(answer), Overwrite::Choice::None)), option);
}

// Checks the temporary-file naming, its permissions, the replacing commit and removal on
// destruction.
void TestBatch::partFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("movie.part1.mp3"));

    // Two part files for the same target must not collide, so each gets its own name.
    std::unique_ptr<PartFile> a = PartFile::create(target);
    std::unique_ptr<PartFile> b = PartFile::create(target);
    QVERIFY(a && b);
    QVERIFY(a->path() != b->path());
    const QFileInfo fa(a->path());
    QCOMPARE(fa.path(), dir.path());
    // The part file is hidden (leading dot), keeps the target's base name with ".part-" after it
    // and keeps the target's suffix.
    QVERIFY(fa.fileName().startsWith(QStringLiteral(".movie.part1.part-")));
    QVERIFY(PartFile::isPartFileName(fa.fileName()));
    QCOMPARE(fa.suffix(), QStringLiteral("mp3"));
    QCOMPARE(a->size(), 0);

    // Same permissions as any file the user makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask has no read-only form, so the line before sets it to 0 and at once restores it to
    // learn the mask; the part file must then have 0666 minus that mask, e.g. 0644 with mask 022.
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(a->path()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0666 & ~mask);

    // An existing target is replaced in one step.
    writeFile(target, "old");
    writeFile(a->path(), "new content");
    const QString aPath = a->path();
    // commitTo renames the part file over the existing target, so "old" is replaced and the part
    // file's name is gone.
    QVERIFY(a->commitTo(target));
    QVERIFY(!QFileInfo::exists(aPath));
    QCOMPARE(readAll(target), QByteArray("new content"));

    // Whatever is not committed goes with its holder.
    const QString bPath = b->path();
    // Dropping the holder deletes an uncommitted part file, leaving only the committed target in
    // the folder.
    b.reset();
    QVERIFY(!QFileInfo::exists(bPath));
    QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("movie.part1.mp3")});
}

void TestBatch::partFileLimits_data()
{
    QTest::addColumn<int>("nameBytes"); // bytes of the target's file name
    QTest::addColumn<int>("pathBytes"); // bytes of the whole target path (0: just the name's folder)
    QTest::addColumn<bool>("possible"); // the target itself can exist

    // The rows place the limits at 255 bytes for a file name and 4095 bytes for a whole path; the
    // target must be creatable exactly at them and refused one byte over.
    QTest::newRow("name at the limit") << 255 << 0 << true;
    QTest::newRow("name over the limit") << 256 << 0 << false;
    QTest::newRow("path near the limit") << 200 << 4090 << true;
    QTest::newRow("path at the limit") << 200 << 4095 << true;
    QTest::newRow("path over the limit") << 200 << 4096 << false;
}

void TestBatch::partFileLimits()
{
    QFETCH(int, nameBytes);
    QFETCH(int, pathBytes);
    QFETCH(bool, possible);

    // Folders of 250-byte names down to the depth the row asks for.
    QTemporaryDir dir;
    QString folder = dir.path();
    if (pathBytes > 0) {
        // wanted is the folder length that leaves room for "/" plus the name; e.g. 4095 − 200 − 1
        // = 3894 bytes of folder.
        const int wanted = pathBytes - nameBytes - 1;
        while (folder.size() < wanted) {
            // Each step appends "/" and n bytes of 'd', so n is one less than what is still
            // missing and capped at 250 to stay a legal name.
            const int n = qMin(250, wanted - int(folder.size()) - 1);
            if (n <= 0)
                break;
            folder += QLatin1Char('/') + QString(n, QLatin1Char('d'));
        }
        QVERIFY(QDir().mkpath(folder));
        // Confirms the built path came out exactly at the row's length; if the remainder was a
        // single byte the loop stops short and this check fails.
        QCOMPARE(int(folder.size()) + 1 + nameBytes, pathBytes);
    }
    // nameBytes − 4 letters plus ".mp3" make the name exactly nameBytes long.
    const QString target =
        folder + QLatin1Char('/') + QString(nameBytes - 4, QLatin1Char('n')) + QStringLiteral(".mp3");

    Reason error;
    std::unique_ptr<PartFile> part = PartFile::create(target, &error);
    if (!possible) {
        QVERIFY(!part);
        QCOMPARE(error.english(), QStringLiteral("path too long"));
        return;
    }
    // The part file must exist and keep ".mp3" even when the target's own name already uses all
    // 255 bytes, although part-file names shown elsewhere are longer than their target's.
    QVERIFY2(part, qPrintable(error.english()));
    QVERIFY(QFileInfo(part->path()).fileName().endsWith(QStringLiteral(".mp3")));
    writeFile(part->path(), "x");
    QVERIFY(part->commitTo(target, &error));
    QCOMPARE(readAll(target), QByteArray("x"));
}

// Creation fails with a reason when the folder does not exist or cannot be written; commit fails
// with a reason when the target folder does not exist.
void TestBatch::partFileUnwritableFolder()
{
    QTemporaryDir dir;
    Reason error;
    // The "missing" subfolder is never made, so no part file can be created next to the target.
    QVERIFY(!PartFile::create(dir.filePath(QStringLiteral("missing/x.mp3")), &error));
    QVERIFY(!error.isEmpty());
    // Nobody, root included, may create files in /proc.
    error = Reason();
    QVERIFY(!PartFile::create(QStringLiteral("/proc/x.mp3"), &error));
    QVERIFY(!error.isEmpty());
    std::unique_ptr<PartFile> part = PartFile::create(dir.filePath(QStringLiteral("y.mp3")));
    QVERIFY(part);
    // The commit target's folder is missing, so the rename must fail and report why.
    QVERIFY(!part->commitTo(dir.filePath(QStringLiteral("missing/t.mp3")), &error));
    QVERIFY(!error.isEmpty());
}

// NoReplace commits never take a name that already exists; the part file stays so another name can
// be tried.
void TestBatch::partFileClaimsFreeNamesOnly()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("talk.mp3"));
    writeFile(target, "another program's");
    std::unique_ptr<PartFile> part = PartFile::create(target);
    QVERIFY(part);
    writeFile(part->path(), "ours");
    Reason error;
    // A taken name is left alone and the file stays for another name.
    QCOMPARE(part->commit(target, PartFile::CommitMode::NoReplace, &error), PartFile::Commit::NameTaken);
    QCOMPARE(readAll(target), QByteArray("another program's"));
    QCOMPARE(readAll(part->path()), QByteArray("ours"));
    // "talk (2).mp3" is free, so the same part file can be committed there.
    const QString other = dir.filePath(QStringLiteral("talk (2).mp3"));
    QCOMPARE(part->commit(other, PartFile::CommitMode::NoReplace, &error), PartFile::Commit::Done);
    QCOMPARE(readAll(other), QByteArray("ours"));
    // Only the two finished files remain: the part file's own name is gone after the successful
    // commit.
    QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("talk (2).mp3"), QStringLiteral("talk.mp3")}));
}

// Only hidden ".part-" files nobody holds are removed; a live part file and names merely like it
// are kept.
void TestBatch::staleTemporaryFiles()
{
    QTemporaryDir dir;
    // Left by a killed run: nobody holds it.
    const QString stale = dir.filePath(QStringLiteral(".old.part-Ab3x9Q.mp3"));
    writeFile(stale, "half");
    // Written right now by a running conversion: locked.
    std::unique_ptr<PartFile> live = PartFile::create(dir.filePath(QStringLiteral("new.mp3")));
    QVERIFY(live);
    // Look-alikes that are not ours stay too.
    writeFile(dir.filePath(QStringLiteral("notes.part-Ab3x9Q.mp3")), "user's");
    writeFile(dir.filePath(QStringLiteral(".config")), "user's");

    // Exactly one file goes: the stale part file. "notes.part-..." lacks the leading dot and
    // ".config" lacks ".part-".
    QCOMPARE(PartFile::removeStale(dir.path()), 1);
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(live->path()));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("notes.part-Ab3x9Q.mp3"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral(".config"))));
}

// ---------------------------------------------------------------------------
// The batch in the main window

void TestBatch::convert_data()
{
    // One row per preset: the expected codec name, sampling rate, channel count and file extension
    // of its output.
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("ext");

    // "For Mobile Devices" is the default preset of makeWindow; the others are switched to below.
    QTest::newRow("MP3") << "For Mobile Devices"
                         << "mp3" << 44100 << 2 << ".mp3";
    QTest::newRow("MP3 voice") << "Voice Recordings"
                               << "mp3" << 11025 << 1 << ".mp3";
    QTest::newRow("WAV") << "Audio CD"
                         << "pcm_s16le" << 44100 << 2 << ".wav";
    QTest::newRow("WAV 24-bit") << "DVD Audio"
                                << "pcm_s24le" << 96000 << 2 << ".wav";
}

// Converts three copies of the 2 s fixture and checks statuses, the end box, the restored
// controls, the files written, their audio and the progress bar's path.
void TestBatch::convert()
{
    QFETCH(QString, preset);
    QFETCH(QString, codec);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QString, ext);

    // "movie.part1.mkv" checks that a real name containing "part" is neither mistaken for a
    // temporary file nor cut at its inner dot: it becomes "movie.part1" plus the extension.
    const QStringList names{QStringLiteral("first.mkv"), QStringLiteral("movie.part1.mkv"),
                            QStringLiteral("third one.mkv")};
    QStringList inputs;
    for (const QString &n : names)
        inputs << copyInput(m_av, n);
    auto w = makeWindow(inputs);
    w->settings().preset = presetNamed(preset);
    QCOMPARE(w->settings().preset.caption, preset);

    // Progress figures, each with the row that was being converted.
    QList<QPair<int, int>> figures;
    ConversionListModel *m = model(*w);
    // Records each bar value with the row reading "Processing..." at that moment.
    connect(parts(w).bottomPanel()->progressBar, &QProgressBar::valueChanged, w.get(), [&](int v) {
        // Stays -1 when no row is processing, e.g. when the bar is reset to 0 at the end; such
        // figures are not bound-checked.
        int row = -1;
        for (int r = 0; r < m->count(); ++r)
            if (m->status(r) == QLatin1String("Processing..."))
                row = r;
        figures << qMakePair(row, v);
    });

    // The statuses each row went through.
    QHash<int, QStringList> trail;
    // Builds each row's status trail from the model's change notifications.
    connect(m, &QAbstractItemModel::dataChanged, w.get(), [&](const QModelIndex &from, const QModelIndex &to) {
        // value(-1) on an empty list gives an empty string, so the first status of a row is always
        // recorded; a status equal to the last one is not added again.
        for (int r = from.row(); r <= to.row(); ++r)
            if (trail.value(r).value(trail.value(r).size() - 1) != m->status(r))
                trail[r] << m->status(r);
    });

    DialogDriver driver;
    QVERIFY(runBatch(*w, driver));

    QCOMPARE(statuses(*w), QStringList(3, QStringLiteral("Done!")));
    QCOMPARE(driver.questions, 0);
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes[0].title, QStringLiteral("Finished"));
    QCOMPARE(driver.boxes[0].text, QStringLiteral("Conversion process completed"));
    QCOMPARE(driver.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(driver.boxes[0].parent, nullptr);
    QVERIFY(!w->isBusy());
    QCOMPARE(parts(w).bottomPanel()->progressBar->value(), 0);
    QVERIFY(parts(w).convertAction()->isEnabled());
    QVERIFY(!parts(w).stopConvertAction()->isEnabled());
    QVERIFY(w->listView()->isEnabled());

    QStringList expected;
    for (const QString &n : names)
        expected << QFileInfo(n).completeBaseName() + ext;
    expected.sort();
    QCOMPARE(filesIn(m_out), expected); // no temporary files left behind

    const double inputSeconds = audioFacts(m_av).duration;
    // The input's heard duration, about 2 s; each output must be within 0.1 s of it, so encoder
    // delay and padding must not lengthen it.
    QVERIFY(inputSeconds > 1.5);
    for (const QString &n : expected) {
        const AudioFacts f = audioFacts(m_out + QLatin1Char('/') + n);
        QVERIFY2(f.ok, qPrintable(n));
        QCOMPARE(f.codec, codec);
        QCOMPARE(f.rate, rate);
        QCOMPARE(f.channels, channels);
        QVERIFY2(qAbs(f.duration - inputSeconds) <= 0.1,
                 qPrintable(QStringLiteral("%1: %2 s against %3 s").arg(n).arg(f.duration).arg(inputSeconds)));
    }

    // Row i of three moves the bar within [100i/3, 100(i+1)/3]; it ends at 0.
    QVERIFY(!figures.isEmpty());
    // The last value shown is 0, since the bar is reset when the batch ends.
    QCOMPARE(figures.constLast().second, 0);
    // Bounds are the thirds of 100, rounded: row 0 may show 0..33, row 1 33..67 and row 2 67..100.
    const int bounds[4] = {0, 33, 67, 100};
    for (const auto &[row, value] : std::as_const(figures)) {
        if (row < 0)
            continue;
        QVERIFY2(value >= bounds[row] && value <= bounds[row + 1],
                 qPrintable(QStringLiteral("row %1 shows %2").arg(row).arg(value)));
    }
    // Every row read "Processing..." while its job ran, then "Done!".
    for (int r = 0; r < 3; ++r)
        QCOMPARE(trail.value(r), (QStringList{"Processing...", "Done!"}));
}

// With same-folder on, a missing output folder must not stop the batch; the output goes next to
// the input.
void TestBatch::sameFolderWithMissingOutputFolder()
{
    const QString a = copyInput(m_av, QStringLiteral("clip.a.mkv"));
    auto w = makeWindow({a});
    w->settings().sameFolder = true;
    w->settings().outputFolder = m_tmp.filePath(QStringLiteral("no/such/folder"));
    DialogDriver driver;
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(statuses(*w), QStringList{QStringLiteral("Done!")});
    // "clip.a.mkv" becomes "clip.a.mp3": only the last suffix is replaced.
    QVERIFY(QFileInfo(m_in + QStringLiteral("/clip.a.mp3")).size() > 0);
    QVERIFY(partFilesIn(m_in).isEmpty());
}

// Two starts that must be refused with a box and leave the window idle: an empty list and a
// missing output folder.
void TestBatch::refusedStarts()
{
    DialogDriver driver;
    {
        auto w = makeWindow({});
        w->convert();
        // QTRY_COMPARE waits, since the box is answered from the driver's timer.
        QTRY_COMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].title, QStringLiteral("Warning!"));
        QCOMPARE(driver.boxes[0].text,
                 QStringLiteral("Conversion list is empty. Please add files before start conversion."));
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(driver.boxes[0].parent, nullptr);
        QVERIFY(!w->isBusy());
    }
    driver.reset();
    {
        // Only the settings' folder is made missing; the panel's folder box still shows the
        // existing one, and the check goes by the settings.
        auto w = makeWindow({copyInput(m_av, QStringLiteral("x.mkv"))});
        w->settings().outputFolder = m_tmp.filePath(QStringLiteral("missing"));
        w->convert();
        QTRY_COMPARE(driver.boxes.size(), 1);
        QCOMPARE(driver.boxes[0].title, QStringLiteral("Error!"));
        QCOMPARE(driver.boxes[0].text, QStringLiteral("Output folder does not exists! Please select another folder."));
        QCOMPARE(driver.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(driver.boxes[0].parent, nullptr);
        QVERIFY(!w->isBusy());
        QCOMPARE(statuses(*w), QStringList{QStringLiteral("Ready!")});
        QVERIFY(parts(w).convertAction()->isEnabled());
    }
}

// Three rows each have an existing output; the driver's answers and names decide which rows are
// skipped, replaced or written under a new name.
void TestBatch::overwrite_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("saveNames");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<QStringList>("expected"); // row statuses
    QTest::addColumn<QStringList>("replaced"); // "1" when the row's old output was replaced
    QTest::addColumn<QStringList>("newFiles"); // outputs written under new names
    QTest::addColumn<bool>("endsAtOnce");

    // In the per-row columns, D and S are the statuses "Done!" and "Skipped".
    const QString D = QStringLiteral("Done!"), S = QStringLiteral("Skipped");
    QTest::newRow("ask off: overwritten without a question")
        << false << QStringList() << QStringList() << 0 << 0 << QStringList{D, D, D} << QStringList{"1", "1", "1"}
        << QStringList() << false;
    QTest::newRow("Yes each time") << true << QStringList{"yes", "yes", "yes"} << QStringList() << 3 << 0
                                   << QStringList{D, D, D} << QStringList{"1", "1", "1"} << QStringList() << false;
    QTest::newRow("Yes ticked") << true << QStringList{"yes+"} << QStringList() << 1 << 0 << QStringList{D, D, D}
                                << QStringList{"1", "1", "1"} << QStringList() << false;
    QTest::newRow("No each time") << true << QStringList{"no", "no", "no"} << QStringList() << 3 << 0
                                  << QStringList{S, S, S} << QStringList{"0", "0", "0"} << QStringList() << true;
    QTest::newRow("No ticked") << true << QStringList{"no+"} << QStringList() << 1 << 0 << QStringList{S, S, S}
                               << QStringList{"0", "0", "0"} << QStringList() << true;
    QTest::newRow("dismissed") << true << QStringList{"esc", "esc", "esc"} << QStringList() << 3 << 0
                               << QStringList{S, S, S} << QStringList{"0", "0", "0"} << QStringList() << true;
    // The ticked "new name" is reused, so one question leads to three save dialogs; the empty
    // second name cancels and skips that row, and "n3" gets ".mp3" added.
    QTest::newRow("new name ticked, one cancelled")
        << true << QStringList{"new+"} << QStringList{"n1.mp3", "", "n3"} << 1 << 3 << QStringList{D, S, D}
        << QStringList{"0", "0", "0"} << QStringList{"n1.mp3", "n3.mp3"} << false;
    // Row 0 goes to "other.mp3", row 1 replaces its old output and row 2 is skipped; so only
    // v1.mp3 changes.
    QTest::newRow("mixed answers") << true << QStringList{"new", "yes", "no"} << QStringList{"other.mp3"} << 3 << 1
                                   << QStringList{D, D, S} << QStringList{"0", "1", "0"} << QStringList{"other.mp3"}
                                   << false;
    // "Live 12.05" must be saved as "Live 12.05.mp3": the text after its last dot is not taken as
    // an extension.
    QTest::newRow("new name with a dot gets the extension")
        << true << QStringList{"new", "no", "no"} << QStringList{"Live 12.05"} << 3 << 1 << QStringList{D, S, S}
        << QStringList{"0", "0", "0"} << QStringList{"Live 12.05.mp3"} << false;
    // The new name is an existing file; the save dialog's replace prompt is answered Yes, so it is
    // replaced with the converted audio.
    QTest::newRow("new name over an existing file")
        << true << QStringList{"new", "no", "no"} << QStringList{"taken.mp3"} << 3 << 1 << QStringList{D, S, S}
        << QStringList{"0", "0", "0"} << QStringList{"taken.mp3"} << false;
}

// Checks statuses, the number of questions and save dialogs, which old outputs changed, and the
// new files written.
void TestBatch::overwrite()
{
    QFETCH(bool, ask);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, saveNames);
    QFETCH(int, questions);
    QFETCH(int, saveDialogs);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, replaced);
    QFETCH(QStringList, newFiles);
    QFETCH(bool, endsAtOnce);

    QStringList inputs;
    for (int i = 0; i < 3; ++i) {
        inputs << copyInput(m_av, QStringLiteral("v%1.mkv").arg(i));
        // Each row's output already exists, so every row meets the overwrite step.
        writeFile(m_out + QStringLiteral("/v%1.mp3").arg(i), "old output");
    }
    // A further file that only the "new name over an existing file" row may replace.
    writeFile(m_out + QStringLiteral("/taken.mp3"), "taken");
    auto w = makeWindow(inputs);
    w->settings().askOverwrite = ask;

    DialogDriver driver;
    driver.answers = answers;
    driver.saveNames = saveNames;
    driver.saveFolder = m_out;

    w->convert();
    // When every row is skipped no conversion starts, so the end box is shown and the controls are
    // restored before convert() returns.
    if (endsAtOnce) {
        // Nothing to convert: the batch is over before the command returns.
        QVERIFY(!w->isBusy());
        QVERIFY(driver.sawBox(QStringLiteral("Finished")));
        QVERIFY(parts(w).convertAction()->isEnabled());
        QVERIFY(!parts(w).stopConvertAction()->isEnabled());
    }
    // Waits for the same end state as runBatch, allowing up to two minutes.
    QTRY_VERIFY_WITH_TIMEOUT(driver.sawBox(QStringLiteral("Finished")) && !w->isBusy()
                                 && !parts(w).stopConvertAction()->isEnabled(),
                             120000);

    QCOMPARE(statuses(*w), expected);
    QCOMPARE(driver.questions, questions);
    QCOMPARE(driver.saveDialogs, saveDialogs);
    for (int i = 0; i < 3; ++i) {
        const QByteArray now = readAll(m_out + QStringLiteral("/v%1.mp3").arg(i));
        // A replaced output must be real audio: longer than the 10-byte placeholder by far and
        // decodable.
        if (replaced[i] == QLatin1String("1"))
            QVERIFY2(now.size() > 1000 && audioFacts(m_out + QStringLiteral("/v%1.mp3").arg(i)).ok,
                     qPrintable(QString::number(i)));
        else
            QCOMPARE(now, QByteArray("old output"));
    }
    for (const QString &n : newFiles)
        QVERIFY2(audioFacts(m_out + QLatin1Char('/') + n).codec == QLatin1String("mp3"), qPrintable(n));
    // taken.mp3 stays untouched unless a row was saved over it, in which case exactly one replace
    // prompt was answered.
    if (!newFiles.contains(QStringLiteral("taken.mp3")))
        QCOMPARE(readAll(m_out + QStringLiteral("/taken.mp3")), QByteArray("taken"));
    else
        QCOMPARE(driver.replaceConfirmations, 1);
    for (const QString &f : std::as_const(driver.saveFilters))
        QVERIFY2(f.contains(QStringLiteral("*.mp3")), qPrintable(f));
    // The new-name dialog opens on the row's output folder, adding ".mp3".
    QCOMPARE(driver.saveStarts, QStringList(saveDialogs, m_out));
    QCOMPARE(driver.saveSuffixes, QStringList(saveDialogs, QStringLiteral("mp3")));
    // No temporary files remain, whatever the answers were.
    QVERIFY(partFilesIn(m_out).isEmpty());
    // The tick never outlives its batch.
    QVERIFY(!parts(w).overwriteDialog()->applyToAllBox()->isChecked());
}

// The question box is built up front and owned by the window's overwrite dialog, so its texts,
// icon, parent and buttons can be checked before any batch.
void TestBatch::overwriteQuestionLooks()
{
    const QString in = copyInput(m_av, QStringLiteral("look.mkv"));
    writeFile(m_out + QStringLiteral("/look.mp3"), "old");
    auto w = makeWindow({in});
    // The question is parented to the main window, unlike the parentless end box.
    QMessageBox *q = parts(w).overwriteDialog()->question();
    QVERIFY(q);
    QCOMPARE(q->windowTitle(), QStringLiteral("Output file already exists"));
    QCOMPARE(q->text(), QStringLiteral("Output file already exists. Would you like to overwrite it?"));
    QCOMPARE(q->icon(), QMessageBox::Warning);
    QCOMPARE(q->parentWidget(), w.get());
    QCOMPARE(q->checkBox()->text(), QStringLiteral("Apply action to the all files"));
    QStringList buttons;
    for (QAbstractButton *b : q->buttons())
        buttons << b->text();
    // Sorted so the comparison does not depend on the order in which the box lays out its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Enter new name", "No", "Yes"}));

    DialogDriver driver;
    driver.answers = {QStringLiteral("no")};
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(driver.questionTexts.size(), 1);
    QVERIFY(driver.questionTexts[0].contains(QStringLiteral("You can change the default action in program settings.")));
    QVERIFY(driver.questionTexts[0].contains(QStringLiteral("look.mp3")));
}

// A tick set in one batch must not carry over: the next batch asks again.
void TestBatch::tickClearedForNextBatch()
{
    QStringList inputs;
    for (int i = 0; i < 2; ++i) {
        inputs << copyInput(m_av, QStringLiteral("t%1.mkv").arg(i));
        writeFile(m_out + QStringLiteral("/t%1.mp3").arg(i), "old output");
    }
    auto w = makeWindow(inputs);
    DialogDriver driver;
    driver.answers = {QStringLiteral("no+")};
    QVERIFY(runBatch(*w, driver));
    // "no+" answers both rows with a single question, so both are skipped.
    QCOMPARE(driver.questions, 1);
    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Skipped")));

    // The next batch asks again; "Yes" with the tick overwrites both.
    driver.reset();
    driver.answers = {QStringLiteral("yes+")};
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(driver.questions, 1);
    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Done!")));
    QVERIFY(readAll(m_out + QStringLiteral("/t0.mp3")).size() > 1000);
}

// Stops the batch while its first, long row is being encoded and checks that nothing is written or
// overwritten, then runs the remaining rows.
void TestBatch::stopMidRow()
{
    const QString a = copyInput(m_long, QStringLiteral("long.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("b.mkv"));
    const QString c = copyInput(m_av, QStringLiteral("c.mkv"));
    // The user said to overwrite this one; stopping must leave it as it was.
    writeFile(m_out + QStringLiteral("/long.mp3"), "precious");
    auto w = makeWindow({a, b, c});
    w->settings().askOverwrite = false;
    // askOverwrite is off, so the existing "precious" file would be overwritten if the row
    // finished.
    w->settings().preset = presetNamed(QStringLiteral("CD quality"));

    DialogDriver driver;
    bool stopped = false;
    QStringList seenDuringRow;
    QString commandLine;
    // The first positive bar value shows the encoder is running and writing its temporary file.
    connect(parts(w).bottomPanel()->progressBar, &QProgressBar::valueChanged, w.get(), [&](int v) {
        // stopped makes the stop happen only once, however many values follow.
        if (v <= 0 || stopped)
            return;
        stopped = true;
        // Deferred to the event loop so that convert() and stopConversion() do not run inside the
        // progress bar's signal.
        QTimer::singleShot(0, w.get(), [&] {
            seenDuringRow = partFilesIn(m_out);
            if (ConversionWorker *job = parts(w).batch()->runningJobs().value(0)->worker())
                commandLine = job->commandLineText();
            // A second Convert while one runs is refused.
            w->convert();
            w->stopConversion();
        });
    });
    QVERIFY(runBatch(*w, driver, 300000));
    QVERIFY(stopped);

    // The stopped row reads "Stopped"; rows never started stay "Ready!".
    QCOMPARE(statuses(*w), (QStringList{"Stopped", "Ready!", "Ready!"}));
    QCOMPARE(seenDuringRow.size(), 1); // the encoder wrote a temporary file
    QVERIFY(seenDuringRow[0].startsWith(QStringLiteral(".long.part-")));
    QVERIFY(seenDuringRow[0].endsWith(QStringLiteral(".mp3")));
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("long.mp3")});
    // The encoder got the documented options, with the temporary file as
    // output: the mono 44100 Hz tone is only repeated on both sides.
    QVERIFY2(commandLine.contains(QStringLiteral(
                 " -map_metadata:g -1 -map_metadata:s:a -1 -id3v2_version 3 -map 0:a:0 -vn -acodec libmp3lame"
                 " -af pan=stereo|c0=c0|c1=c0 -b:a 320k ")),
             qPrintable(commandLine));
    // The encoder's output argument is the temporary file, not the final name.
    QVERIFY2(commandLine.contains(seenDuringRow[0]), qPrintable(commandLine));
    QCOMPARE(readAll(m_out + QStringLiteral("/long.mp3")), QByteArray("precious"));

    QCOMPARE(driver.boxes.size(), 2);
    QCOMPARE(driver.boxes[0].title, QStringLiteral("Operation in progress"));
    QCOMPARE(driver.boxes[0].text, QStringLiteral("Conversion already started"));
    QCOMPARE(driver.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(driver.boxes[0].parent, w.get());
    QCOMPARE(driver.boxes[1].title, QStringLiteral("Canceled"));
    QCOMPARE(driver.boxes[1].text, QStringLiteral("Conversion process interrupted by user"));
    QCOMPARE(driver.boxes[1].icon, QMessageBox::Warning);
    QCOMPARE(driver.boxes[1].parent, nullptr);
    QCOMPARE(parts(w).bottomPanel()->progressBar->value(), 0);
    QVERIFY(parts(w).convertAction()->isEnabled());
    QVERIFY(!parts(w).stopConvertAction()->isEnabled());

    // A new batch starts afresh after a stop.
    driver.reset();
    ConversionListModel *m = model(*w);
    // The stopped row is removed so the second batch converts only the two short files.
    m->removeRows(0, 1);
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Done!")));
}

// Destroying the window while a row converts must delete its temporary file; with no earlier
// output the folder ends empty.
void TestBatch::windowGoneMidRowLeavesNothing()
{
    const QString a = copyInput(m_long, QStringLiteral("long.mkv"));
    auto w = makeWindow({a});
    DialogDriver driver;
    w->convert();
    // Waits until the bar moves, i.e. the encoder is running, then checks its one part file
    // exists.
    QTRY_VERIFY_WITH_TIMEOUT(parts(w).bottomPanel()->progressBar->value() > 0, 60000);
    QCOMPARE(partFilesIn(m_out).size(), 1);
    w.reset();
    QVERIFY(filesIn(m_out).isEmpty());
}

void TestBatch::badRowsFailAndKeepOtherFiles()
{
    const QString garbage = m_in + QStringLiteral("/garbage.mkv");
    // 4096 bytes of 'x' form a file that is not media at all.
    writeFile(garbage, QByteArray(4096, 'x'));
    const QString silent = copyInput(m_noAudio, QStringLiteral("silent.mkv"));
    const QString gone = copyInput(m_av, QStringLiteral("gone.mkv"));
    const QString good = copyInput(m_av, QStringLiteral("good.mkv"));
    writeFile(m_out + QStringLiteral("/garbage.mp3"), "precious 1");
    writeFile(m_out + QStringLiteral("/silent.mp3"), "precious 2");
    writeFile(m_out + QStringLiteral("/unrelated.txt"), "keep");
    auto w = makeWindow({garbage, silent, gone, good});
    w->settings().askOverwrite = false;
    QVERIFY(QFile::remove(gone)); // deleted after it was taken in

    DialogDriver driver;
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(statuses(*w), (QStringList{"Failed", "Failed", "Failed", "Done!"}));
    // failures() counts the three failed rows, yet the end box still reads "completed".
    QCOMPARE(parts(w).batch()->failures(), 3);
    QCOMPARE(driver.boxes.constLast().text, QStringLiteral("Conversion process completed"));
    QCOMPARE(readAll(m_out + QStringLiteral("/garbage.mp3")), QByteArray("precious 1"));
    QCOMPARE(readAll(m_out + QStringLiteral("/silent.mp3")), QByteArray("precious 2"));
    QCOMPARE(readAll(m_out + QStringLiteral("/unrelated.txt")), QByteArray("keep"));
    QCOMPARE(filesIn(m_out), (QStringList{"garbage.mp3", "good.mp3", "silent.mp3", "unrelated.txt"}));
}

// With no encoder on PATH every row fails, the batch still ends with the "Finished" box and
// nothing is written.
void TestBatch::noEncoder()
{
    const QString a = copyInput(m_av, QStringLiteral("a.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("b.mkv"));
    auto w = makeWindow({a, b});

    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // PATH points only at an empty folder, so the encoder lookup finds nothing.
    qputenv("PATH", QFile::encodeName(empty.path()));
    QVERIFY(encoderPath().isEmpty());
    DialogDriver driver;
    const bool ended = runBatch(*w, driver);
    // PATH is restored before any QVERIFY, since a failed check returns from the function at once.
    qputenv("PATH", path);
    QVERIFY(ended);

    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Failed")));
    QCOMPARE(driver.boxes.size(), 1);
    QCOMPARE(driver.boxes[0].title, QStringLiteral("Finished"));
    QCOMPARE(driver.boxes[0].text, QStringLiteral("Conversion process completed"));
    QVERIFY(filesIn(m_out).isEmpty());
}

// Each row is the body of a bash script put on PATH as "ffmpeg"; it writes 5000 zero bytes to the
// path given as its last argument, with any "file:" prefix removed.
void TestBatch::encoderFaults_data()
{
    QTest::addColumn<QByteArray>("script");

    // Each stands in for ffmpeg: it writes part of an output to its last
    // argument (a "file:" path), then fails the way a real run can.
    const QByteArray write = "out=\"${@: -1}\"; out=\"${out#file:}\"; "
                             "head -c 5000 /dev/zero > \"$out\"; ";
    // Prints a duration line and then kills its own shell ($$) with SIGSEGV.
    QTest::newRow("crash") << write + "echo 'Duration: 00:00:02.00, start'; kill -SEGV $$";
    // Reports a full disk on stderr and exits with 1.
    QTest::newRow("disk full") << write + "echo 'Error writing: No space left on device' >&2; exit 1";
    // Kills its own shell with SIGKILL, which cannot be caught.
    QTest::newRow("killed") << write + "kill -KILL $$";
}

// Whatever way the encoder fails, rows fail, the old output is kept and no partial file is left.
void TestBatch::encoderFaults()
{
    QFETCH(QByteArray, script);
    const QString a = copyInput(m_av, QStringLiteral("a.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("b.mkv"));
    writeFile(m_out + QStringLiteral("/a.mp3"), "precious");
    auto w = makeWindow({a, b});
    w->settings().askOverwrite = false;

    QTemporaryDir bin;
    const QString fake = bin.filePath(QStringLiteral("ffmpeg"));
    writeFile(fake, "#!/bin/bash\n" + script + "\n");
    // Owner read, write and execute, so the script can run.
    QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // Placed ahead of the real PATH so this script is found first; encoderPath must return it.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    QCOMPARE(encoderPath(), fake);
    DialogDriver driver;
    const bool ended = runBatch(*w, driver);
    // Restored before QVERIFY, for the same reason as in noEncoder.
    qputenv("PATH", path);
    QVERIFY(ended);

    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Failed")));
    QCOMPARE(driver.boxes.constLast().text, QStringLiteral("Conversion process completed"));
    // The old output is as it was; nothing half-written is left.
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("a.mp3")});
    QCOMPARE(readAll(m_out + QStringLiteral("/a.mp3")), QByteArray("precious"));
}

// The folder exists, so the start is accepted, but each row fails when its output cannot be
// created.
void TestBatch::unwritableOutputFolder()
{
    const QString a = copyInput(m_av, QStringLiteral("a.mkv"));
    const QString b = copyInput(m_av, QStringLiteral("b.mkv"));
    auto w = makeWindow({a, b});
    w->settings().outputFolder = QStringLiteral("/proc"); // exists, but nobody may write there
    DialogDriver driver;
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(statuses(*w), QStringList(2, QStringLiteral("Failed")));
    QCOMPARE(driver.boxes.constLast().text, QStringLiteral("Conversion process completed"));
}

// A recorder takes the place of the system's handler for "file" URLs, so opening a folder is
// recorded instead.
void TestBatch::openFolderWhenFinished()
{
    UrlRecorder recorder;
    // The handler is called by slot name, through the moc-generated meta-object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const QString a = copyInput(m_av, QStringLiteral("a.mkv"));
    auto w = makeWindow({a});
    DialogDriver driver;

    w->settings().openFolder = false;
    QVERIFY(runBatch(*w, driver));
    QVERIFY(recorder.urls.isEmpty());

    driver.reset();
    w->settings().openFolder = true;
    // The first batch left a.mp3 behind; with asking off the second batch overwrites it without a
    // question.
    w->settings().askOverwrite = false;
    QVERIFY(runBatch(*w, driver));
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].toLocalFile(), m_out);

    // Open Folder opens what the box says.
    parts(w).bottomPanel()->outputFolderEdit->setText(m_in);
    // Opens the folder typed in the panel's box, which now differs from the settings' output
    // folder.
    parts(w).bottomPanel()->openOutputFolder();
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls[1].toLocalFile(), m_in);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Picking a folder updates both the settings and the panel box; cancelling changes neither; typing
// changes only the box.
void TestBatch::outputFolderChooser()
{
    auto w = makeWindow({});
    DialogDriver driver;
    driver.folderPick = m_in;
    // Blocks in the chooser's exec() until the driver picks m_in.
    parts(w).bottomPanel()->chooseOutputFolder();
    QCOMPARE(w->settings().outputFolder, m_in);
    QCOMPARE(parts(w).bottomPanel()->outputFolderEdit->text(), m_in);
    QCOMPARE(driver.folderTitles, QStringList{QStringLiteral("Select Directory")});
    QCOMPARE(driver.folderStarts, QStringList{m_out}); // starts at the output folder

    // Cancelled: nothing changes.
    driver.folderPick.clear();
    parts(w).bottomPanel()->chooseOutputFolder();
    QCOMPARE(w->settings().outputFolder, m_in);

    // Typing changes the box only.
    parts(w).bottomPanel()->outputFolderEdit->setText(m_out);
    QCOMPARE(w->settings().outputFolder, m_in);
}

// Drives the preset chooser with real mouse clicks: it opens from the panel or its arrow, sits
// just above the panel, rewrites the format box on a pick and stays shut while controls are
// disabled.
void TestBatch::presetChooserRewritesFormatBox()
{
    auto w = makeWindow({});
    w->settings().preset = presetNamed(QStringLiteral("CD quality"));
    parts(w).bottomPanel()->updateFormatBox();
    // Clicks are sent to the window's QWindow, so the window must be shown and exposed first.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    // A press on the panel opens the chooser just above it, as wide as it.
    const QPoint at = parts(w).bottomPanel()->formatBox->mapTo(w.get(), QPoint(5, 5));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    PresetChooser *chooser = parts(w).bottomPanel()->presetChooser;
    QTRY_VERIFY(chooser->isDroppedDown());
    const QPoint panelTopLeft = parts(w).bottomPanel()->formatBox->mapToGlobal(QPoint(0, 0));
    QCOMPARE(chooser->frameGeometry().left(), panelTopLeft.x());
    // QRect::bottom() is the last pixel row, so bottom + 1 equal to the panel's top means the
    // popup ends right above it.
    QCOMPARE(chooser->frameGeometry().bottom() + 1, panelTopLeft.y());
    QCOMPARE(chooser->frameGeometry().width(), parts(w).bottomPanel()->formatBox->width());

    // Clicks an item by its exact text in the tree's own top-level window; a failed QVERIFY2 here
    // returns only from the lambda.
    auto clickItem = [](QTreeWidget *tree, const QString &text) {
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(text));
        QWidget *vp = tree->viewport();
        QTest::mouseClick(vp->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          vp->mapTo(vp->window(), tree->visualItemRect(found.first()).center()));
    };
    // The format tree picks the family, then the preset tree the preset within it.
    clickItem(chooser->formatTree, QStringLiteral("WAV"));
    clickItem(chooser->presetTree, QStringLiteral("Audio CD"));
    QCOMPARE(w->settings().preset.caption, QStringLiteral("Audio CD"));
    QCOMPARE(parts(w).bottomPanel()->formatBox->text(),
             QStringLiteral(" WAV - Audio CD (PCM 16-bit, 44100Hz, stereo)"));
    QTRY_VERIFY(!chooser->isDroppedDown());

    // Its arrow picture opens it too.
    const QPoint arrow = parts(w).bottomPanel()->formatBoxArrow->mapTo(w.get(), QPoint(8, 8));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, arrow);
    QTRY_VERIFY(chooser->isDroppedDown());
    QTest::keyClick(chooser, Qt::Key_Escape);
    QTRY_VERIFY(!chooser->isDroppedDown());
    QCOMPARE(w->settings().preset.caption, QStringLiteral("Audio CD"));

    // The disabled panel (during a batch) does not open it.
    w->enableControls(false);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(50);
    QVERIFY(!chooser->isDroppedDown());
    w->enableControls(true);
}

// The encoder options dialog: Cancel leaves the preset and format box alone; OK with another
// bitrate turns the preset into a custom one.
void TestBatch::encoderOptionsRewriteFormatBox()
{
    auto w = makeWindow({});
    w->settings().preset = presetNamed(QStringLiteral("CD quality"));
    parts(w).bottomPanel()->updateFormatBox();
    const QString before = parts(w).bottomPanel()->formatBox->text();
    DialogDriver driver;

    // Cancel changes nothing.
    parts(w).bottomPanel()->showEncoderOptions();
    QCOMPARE(parts(w).bottomPanel()->formatBox->text(), before);
    QCOMPARE(w->settings().preset.caption, QStringLiteral("CD quality"));

    // The button runs the same command; "Ok" with another bitrate renames it.
    driver.bitratePick = QStringLiteral("256");
    // Clicking the button must run the same modal command as showEncoderOptions.
    parts(w).bottomPanel()->encoderOptionsButton->click();
    QCOMPARE(w->settings().preset.bitrate, QStringLiteral("256"));
    QCOMPARE(parts(w).bottomPanel()->formatBox->text(),
             QStringLiteral(" MP3 - Custom (MP3, 44100Hz, stereo, 256kbps)"));
}

// ---------------------------------------------------------------------------
// The automatic mode, as the real program

void TestBatch::automaticMode_data()
{
    // "@in" is replaced by the videos folder, "one.mkv" by the copy inside it, other plain names
    // by files in the input folder, and arguments starting with "/" are passed unchanged.
    QTest::addColumn<QStringList>("args"); // "@in" = the input folder, names = files in it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<bool>("outputFolderExists");

    QTest::newRow("folder") << QStringList{"/AUTOMATE", "@in"} << 0 << QStringList{"one.mp3", "two.mp3"} << true;
    QTest::newRow("files, lower case") << QStringList{"/automate", "one.mkv"} << 0 << QStringList{"one.mp3"} << true;
    // The rows expect exit code 1 when no usable input is given and 2 when a row fails or the
    // output folder is missing.
    QTest::newRow("nothing given") << QStringList{"/AUTOMATE"} << 1 << QStringList() << true;
    QTest::newRow("nothing usable") << QStringList{"/AUTOMATE", "notes.txt"} << 1 << QStringList() << true;
    // mute.mkv has no sound, so its row fails while one.mkv is still converted.
    QTest::newRow("a row fails") << QStringList{"/AUTOMATE", "one.mkv", "mute.mkv"} << 2 << QStringList{"one.mp3"}
                                 << true;
    // The settings name a folder that does not exist, so nothing is written.
    QTest::newRow("missing output folder") << QStringList{"/AUTOMATE", "one.mkv"} << 2 << QStringList() << false;
}

// Runs the real program with the mapped arguments on the offscreen platform and checks its exit
// code and the MP3 files it wrote.
void TestBatch::automaticMode()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outputs);
    QFETCH(bool, outputFolderExists);

    // The fixture supplies the program's executable, its settings file and the environment it runs
    // in.
    QsTest::ProgramFixture program;
    QVERIFY2(QFileInfo(program.executable()).isExecutable(), qPrintable(program.executable()));

    const QString folder = m_in + QStringLiteral("/videos");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(m_av, folder + QStringLiteral("/one.mkv")));
    QVERIFY(QFile::copy(m_av, folder + QStringLiteral("/two.mkv")));
    QVERIFY(QFile::copy(m_noAudio, m_in + QStringLiteral("/mute.mkv")));
    writeFile(m_in + QStringLiteral("/notes.txt"), "text");

    // notes.txt and mute.mkv sit beside the videos folder, not in it, so passing the folder yields
    // exactly two outputs.
    QStringList real;
    for (const QString &a : args) {
        if (a == QLatin1String("@in"))
            real << folder;
        else if (a.startsWith(QLatin1Char('/')))
            real << a;
        else if (a == QLatin1String("one.mkv"))
            real << folder + QStringLiteral("/one.mkv");
        else
            real << m_in + QLatin1Char('/') + a;
    }

    // Writes the output folder into the program's settings, pointing at a missing subfolder for
    // the last row.
    program.writeSettings(outputFolderExists ? m_out : m_out + QStringLiteral("/missing"));

    // The offscreen platform lets the program run without a visible display.
    QProcessEnvironment env = program.environment(QsTest::ProgramFixture::Display::Kept);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QsTest::ProgramRun r = program.run(real, env, 180000);
    // finished is false when the run outlasted its 180 s limit; the program must end by itself.
    QVERIFY2(r.finished, "the automatic mode did not end by itself");
    QVERIFY2(r.exitCode == exitCode,
             qPrintable(QStringLiteral("exit code %1; output:\n%2").arg(r.exitCode).arg(r.out + r.err)));
    QCOMPARE(filesIn(m_out), outputs);
    for (const QString &o : outputs)
        QCOMPARE(audioFacts(m_out + QLatin1Char('/') + o).codec, QStringLiteral("mp3"));
}

// The moc output included below is needed because TestBatch and UrlRecorder are Q_OBJECT classes
// defined in this .cpp file.
QS_TEST_MAIN(TestBatch)
#include "tst_batch.moc"
