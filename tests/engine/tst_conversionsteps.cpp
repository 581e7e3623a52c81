// The steps of a conversion request with the real ffmpeg: failure reasons,
// write errors, loudness, cover pictures, verify, cancel in every step.

#include "engine/conversionjob.h"
#include "engine/coverpicture.h"
#include "engine/encoderlog.h"
#include "engine/loudnessmeasure.h"
#include "media/outputcheck.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <cmath>
#include <limits>
#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

#include <unistd.h>

// Runs conversion requests through ConversionJob and its argument builders, mostly against the
// real encoder, and checks each step a request passes through. These steps are reading the
// encoder's log into a failure reason, building the command line for covers, gain and tags,
// failing on bad input or a full disk, normalising loudness, attaching covers, calling the
// request's verify hook and cancelling. The pure helpers (EncoderLog, encodeArguments,
// tagMetadata, measureArguments) are checked against fixed expected lists. The job tests build a
// request with makeRequest, run it with runJob and read the written file back through libavformat
// in streamsOf. The two metatype declarations let ConversionResult and Cover serve as data
// columns. initTestCase must move TMPDIR first, so that jobScratch counts the folders the jobs
// create.
Q_DECLARE_METATYPE(ConversionResult)
Q_DECLARE_METATYPE(ConversionRequest::Cover)

using QsTest::media;

namespace {

// Wraps an MP3 encode at the given bitrate with convertProfile; the argument tests use its result
// as the options part of a command, and diskFull asks for 128k instead of 320k.
QStringList mp3Options(const QString &bitrate = QStringLiteral("320k"))
{
    return convertProfile(0, QStringLiteral("-acodec libmp3lame -ar 44100 -ac 2 -b:a ") + bitrate);
}

// Fills only the four fields every test needs and points the encoder at the real ffmpeg; every
// other field keeps ConversionRequest's default, and cancelEachStep later replaces the encoder
// with its script.
ConversionRequest makeRequest(const QString &input, const QString &output, const QStringList &options)
{
    ConversionRequest r;
    r.input = input;
    r.output = output;
    r.encoder = QsTest::ffmpegPath();
    r.options = options;
    return r;
}

// What one job reported, collected on this thread.
struct JobRun
{
    // The job's outcome, with its result replaced by the value the finished signal carried.
    ConversionOutcome outcome;
    Reason errorMessage;
    // Every percentage the job reported, in order; loudness checks that they never go down.
    QList<int> progress;
    // Counts finished signals so a test can demand exactly one.
    int finishedCount = 0;
};

// Runs one job to its end on this thread's event loop and returns what it reported. The job is a
// local that dies on return, so the finished handler copies outcome and error message while it
// still exists. A job still running after 180 s leaves finishedCount at 0.
JobRun runJob(const ConversionRequest &request)
{
    ConversionJob job;
    JobRun run;
    QObject::connect(&job, &ConversionJob::progressChanged, [&run](int percent) { run.progress << percent; });
    // Captures job and run by reference; the connection dies with job when the function returns,
    // so the handler never runs after run has been returned.
    QObject::connect(&job, &ConversionJob::finished, [&](ConversionResult result) {
        run.outcome = job.outcome();
        run.outcome.result = result;
        run.errorMessage = job.errorMessage();
        ++run.finishedCount;
    });
    job.start(request);
    // The callers check finishedCount.
    (void)QTest::qWaitFor([&run] { return run.finishedCount > 0; }, 180000);
    return run;
}

// Has QsTest::media write an 8 s, 440 Hz sine at the given amplitude as FLAC; 0.05 and 0.9 give
// one source far below and one far above the -16 LUFS that loudness aims at.
QString ebur128Source(const QString &name, double amplitude)
{
    return media(name, {"-f", "lavfi", "-i", QStringLiteral("aevalsrc=%1*sin(2*PI*440*t):s=44100:d=8").arg(amplitude),
                        "-c:a", "flac"});
}

// Integrated loudness and true peak of a file's first audio track.
LoudnessMeasure measured(const QString &path)
{
    // QsTest::loudnessReport gives the measuring lines and fromLines parses them; a value missing
    // from the report stays empty, which callers check before they dereference it.
    return LoudnessMeasure::fromLines(QsTest::loudnessReport(path));
}

// What streamsOf read back from a written file; every field keeps its default when libavformat
// cannot open or probe the file.
struct Streams
{
    bool opened = false;
    bool attachedPicture = false;
    QString title;
};

// Opens the file with libavformat, takes the container's title or, when that is empty, an audio
// stream's title, and notes whether any stream carries the attached-picture disposition.
Streams streamsOf(const QString &path)
{
    Streams s;
    AVFormatContext *ctx = nullptr;
    // When opening fails ctx stays null, so the early return has nothing to close and opened stays
    // false.
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return s;
    // From here on, every return hands the address of ctx to avformat_close_input, which frees the
    // context and clears the pointer.
    const std::unique_ptr<AVFormatContext *, void (*)(AVFormatContext **)> guard(&ctx, avformat_close_input);
    // A file that opens but cannot be probed still counts as not opened.
    if (avformat_find_stream_info(ctx, nullptr) < 0)
        return s;
    s.opened = true;
    if (const AVDictionaryEntry *t = av_dict_get(ctx->metadata, "title", nullptr, 0))
        s.title = QString::fromUtf8(t->value);
    // Every stream is scanned, so a picture stream in any position sets the flag.
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *st = ctx->streams[i];
        if (st->disposition & AV_DISPOSITION_ATTACHED_PIC)
            s.attachedPicture = true;
        // Ogg keeps its tags on the stream.
        const AVDictionaryEntry *t = av_dict_get(st->metadata, "title", nullptr, 0);
        // Only an audio stream fills an empty title, so the title=Cover that the encode puts on
        // the picture stream is never taken for the file's title.
        if (s.title.isEmpty() && st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && t)
            s.title = QString::fromUtf8(t->value);
    }
    return s;
}

// Scratch folders of jobs left in the temporary folder.
QStringList jobScratch()
{
    // Lists the plain or hidden folders in QDir::tempPath whose names match the jobs' prefix;
    // since initTestCase moved TMPDIR, they sit under this test's scratch folder, and an empty
    // list means the jobs removed theirs.
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("free-quillstone-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each slot with a _data partner runs once for every row that partner adds; initTestCase runs
// before all of them.
class TestConversionSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encoderLog_data();
    void encoderLog();
    void encodeArguments_data();
    void encodeArguments();
    void spanArguments();
    void tagMetadata_data();
    void tagMetadata();
    void longTitle_data();
    void longTitle();
    void failureReasons_data();
    void failureReasons();
    void diskFull_data();
    void diskFull();
    void loudness_data();
    void loudness();
    void cover_data();
    void cover();
    void verify_data();
    void verify();
    void cancelEachStep_data();
    void cancelEachStep();

private:
    // The real encoder's path; cancelEachStep's script runs it in the end.
    QString m_ffmpeg;
};

void TestConversionSteps::initTestCase()
{
    m_ffmpeg = QsTest::ffmpegPath();
    // Every job test needs the real encoder, so an empty path stops the run here.
    QVERIFY(!m_ffmpeg.isEmpty());
    // This test reads the outputs itself; no chatter from the library.
    av_log_set_level(AV_LOG_ERROR);
    // The jobs' scratch folders go where this test can count them.
    const QString tmp = QsTest::scratchDir() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(tmp));
    // On Unix QDir::tempPath reads TMPDIR, so setting it before any job starts sends the jobs'
    // scratch folders here; the comparison proves the change took effect.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QCOMPARE(QDir::tempPath(), tmp);
}

// Each row feeds the log in the pieces that separate process reads might deliver, then gives
// whether a write error was seen and the expected reason in English.
void TestConversionSteps::encoderLog_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<bool>("writeError");
    QTest::addColumn<QString>("reason");

    // A progress line ended by a carriage return, the way the encoder rewrites it in place;
    // encoderLog checks that no such line stays among the log's lines.
    const QByteArray stats = "size=     100kB time=00:00:08.02 bitrate= 102.1kbits/s speed=57.8x    \r";
    const QByteArray totals = "video:0kB audio:157kB subtitle:0kB other streams:0kB global headers:0kB "
                              "muxing overhead: unknown\n";
    // The encoder exits 0 in this case, so only the log shows the failure, and "No space left on
    // device" becomes the short reason "disk full".
    QTest::newRow("disk full at the trailer, exit 0")
        << QByteArrayList{"Error writing trailer of file:/x/.a.part.mp3: No space left on device\n", stats, totals,
                          "Error closing file file:/x/.a.part.mp3: No space left on device\n"}
        << true << "disk full";
    // Several write errors and a closing "Conversion failed!" still give the single reason "disk
    // full".
    QTest::newRow("disk full mid-stream")
        << QByteArrayList{"av_interleaved_write_frame(): No space left on device\n",
                          "Error writing trailer of file:/x/a.wav: No space left on device\n", totals,
                          "Error closing file file:/x/a.wav: No space left on device\nConversion failed!\n"}
        << true << "disk full";
    // A full quota is a write error with its own short reason.
    QTest::newRow("quota") << QByteArrayList{"Error closing file file:/x/a.flac: Disk quota exceeded\n"} << true
                           << "disk quota exceeded";
    // An input/output error at close is a write error too, but its whole line is the reason; the
    // stats line before it plays no part.
    QTest::newRow("input/output error at close")
        << QByteArrayList{stats, "Error closing file file:/x/a.m4a: Input/output error\n"} << true
        << "Error closing file file:/x/a.m4a: Input/output error";
    // The hint line after the error is not the reason; the line before it is.
    QTest::newRow("the hint after the error")
        << QByteArrayList{"Stream map '0:a:0' matches no streams.\nTo ignore this, add a trailing '?' to the map.\n"}
        << false << "Stream map '0:a:0' matches no streams.";
    // The bracketed context prefix before the message is removed from the reason.
    QTest::newRow("context stripped")
        << QByteArrayList{"[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d0c8a4c2c0] moov atom not found\n"} << false
        << "moov atom not found";
    // Lines that successful runs also print are passed over, so the unknown encoder line stays the
    // reason even though lines follow it.
    QTest::newRow("notices of good runs skipped")
        << QByteArrayList{"Unknown encoder 'libfdk_aac'\n",
                          "[libopus @ 0x1] No bit rate set. Defaulting to 96000 bps.\n"
                          "[swscaler @ 0x2] deprecated pixel format used, make sure you did set range correctly\n"
                          "[flac @ 0x3] encoding as 24 bits-per-sample\n[aac @ 0x4] Qavg: 1234.567\n"}
        << false << "Unknown encoder 'libfdk_aac'";
    // A line split across two appends is joined before it is judged.
    QTest::newRow("line cut by a read") << QByteArrayList{"Unknown enc", "oder 'x'\n", stats} << false
                                        << "Unknown encoder 'x'";
    // The last line has no newline; it still counts once finish is called.
    QTest::newRow("last line without an end")
        << QByteArrayList{"Input #0, matroska,webm, from 'file:a.mkv':\n  Duration: 00:00:01.00, start: 0.0\n",
                          "file:a.mkv: Invalid data found when processing input"}
        << false << "file:a.mkv: Invalid data found when processing input";
    // Banner, input description, stream mapping and stats from a clean run give no reason and no
    // write error.
    QTest::newRow("good run") << QByteArrayList{
        "ffmpeg version 5.1.9 Copyright (c) 2000-2025 the FFmpeg developers\n  built with gcc 12\n",
        "Input #0, matroska,webm, from 'file:a.mkv':\n  Duration: 00:00:08.00, start: 0.0\n"
        "Stream mapping:\n  Stream #0:1 -> #0:0 (aac (native) -> mp3 (libmp3lame))\n"
        "Press [q] to stop, [?] for help\nOutput #0, mp3, to 'file:b.mp3':\n",
        stats,
        totals} << false << "";
}

void TestConversionSteps::encoderLog()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(bool, writeError);
    QFETCH(QString, reason);

    EncoderLog log;
    // Each piece goes in as its own append, so a row can split a line at any byte.
    for (const QByteArray &p : pieces)
        log.append(p);
    // finish comes after the last append, so an unterminated last line is still judged.
    log.finish();
    QCOMPARE(log.hasWriteError(), writeError);
    QCOMPARE(log.failureReason().english(), reason);
    // Progress lines never reach lines(), whatever else the row holds.
    for (const QString &line : log.lines())
        QVERIFY2(!line.startsWith(QLatin1String("size=")), qPrintable(line));
}

// Each row holds the arguments for the six-argument encodeArguments and the expected command
// without the title and bitexact tail, which encodeArguments() appends itself.
void TestConversionSteps::encodeArguments_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("jpeg");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<double>("gain");  // NaN: none
    QTest::addColumn<QString>("tags"); // the ffmetadata file with the tags
    QTest::addColumn<bool>("frame");   // the cover frame taken in the same run
    QTest::addColumn<QStringList>("expected");

    // NaN marks "no gain" in the double column; the test turns it into nullopt.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const QStringList mp3 = mp3Options();
    // With nothing added, the command equals convertArguments for the same input, output and
    // options, apart from the tail that is appended later.
    QTest::newRow("nothing added") << mp3 << "/o/a.mp3"
                                   << ""
                                   << "" << none << "" << false << convertArguments("/i/a.mkv", "/o/a.mp3", mp3);
    // Inputs come in order: the source, the cover picture, then the tags file read as ffmetadata.
    // Their indexes 0, 1 and 2 are the numbers used by -map 1:v:0 and -map_metadata 2:g below.
    QStringList picture{"-nostdin", "-y",         "-i", "file:/i/a.mkv",   "-i", "file:/t/cover.jpg",
                        "-f",       "ffmetadata", "-i", "file:/t/tags.txt"};
    // The profile's -vn is dropped because a picture stream is now mapped; the negative lookahead
    // keeps every other option as it was.
    picture << QStringList(mp3).filter(QRegularExpression("^(?!-vn$)"))
            << QStringList{"-af",
                           "volume=-3.50dB",
                           "-map",
                           "1:v:0",
                           "-c:v",
                           "copy",
                           "-disposition:v:0",
                           "attached_pic",
                           "-metadata:s:v:0",
                           "title=Cover",
                           "-metadata:s:v:0",
                           "comment=Cover (front)",
                           "-map_metadata",
                           "2:g",
                           "file:/o/a.mp3"};
    // A gain of -3.5 becomes volume=-3.50dB, with two decimals, as the first -af filter.
    QTest::newRow("attached picture, gain, tags") << mp3 << "/o/a.mp3"
                                                  << "/t/cover.jpg"
                                                  << "" << -3.5 << "/t/tags.txt" << false << picture;
    // With no picture, the tags file is input 1, and the source's global tags are mapped as 0:g
    // before the file's 1:g.
    QTest::newRow("tags alone")
        << QStringList{"-map", "0:a:0", "-c:a", "flac"} << "/o/a.flac"
        << ""
        << "" << none << "/t/tags.txt" << false
        << QStringList{
               "-nostdin", "-y",   "-i",   "file:/i/a.mkv", "-f",  "ffmetadata",    "-i",  "file:/t/tags.txt", "-map",
               "0:a:0",    "-c:a", "flac", "-map_metadata", "0:g", "-map_metadata", "1:g", "file:/o/a.flac"};
    // For m4a the picture is copied and marked attached, without the title and comment that mp3
    // gives the picture stream.
    const QStringList m4a = convertProfile(0, QStringLiteral("-c:a aac"));
    QStringList plainPicture{"-nostdin", "-y", "-i", "file:/i/a.mkv", "-i", "file:/t/cover.jpg"};
    plainPicture << QStringList(m4a).filter(QRegularExpression("^(?!-vn$)"))
                 << QStringList{"-map", "1:v:0", "-c:v", "copy", "-disposition:v:0", "attached_pic", "file:/o/a.m4a"};
    QTest::newRow("attached picture in m4a, no picture tags") << m4a << "/o/a.m4a"
                                                              << "/t/cover.jpg"
                                                              << "" << none << "" << false << plainPicture;
    // These options keep their -vn and carry a filter of their own, and no picture is asked for,
    // so nothing is removed from them.
    const QStringList opus{"-map", "0:a:0", "-vn", "-af", "arealtime", "-c:a", "libopus"};
    // The gain goes in front of the options' chain, which ends where the
    // samples are brought (and dithered) to the encoder's depth.
    QTest::newRow("vorbis comment, gain before the options' filter") << opus << "/o/a.opus"
                                                                     << ""
                                                                     << "/t/meta.txt" << 10.7 << "" << false
                                                                     << QStringList{"-nostdin",
                                                                                    "-y",
                                                                                    "-i",
                                                                                    "file:/i/a.mkv",
                                                                                    "-f",
                                                                                    "ffmetadata",
                                                                                    "-i",
                                                                                    "file:/t/meta.txt",
                                                                                    "-map",
                                                                                    "0:a:0",
                                                                                    "-vn",
                                                                                    "-af",
                                                                                    "volume=10.70dB,arealtime",
                                                                                    "-c:a",
                                                                                    "libopus",
                                                                                    "-map_metadata",
                                                                                    "0:g",
                                                                                    "-map_metadata",
                                                                                    "1:g",
                                                                                    "file:/o/a.opus"};
    // Two ffmetadata inputs: the vorbis comment file as input 1 and the tags as input 2, each
    // mapped after the source's 0:g.
    QTest::newRow("vorbis comment and tags")
        << opus << "/o/a.opus"
        << ""
        << "/t/meta.txt" << none << "/t/tags.txt" << false << QStringList{"-nostdin",  "-y",
                                                                          "-i",        "file:/i/a.mkv",
                                                                          "-f",        "ffmetadata",
                                                                          "-i",        "file:/t/meta.txt",
                                                                          "-f",        "ffmetadata",
                                                                          "-i",        "file:/t/tags.txt",
                                                                          "-map",      "0:a:0",
                                                                          "-vn",       "-af",
                                                                          "arealtime", "-c:a",
                                                                          "libopus",   "-map_metadata",
                                                                          "0:g",       "-map_metadata",
                                                                          "1:g",       "-map_metadata",
                                                                          "2:g",       "file:/o/a.opus"};
    // The cover frame from the input itself, opened again at the position:
    // no picture file, the audio map and the tags as before.
    QStringList frame{"-nostdin",         "-y",  "-i",          "file:/i/a.mkv",
                      "-threads",         "1",   "-skip_frame", "nokey",
                      "-noaccurate_seek", "-ss", "1.500",       "-i",
                      "file:/i/a.mkv",    "-f",  "ffmetadata",  "-i",
                      "file:/t/tags.txt"};
    // The question mark in 1:v:0? makes the picture optional, so a source without video still
    // encodes; the picture is one frame, passed through CoverPicture::frameFilter and encoded as
    // MJPEG at quality 3.
    frame << QStringList(mp3).filter(QRegularExpression("^(?!-vn$)"))
          << QStringList{"-map",
                         "1:v:0?",
                         "-filter:v",
                         CoverPicture::frameFilter(),
                         "-frames:v",
                         "1",
                         "-c:v",
                         "mjpeg",
                         "-q:v",
                         "3",
                         "-disposition:v:0",
                         "attached_pic",
                         "-metadata:s:v:0",
                         "title=Cover",
                         "-metadata:s:v:0",
                         "comment=Cover (front)",
                         "-map_metadata",
                         "2:g",
                         "file:/o/a.mp3"};
    QTest::newRow("cover frame in the same run, tags") << mp3 << "/o/a.mp3"
                                                       << ""
                                                       << "" << none << "/t/tags.txt" << true << frame;
}

void TestConversionSteps::spanArguments()
{
    // A chapter: the input read from its start for its length, none of the
    // video's chapters in the piece; the loudness measure reads the same span.
    ConversionRequest r = makeRequest(QStringLiteral("/i/a.mkv"), QStringLiteral("/o/a.mp3"), mp3Options());
    // 61500 ms and 60000 ms must appear as "61.500" and "60.000", seconds with three decimals.
    r.startMs = 61500;
    r.spanMs = 60000;
    const QStringList args = ::encodeArguments(r);
    // The span options sit between -nostdin -y and -i, so they apply to reading the input rather
    // than to the output.
    QCOMPARE(args.mid(0, 8), (QStringList{"-nostdin", "-y", "-ss", "61.500", "-t", "60.000", "-i", "file:/i/a.mkv"}));
    QVERIFY(args.join(QLatin1Char(' ')).contains(QStringLiteral("-map_chapters -1 file:/o/a.mp3")));
    const QStringList measure = measureArguments(r);
    // The measure command has the same span and input after its first two arguments, so the
    // loudness is measured on the piece that is encoded.
    QCOMPARE(measure.mid(2, 6), (QStringList{"-ss", "61.500", "-t", "60.000", "-i", "file:/i/a.mkv"}));
    // The whole input: no span options at all.
    r.spanMs = 0;
    // A span of 0 means the whole input, even though startMs is still 61500.
    QVERIFY(!::encodeArguments(r).contains(QStringLiteral("-ss")));
    QVERIFY(!::encodeArguments(r).contains(QStringLiteral("-map_chapters")));
}

void TestConversionSteps::encodeArguments()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(QString, jpeg);
    QFETCH(QString, metadata);
    QFETCH(double, gain);
    QFETCH(QString, tags);
    QFETCH(bool, frame);
    QFETCH(QStringList, expected);

    ConversionRequest r = makeRequest(QStringLiteral("/i/a.mkv"), output, options);
    // 1500 ms is what the frame row expects as "-ss 1.500".
    r.coverAtMs = 1500;
    // The title holds = and ; to show that, as an argument, it is passed as is and not escaped as
    // it would be in the tags file.
    r.title = QStringLiteral("A = b; c");
    // A short title goes as an argument, unless the tags come in a file.
    QVERIFY(tagsFitArguments(r));
    // The output path comes off the expected list so that the title and bitexact options can go in
    // before it.
    const QString out = expected.takeLast();
    // Only rows without a tags file expect the title as a -metadata argument.
    if (tags.isEmpty())
        expected << QStringLiteral("-metadata") << QStringLiteral("title=A = b; c");
    // A tagged output: the encoder's libraries do not name themselves in it.
    expected << QStringLiteral("-fflags") << QStringLiteral("+bitexact") << out;
    // A NaN row passes no gain at all, not a gain of NaN dB.
    QCOMPARE(::encodeArguments(r, jpeg, metadata, std::isnan(gain) ? std::nullopt : std::optional<double>(gain), tags,
                               frame),
             expected);
    // One too long for an argument never goes as one.
    r.title = QString(200 * 1024, QLatin1Char('x'));
    // 200 KiB is over the 128 KiB that one argument may hold.
    QVERIFY(!tagsFitArguments(r));
    // Whatever the row, an argument list never carries the long title whole.
    QVERIFY(
        !::encodeArguments(r, jpeg, metadata, std::nullopt, tags, frame).contains(QStringLiteral("title=") + r.title));
}

// Rows give a title, one extra tag and the exact UTF-8 ffmetadata text expected for them.
void TestConversionSteps::tagMetadata_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("extraKey");
    QTest::addColumn<QString>("extraValue");
    QTest::addColumn<QByteArray>("text");

    // With nothing to write, the result is empty, not a bare header.
    QTest::newRow("none") << ""
                          << ""
                          << "" << QByteArray();
    QTest::newRow("plain") << "Talk"
                           << ""
                           << "" << QByteArray(";FFMETADATA1\ntitle=Talk\n");
    // =, ;, #, backslash and newline each get a backslash before them; the space and é pass
    // through unchanged, é as its two UTF-8 bytes.
    QTest::newRow("every special character")
        << "a=b;c#d\\e\nf \u00e9"
        << ""
        << "" << QByteArray(";FFMETADATA1\ntitle=a\\=b\\;c\\#d\\\\e\\\nf \xc3\xa9\n");
    // The extra tag's line follows the title; its value's = is escaped, while | is not.
    QTest::newRow("title and source") << "Talk"
                                      << "QUILLSTONE_SOURCE"
                                      << "/v/a=b.mkv|42"
                                      << QByteArray(";FFMETADATA1\ntitle=Talk\nQUILLSTONE_SOURCE=/v/a\\=b.mkv|42\n");
    // With no title, only the extra line is written, and the = inside its value is escaped.
    QTest::newRow("source alone") << ""
                                  << "ISBJ"
                                  << "QUILLSTONE_SOURCE=/v/a.mkv|7"
                                  << QByteArray(";FFMETADATA1\nISBJ=QUILLSTONE_SOURCE\\=/v/a.mkv|7\n");
    // A key with an empty value writes nothing at all, not even the header.
    QTest::newRow("key without value") << ""
                                       << "QUILLSTONE_SOURCE"
                                       << "" << QByteArray();
}

void TestConversionSteps::tagMetadata()
{
    QFETCH(QString, title);
    QFETCH(QString, extraKey);
    QFETCH(QString, extraValue);
    QFETCH(QByteArray, text);
    ConversionRequest r;
    r.title = title;
    r.extraTagKey = extraKey;
    r.extraTagValue = extraValue;
    // Only title and the extra key and value are set; every other field keeps its default.
    QCOMPARE(::tagMetadata(r), text);
}

// Two containers, each storing a global title that streamsOf reads back.
void TestConversionSteps::longTitle_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("mp3") << "mp3" << mp3Options();
    QTest::newRow("flac") << "flac" << convertProfile(0, QStringLiteral("-c:a flac -sample_fmt s16"));
}

void TestConversionSteps::longTitle()
{
    // Longer than one argument may be (128 KiB), with every character the
    // tags file must escape.
    QFETCH(QString, ext);
    QFETCH(QStringList, options);
    ConversionRequest r =
        makeRequest(QsTest::videoWithAudio(2.0), QsTest::scratchDir() + "/.titled.part-x." + ext, options);
    QString title;
    // Every line adds its starting position and every character that needs escaping, until the
    // title reaches 200 KiB; because the numbers make every line different, a dropped or repeated
    // piece shows in the comparison.
    while (title.size() < 200 * 1024)
        title += QStringLiteral("Ch\u00e2pter %1 = a; b # c \\ d\n").arg(title.size());
    r.title = title;
    // Too long for an argument, the title has to travel through the tags file.
    const JobRun run = runJob(r);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY2(run.outcome.result == ConversionResult::Ok,
             qPrintable(run.outcome.reason.english() + run.errorMessage.english()));
    const Streams s = streamsOf(r.output);
    QVERIFY(s.opened);
    // Comparing sizes first gives a readable failure before the full comparison of the 200 KiB
    // strings.
    QCOMPARE(s.title.size(), title.size());
    QCOMPARE(s.title, title);
    // The job removes its scratch folder, and the tags file with it, after a success.
    QCOMPARE(jobScratch(), QStringList());
}

void TestConversionSteps::failureReasons_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason"); // %1: the input

    // A video with no audio fails at the stream map, and the encoder's own map error becomes the
    // reason.
    QTest::newRow("no audio stream") << QsTest::videoOnly(1.0) << mp3Options()
                                     << "Stream map '0:a:0' matches no streams.";
    // The path has spaces; the reason shows the "file:" prefix that the commands put before every
    // path.
    QTest::newRow("missing input") << QsTest::scratchDir() + "/no such input.mkv" << mp3Options()
                                   << "file:%1: No such file or directory";
    // The encoder rejects the unknown codec name, and its message becomes the reason.
    QTest::newRow("unknown encoder") << QsTest::videoWithAudio(1.0)
                                     << convertProfile(0, QStringLiteral("-acodec libnope"))
                                     << "Unknown encoder 'libnope'";
}

void TestConversionSteps::failureReasons()
{
    QFETCH(QString, input);
    QFETCH(QStringList, options);
    QFETCH(QString, reason);

    const JobRun run = runJob(makeRequest(input, QsTest::scratchDir() + "/failed.mp3", options));
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.outcome.result, ConversionResult::Error);
    // Rows with %1 get the input path filled in; the other rows compare as written.
    QCOMPARE(run.outcome.reason.english(), reason.contains(QLatin1String("%1")) ? reason.arg(input) : reason);
    // These failures leave the outcome not marked incomplete.
    QVERIFY(!run.outcome.incomplete);
    // The reason arrives in the outcome, and the job's error message stays empty.
    QVERIFY(run.errorMessage.isEmpty());
}

void TestConversionSteps::diskFull_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("options");

    // 8 s at 128k: only closing the file fails, and ffmpeg exits 0.
    QTest::newRow("mp3, full at the trailer") << "mp3" << mp3Options(QStringLiteral("128k"));
    // Uncompressed 16-bit PCM passes 100 kB while it is still being written, so the write fails
    // mid-stream.
    QTest::newRow("wav, full mid-stream") << "wav" << convertProfile(0, QStringLiteral("-acodec pcm_s16le"));
}

void TestConversionSteps::diskFull()
{
    QFETCH(QString, ext);
    QFETCH(QStringList, options);

    if (::geteuid() != 0)
        QSKIP("a full disk is simulated with a 100 kB tmpfs, which only root can mount");
    const QString dir = QsTest::scratchDir() + QStringLiteral("/full-disk");
    QVERIFY(QDir().mkpath(dir));
    QProcess mount;
    mount.setProcessChannelMode(QProcess::MergedChannels);
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=100k", "tmpfs", dir});
    // A mount that fails, takes more than 10 s or exits nonzero skips the test, with mount's
    // merged output as the reason.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP(qPrintable("cannot mount a tmpfs here: " + QString::fromLocal8Bit(mount.readAll()).trimmed()));
    // Unmounts on every exit from here on, a failed comparison included.
    const auto unmount = qScopeGuard([&dir] { QProcess::execute(QStringLiteral("umount"), {dir}); });

    // 8 s at 128 kbit/s is about 128 kB, more than the 100 kB tmpfs holds.
    const JobRun run = runJob(makeRequest(QsTest::videoWithAudio(8.0), dir + "/.clip.part-Ab3x9Q." + ext, options));
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.outcome.result, ConversionResult::Error);
    // Both rows end as Error with "disk full", even the one where the encoder exits 0.
    QCOMPARE(run.outcome.reason.english(), QStringLiteral("disk full"));
}

void TestConversionSteps::loudness_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("quiet, to mp3") << ebur128Source("quiet.mka", 0.05) << "mp3" << mp3Options();
    QTest::newRow("loud, to m4a") << ebur128Source("loud.mka", 0.9) << "m4a"
                                  << convertProfile(0, QStringLiteral("-c:a aac -b:a 160k -ar 44100 -ac 2"));
}

void TestConversionSteps::loudness()
{
    QFETCH(QString, input);
    QFETCH(QString, ext);
    QFETCH(QStringList, options);

    const LoudnessMeasure before = measured(input);
    // The source must start more than 5 LU away from -16, so a pass proves the job changed it: a
    // source at -22 passes here, one at -14 does not.
    QVERIFY(before.integratedLufs && qAbs(*before.integratedLufs + 16.0) > 5.0);

    ConversionRequest r = makeRequest(input, QsTest::scratchDir() + "/normalised." + ext, options);
    // Normalising makes the job measure first and then encode with a gain.
    r.normalizeLoudness = true;
    r.loudnessPrefilter = {"aresample=44100", "aformat=channel_layouts=stereo"};
    const JobRun run = runJob(r);
    QCOMPARE(run.outcome.result, ConversionResult::Ok);
    QVERIFY(run.outcome.reason.isEmpty());
    // Progress never goes back while the job moves from measure to encode.
    for (qsizetype i = 1; i < run.progress.size(); ++i)
        QVERIFY(run.progress[i] >= run.progress[i - 1]);

    const LoudnessMeasure after = measured(r.output);
    QVERIFY(after.integratedLufs && after.truePeakDbtp);
    qInfo("%s: %.1f LUFS -> %.1f LUFS, true peak %.1f dBTP", QTest::currentDataTag(), *before.integratedLufs,
          *after.integratedLufs, *after.truePeakDbtp);
    // The result must land within 1 LU of -16 LUFS, so anything from -17 to -15 passes.
    QVERIFY2(qAbs(*after.integratedLufs + 16.0) <= 1.0, qPrintable(QString::number(*after.integratedLufs)));
    // The true peak must stay at -0.5 dBTP or below, even for the loud source.
    QVERIFY(*after.truePeakDbtp <= -0.5);
}

void TestConversionSteps::cover_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QStringList>("options");
    // Cover selects where the picture goes: an attached picture stream, a vorbis comment or WAV's
    // id3 chunk.
    QTest::addColumn<ConversionRequest::Cover>("cover");
    QTest::addColumn<bool>("picture");

    const QString video = QsTest::videoWithAudio(3.0);
    using Cover = ConversionRequest::Cover;
    QTest::newRow("mp3") << video << "mp3"
                         << "mp3" << mp3Options() << Cover::AttachedPicture << true;
    QTest::newRow("m4a") << video << "m4a"
                         << "aac" << convertProfile(0, QStringLiteral("-c:a aac -b:a 128k")) << Cover::AttachedPicture
                         << true;
    QTest::newRow("flac") << video << "flac"
                          << "flac" << convertProfile(0, QStringLiteral("-c:a flac -sample_fmt s16"))
                          << Cover::AttachedPicture << true;
    // Opus carries the picture in a vorbis comment instead of a second stream.
    QTest::newRow("opus") << video << "opus"
                          << "opus" << convertProfile(0, QStringLiteral("-c:a libopus -b:a 96k -ar 48000"))
                          << Cover::VorbisComment << true;
    // The WAV muxer takes no second stream: the job goes on without a cover.
    QTest::newRow("wav, which takes no picture")
        << video << "wav"
        << "pcm_s16le" << convertProfile(0, QStringLiteral("-acodec pcm_s16le")) << Cover::AttachedPicture << false;
    // Its picture goes into the id3 chunk written after the encode.
    QTest::newRow("wav, its picture in the id3 chunk")
        << video << "wav"
        << "pcm_s16le" << convertProfile(0, QStringLiteral("-acodec pcm_s16le")) << Cover::Id3Chunk << true;
    // An audio-only source has no frame to take, so the job succeeds with no picture.
    QTest::newRow("mp3 from an audio-only source") << QsTest::audioOnly(2.0) << "mp3"
                                                   << "mp3" << mp3Options() << Cover::AttachedPicture << false;
    // The same holds for opus: no frame, no picture, and still a success.
    QTest::newRow("opus from an audio-only source")
        << QsTest::audioOnly(2.0) << "opus"
        << "opus" << convertProfile(0, QStringLiteral("-c:a libopus -ar 48000")) << Cover::VorbisComment << false;
}

void TestConversionSteps::cover()
{
    QFETCH(QString, input);
    QFETCH(QString, ext);
    QFETCH(QString, codec);
    QFETCH(QStringList, options);
    QFETCH(ConversionRequest::Cover, cover);
    QFETCH(bool, picture);

    ConversionRequest r = makeRequest(input, QsTest::scratchDir() + "/.covered.part-x." + ext, options);
    r.cover = cover;
    // 300 ms into the 3 s video, where the frame is taken.
    r.coverAtMs = 300;
    // The title mixes punctuation, quotes, accents and CJK; every container must give it back
    // unchanged.
    r.title = QStringLiteral("T\u00e9st: a/b \"q\" = \u00fc \u65e5\u672c");
    const JobRun run = runJob(r);
    QCOMPARE(run.outcome.result, ConversionResult::Ok);

    const Streams s = streamsOf(r.output);
    QVERIFY(s.opened);
    QCOMPARE(s.attachedPicture, picture);
    QCOMPARE(s.title, r.title);
    // The audio is all there.
    const OutputCheck check = checkOutput(r.output, codec, audioTrackSeconds(input, 0));
    QVERIFY2(check.ok, qPrintable(check.reason.english()));
    // No scratch folder is left after a success, whichever way the cover went.
    QCOMPARE(jobScratch(), QStringList());
}

void TestConversionSteps::verify_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("verdict"); // "check": the real output check
    QTest::addColumn<ConversionResult>("result");
    QTest::addColumn<QString>("reason"); // a pattern

    const QString whole = QsTest::videoWithAudio(8.0);
    // An empty verdict makes the hook return Reason::text of an empty string, and the job still
    // succeeds.
    QTest::newRow("accepted") << whole << "" << ConversionResult::Ok << "^$";
    // Any other verdict comes back as the reason word for word, and the job fails.
    QTest::newRow("refused") << whole << "not good enough" << ConversionResult::Error << "^not good enough$";
    // ffmpeg reads a source cut in half to its end and exits 0; the check
    // finds half the track.
    QTest::newRow("source cut in half, checked")
        << QsTest::firstHalf(whole, "cut-source.mkv") << "check" << ConversionResult::Error
        << "^the video's sound ends at 0:00:0[34] of 0:00:08; the video file may be cut$";
    // With the whole source, the real check finds the full track and accepts the output.
    QTest::newRow("whole source, checked") << whole << "check" << ConversionResult::Ok << "^$";
}

void TestConversionSteps::verify()
{
    QFETCH(QString, input);
    QFETCH(QString, verdict);
    QFETCH(ConversionResult, result);
    QFETCH(QString, reason);

    ConversionRequest r = makeRequest(input, QsTest::scratchDir() + "/verified.mp3", mp3Options());
    // Shared pointers let the copied hook report back to the test after the job has called it on
    // another thread.
    auto seen = std::make_shared<QString>();
    auto onWorker = std::make_shared<bool>(false);
    QThread *const gui = QThread::currentThread();
    // The hook captures by value, receives the output path and records which thread called it.
    r.verify = [=](const QString &output) -> Reason {
        *seen = output;
        *onWorker = QThread::currentThread() != gui;
        if (verdict != QLatin1String("check"))
            return Reason::text(verdict);
        // The real check compares the mp3 with the length of the input's first audio track.
        const OutputCheck c = checkOutput(output, QStringLiteral("mp3"), audioTrackSeconds(input, 0));
        return c.ok ? Reason() : c.reason;
    };
    const JobRun run = runJob(r);
    QCOMPARE(run.finishedCount, 1);
    // The hook was given the request's output path itself.
    QCOMPARE(*seen, r.output);
    // The hook must run on a thread other than the one that started the job.
    QVERIFY(*onWorker);
    QCOMPARE(run.outcome.result, result);
    QVERIFY2(QRegularExpression(reason).match(run.outcome.reason.english()).hasMatch(),
             qPrintable(run.outcome.reason.english()));
    // A refused output is marked incomplete; an accepted one is not.
    QCOMPARE(run.outcome.incomplete, result == ConversionResult::Error);
}

void TestConversionSteps::cancelEachStep_data()
{
    QTest::addColumn<QString>("marker");  // a word of the step's arguments only
    QTest::addColumn<QString>("rate");    // how fast the slowed step reads its input
    QTest::addColumn<bool>("encoded");    // the encode has begun when the cancel comes
    QTest::addColumn<QString>("ext");     // mp3 takes its cover in the encode's run, opus before it
    QTest::addColumn<bool>("coverTaken"); // a cover file is in the scratch folder after the cover step
    QTest::addColumn<int>("pause");       // seconds the slowed step waits before it starts

    // The cover step reads a key frame or two only: it waits instead.
    QTest::newRow("cover") << "image2"
                           << "1" << false << "opus" << false << 20;
    // ebur128 marks the measure step; with opus the cover step has already run, so its picture
    // must already be there.
    QTest::newRow("measure") << "ebur128"
                             << "1" << false << "opus" << true << 0;
    // With mp3 the cover comes in the encode's run, so during the measure there is no scratch
    // folder and no picture file.
    QTest::newRow("measure, cover in the encode") << "ebur128"
                                                  << "1" << false << "mp3" << false << 0;
    // attached_pic appears only in the encode's arguments when mp3 maps the picture; by the time
    // of the cancel the output file exists.
    QTest::newRow("encode") << "attached_pic"
                            << "1" << true << "mp3" << false << 0;
}

void TestConversionSteps::cancelEachStep()
{
    QFETCH(QString, marker);
    QFETCH(QString, rate);
    QFETCH(bool, encoded);
    QFETCH(QString, ext);
    QFETCH(bool, coverTaken);
    QFETCH(int, pause);

    // The real encoder, with the step under test reading its input slowly.
    // The stand-in marks the step beside itself, outside the job's files,
    // which the encoder's sandbox would refuse.
    qputenv("QUILLSTONE_SANDBOX", "off");
    // Removes the variable again on every return, so later tests run without it.
    const auto sandboxBack = qScopeGuard([] { qunsetenv("QUILLSTONE_SANDBOX"); });
    // One folder per row, named after the data tag, keeps one row's marker file away from
    // another's.
    const QString dir =
        QsTest::scratchDir() + QStringLiteral("/cancel-") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    const QString seen = dir + QStringLiteral("/step-seen");
    const QString wrapper = dir + QStringLiteral("/ffmpeg");
    {
        QFile f(wrapper);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // When the joined arguments contain the marker, the script creates the seen file, sleeps
        // for the pause and runs the encoder with -readrate rate in front of the arguments; every
        // other call runs the encoder unchanged. A rate of 1 reads at real-time speed, so the 20 s
        // clip takes about 20 s.
        f.write(QStringLiteral("#!/bin/sh\ncase \"$*\" in\n*%1*) : > '%2'; sleep %5 </dev/null >/dev/null 2>&1; "
                               "exec '%3' -readrate %4 \"$@\" ;;\nesac\nexec '%3' \"$@\"\n")
                    .arg(marker, seen, m_ffmpeg, rate)
                    .arg(pause)
                    .toUtf8());
    }
    // The script must be executable, or the job could not start it.
    QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const bool opus = ext == QLatin1String("opus");
    // A 20 s clip keeps a step running at real-time speed long enough to cancel it.
    ConversionRequest r =
        makeRequest(QsTest::videoWithAudio(20.0), dir + "/out." + ext,
                    opus ? convertProfile(0, QStringLiteral("-c:a libopus -b:a 96k -ar 48000")) : mp3Options());
    r.encoder = wrapper;
    r.cover = opus ? ConversionRequest::Cover::VorbisComment : ConversionRequest::Cover::AttachedPicture;
    // Normalising adds the measure step, so every step the rows name takes place.
    r.coverAtMs = 2000;
    r.normalizeLoudness = true;

    ConversionJob job;
    QList<int> progress;
    int finished = 0;
    QObject::connect(&job, &ConversionJob::progressChanged, [&](int p) { progress << p; });
    QObject::connect(&job, &ConversionJob::finished, [&](ConversionResult) { ++finished; });
    job.start(r);
    // Waits up to 60 s for the marked step to start; the steps before it run at full speed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seen), 60000);
    // One more second lets the slowed step get going, and the job must still be running after it.
    QTest::qWait(1000);
    QCOMPARE(finished, 0);
    // The scratch folder exists while the job runs, with the cover once
    // taken; an encode that takes its own cover needs none.
    const QStringList scratch = jobScratch();
    QCOMPARE(scratch.size(), opus ? 1 : 0);
    // The cover step may write its picture before it ends: only a later
    // step is sure to find it.
    if (opus && marker != QLatin1String("image2"))
        QCOMPARE(QFile::exists(QDir::tempPath() + '/' + scratch.first() + "/cover.jpg"), coverTaken);
    if (marker == QLatin1String("ebur128"))
        QVERIFY(std::all_of(progress.cbegin(), progress.cend(), [](int p) { return p <= 30; }));
    // The encode's share follows the measure's; the cover input's own
    // duration (0.04 s) must not take the place of the clip's.
    if (encoded)
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last() > 30, 10000);

    QElapsedTimer t;
    t.start();
    // The timer shows how long the cancel takes to end the job; the test only requires it to end
    // within 10 s.
    job.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 10000);
    qInfo("%s: ended %lld ms after the cancel", QTest::currentDataTag(), t.elapsed());
    // A cancel ends as Cancelled with no failure reason, whichever step it hit.
    QCOMPARE(job.outcome().result, ConversionResult::Cancelled);
    QVERIFY(job.failureReason().isEmpty());
    // A cancel in any step leaves no scratch folder behind.
    QCOMPARE(jobScratch(), QStringList());
    // The output exists only when the encode had begun; a cancel before that leaves no file.
    QCOMPARE(QFile::exists(r.output), encoded);
    // After finished the job reports that it is no longer running.
    QVERIFY(!job.isRunning());
}

QS_TEST_GUILESS_MAIN(TestConversionSteps)
#include "tst_conversionsteps.moc"
