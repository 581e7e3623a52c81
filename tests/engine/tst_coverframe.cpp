// The cover frame of a job, taken by the real ffmpeg or made in the program,
// on awkward videos: black lead-ins, black throughout, frames that cannot be
// decoded, an attached cover, no video, one frame, a rotated phone video,
// anamorphic pixels. Each
// gives its whole audio file; the cover is there exactly when the video has
// a real frame, upright, square-pixelled, at most 600 pixels long.

#include "engine/conversionjob.h"
#include "engine/coverpicture.h"
#include "media/coverframe.h"
#include "media/outputcheck.h"
#include "testsupport.h"

#include <QSize>

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using QsTest::media;

namespace {

// What the output holds as its cover.
struct Cover
{
    // Set as soon as a stream has the attached-picture disposition and a non-empty packet, even if
    // decoding it fails later; the test compares it with whether the row's expected size is empty.
    bool present = false;
    // The picture stream's width and height as recorded in its codec parameters, not the decoded
    // frame's; the rows' expected sizes are compared with this.
    QSize size;
    // Spread of the luma values: near 0 for a black or flat picture.
    double lumaSpread = 0;
};

// Opens the output with libavformat and takes the first stream flagged as an attached picture with
// a non-empty packet. It decodes that one packet and measures plane 0. Any failure to open, probe
// or decode returns what has been filled in so far, so a cover that will not decode reads as
// present with spread 0. A file with no flagged stream gives the default Cover.
Cover coverOf(const QString &path)
{
    Cover c;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return c;
    // Closes the input on every return after a successful open; avformat_close_input takes the
    // address of the pointer, hence a unique_ptr over the AVFormatContext** itself.
    const std::unique_ptr<AVFormatContext *, void (*)(AVFormatContext **)> guard(&ctx, avformat_close_input);
    // Probing fills in codecpar, which the size and codec id read below depend on.
    if (avformat_find_stream_info(ctx, nullptr) < 0)
        return c;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *st = ctx->streams[i];
        // Plain audio and video streams are skipped, and a flagged stream with an empty packet
        // counts as no cover.
        if (!(st->disposition & AV_DISPOSITION_ATTACHED_PIC) || st->attached_pic.size <= 0)
            continue;
        c.present = true;
        c.size = QSize(st->codecpar->width, st->codecpar->height);
        const AVCodec *codec = avcodec_find_decoder(st->codecpar->codec_id);
        // Decoder and frame are released through lambdas because the FFmpeg free functions take a
        // pointer to the pointer.
        std::unique_ptr<AVCodecContext, void (*)(AVCodecContext *)> dec(
            avcodec_alloc_context3(codec), [](AVCodecContext *p) { avcodec_free_context(&p); });
        std::unique_ptr<AVFrame, void (*)(AVFrame *)> frame(av_frame_alloc(), [](AVFrame *p) { av_frame_free(&p); });
        if (!codec || !dec || !frame || avcodec_parameters_to_context(dec.get(), st->codecpar) < 0
            || avcodec_open2(dec.get(), codec, nullptr) < 0 || avcodec_send_packet(dec.get(), &st->attached_pic) < 0)
            return c;
        // A null packet starts draining, so a decoder that holds frames back hands over the single
        // picture on the next receive.
        avcodec_send_packet(dec.get(), nullptr);
        if (avcodec_receive_frame(dec.get(), frame.get()) < 0)
            return c;
        double sum = 0, squares = 0;
        // Pixel count of the decoded frame, widened to qint64 before multiplying so a large
        // picture cannot overflow int.
        const qint64 n = qint64(frame->width) * frame->height;
        for (int y = 0; y < frame->height; ++y) {
            // Rows are stepped by linesize, which may exceed width because of padding; plane 0 is
            // taken as the luma values.
            const uint8_t *row = frame->data[0] + qint64(y) * frame->linesize[0];
            for (int x = 0; x < frame->width; ++x) {
                sum += row[x];
                squares += double(row[x]) * row[x];
            }
        }
        const double mean = sum / double(n);
        // Standard deviation as the square root of mean square minus squared mean, with qMax
        // clamping a small negative from rounding. A frame half 0 and half 255 gives mean 127.5,
        // mean square 32512.5 and spread 127.5; a flat black frame gives 0.
        c.lumaSpread = std::sqrt(qMax(0.0, squares / double(n) - mean * mean));
        return c;
    }
    return c;
}

// A lavfi source of a 440 Hz tone at 48 kHz; arg prints the double without trailing zeros, so 12
// becomes "12".
QString sine(double seconds)
{
    return QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds);
}

// A lavfi test pattern at 25 frames per second, so 0.04 seconds is exactly one frame.
QString scene(const QString &size, double seconds)
{
    return QStringLiteral("testsrc2=size=%1:rate=25:duration=%2").arg(size).arg(seconds);
}

// Appended to each source list, so every made-up video is H.264 in 4:2:0.
const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
// Stereo AAC audio for the same sources.
const QStringList aac{"-c:a", "aac", "-ac", "2"};

} // namespace

class TestCoverFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void awkwardVideos_data();
    void awkwardVideos();
};

// Every row needs an ffmpeg to run, so the whole test stops here without one; libav's own log
// output is silenced for the probing and decoding done in this process.
void TestCoverFrame::initTestCase()
{
    QVERIFY(!QsTest::ffmpegPath().isEmpty());
    av_log_set_level(AV_LOG_QUIET);
}

// One row per input file, output extension and cover source; an empty QSize means no cover is
// expected.
void TestCoverFrame::awkwardVideos_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QSize>("cover"); // empty: none
    QTest::addColumn<bool>("inProcess");

    // Eight black seconds, then the picture; a key frame every two seconds.
    QStringList leadIn{"-f",
                       "lavfi",
                       "-i",
                       "color=black:size=320x240:rate=25:duration=8",
                       "-f",
                       "lavfi",
                       "-i",
                       scene("320x240", 4),
                       "-f",
                       "lavfi",
                       "-i",
                       sine(12),
                       "-filter_complex",
                       "[0:v][1:v]concat=n=2:v=1:a=0[v]",
                       "-map",
                       "[v]",
                       "-map",
                       "2:a",
                       "-g",
                       "50"};
    // The audio lasts 12 s, so the cover time is 1.2 s, inside the black; the expected 320x240
    // picture with a spread above 10 needs the frame search to move on past the lead-in.
    leadIn << h264 << aac;
    const QString blackLeadIn = media("black-lead-in.mkv", leadIn);
    // Six seconds of black only: whatever frame is taken, no cover is expected.
    QStringList black{"-f",    "lavfi", "-i", "color=black:size=320x240:rate=25:duration=6", "-f", "lavfi", "-i",
                      sine(6), "-g",    "50"};
    black << h264 << aac;
    // Every byte of every video packet replaced: not one frame decodes.
    QStringList broken{"-f", "lavfi", "-i", scene("320x240", 3), "-f", "lavfi", "-i", sine(3)};
    broken << h264 << aac << QStringList{"-bsf:v", "noise=amount=1"};
    // An MP3 whose one MJPEG frame of the 300x300 pattern is flagged as an attached picture; the
    // converted file must carry it at the same size.
    QStringList tagged{"-f",
                       "lavfi",
                       "-i",
                       sine(3),
                       "-f",
                       "lavfi",
                       "-i",
                       scene("300x300", 1),
                       "-map",
                       "0:a",
                       "-map",
                       "1:v",
                       "-frames:v",
                       "1",
                       "-c:a",
                       "libmp3lame",
                       "-c:v",
                       "mjpeg",
                       "-disposition:v",
                       "attached_pic"};
    // The only video frame is at 0 s, while the 3 s of audio put the cover time at 0.3 s, after
    // it.
    QStringList oneFrame{"-f", "lavfi", "-i", scene("320x240", 0.04), "-f", "lavfi", "-i", sine(3)};
    oneFrame << h264 << aac;
    // A phone's portrait video: landscape pixels turned by the container.
    QStringList phone{"-f", "lavfi", "-i", scene("1920x1080", 2), "-f", "lavfi", "-i", sine(2)};
    phone << h264 << aac;
    // Stored unturned; the phone row copies it with a rotate=90 tag.
    const QString landscape = media("phone-unturned.mp4", phone);
    // PAL wide screen: 720x576 shown as 1024x576.
    QStringList wide{"-f", "lavfi", "-i", scene("720x576", 2) + ",setsar=64/45", "-f", "lavfi", "-i", sine(2)};
    wide << h264 << aac;

    // Each through the encoder's own second input, and made in this process.
    const auto row = [](const char *name, const QString &input, const char *ext, QSize cover) {
        QTest::newRow(name) << input << ext << cover << false;
        // The second row gets ", in process" added so row names stay unique.
        QTest::newRow(qPrintable(QStringLiteral("%1, in process").arg(QLatin1String(name))))
            << input << ext << cover << true;
    };
    // The same input into three formats; opus stores its picture as a Vorbis comment rather than
    // an attached stream.
    row("black lead-in, mp3", blackLeadIn, "mp3", QSize(320, 240));
    row("black lead-in, flac", blackLeadIn, "flac", QSize(320, 240));
    row("black lead-in, opus", blackLeadIn, "opus", QSize(320, 240));
    row("black throughout", media("black.mkv", black), "mp3", QSize());
    row("black throughout, opus", media("black.mkv", black), "opus", QSize());
    row("frames that cannot be decoded", media("broken-video.mkv", broken), "mp3", QSize());
    row("audio with its cover attached", media("tagged.mp3", tagged), "mp3", QSize(300, 300));
    // No video stream at all, so no cover.
    row("audio only", QsTest::audioOnly(2.0), "mp3", QSize());
    row("one frame", media("one-frame.mkv", oneFrame), "mp3", QSize(320, 240));
    // Turned 90 degrees the 1920x1080 frame stands 1080x1920; scaled to a long side of 600 that is
    // 1080*600/1920 = 337.5, rounded to 338, giving 338x600.
    row("rotated phone video", media("phone.mp4", {"-i", landscape, "-c", "copy", "-metadata:s:v:0", "rotate=90"}),
        "m4a", QSize(338, 600));
    // Shown at 1024x576, the picture scaled to a long side of 600 is 576*600/1024 = 337.5 high,
    // rounded to 338, giving 600x338.
    row("anamorphic", media("anamorphic.mkv", wide), "mp3", QSize(600, 338));
}

void TestCoverFrame::awkwardVideos()
{
    QFETCH(QString, input);
    QFETCH(QString, ext);
    QFETCH(QSize, cover);
    QFETCH(bool, inProcess);
    QVERIFY(!input.isEmpty());

    // checkOutput takes a codec name: m4a holds AAC, and the other codecs are named like their
    // extension.
    const QString codec = ext == QLatin1String("m4a") ? QStringLiteral("aac") : ext;
    // Encoder options per extension; anything else falls through to AAC, which here is only m4a.
    const QString options = ext == QLatin1String("mp3")    ? QStringLiteral("-c:a libmp3lame -b:a 128k")
                            : ext == QLatin1String("flac") ? QStringLiteral("-c:a flac")
                            : ext == QLatin1String("opus") ? QStringLiteral("-c:a libopus -b:a 96k -ar 48000")
                                                           : QStringLiteral("-c:a aac -b:a 128k");
    ConversionRequest r;
    r.input = input;
    // Counts across all rows, so each run writes a file of its own in the scratch folder.
    static int outputs = 0;
    r.output = QsTest::scratchDir() + QStringLiteral("/cover-%1.").arg(++outputs) + ext;
    r.encoder = QsTest::ffmpegPath();
    r.options = convertProfile(0, options);
    // Ogg Opus gets the picture as a comment; every other format gets an attached picture stream.
    r.cover = ext == QLatin1String("opus") ? ConversionRequest::Cover::VorbisComment
                                           : ConversionRequest::Cover::AttachedPicture;
    // Where the batch puts it: a tenth into the video.
    const double seconds = audioTrackSeconds(input, 0);
    // A tenth of the audio in milliseconds, seconds*1000/10: 12 s gives 1200 ms.
    r.coverAtMs = qint64(seconds * 100.0);
    // Only in-process rows set coverPicture, which passes the request's input and cover time to
    // coverFrameJpeg; the other rows leave it unset.
    if (inProcess)
        r.coverPicture = [](const ConversionRequest &request) {
            return coverFrameJpeg(request.input, request.coverAtMs);
        };

    ConversionJob job;
    int finished = 0;
    // Counts finished signals; the wait below needs exactly one.
    QObject::connect(&job, &ConversionJob::finished, [&](ConversionResult) { ++finished; });
    job.start(r);
    // Runs the event loop for up to two minutes while the job's ffmpeg works.
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 120000);
    QCOMPARE(job.outcome().result, ConversionResult::Ok);

    // The audio must be whole, of the right codec and length, whatever happened to the cover.
    const OutputCheck check = checkOutput(r.output, codec, seconds);
    QVERIFY2(check.ok, qPrintable(check.reason.english()));
    // Ogg's picture comment reads back as an attached picture too.
    const Cover c = coverOf(r.output);
    // A cover must exist exactly when the row expects one; rows without one stop here.
    QCOMPARE(c.present, !cover.isEmpty());
    if (cover.isEmpty())
        return;
    QCOMPARE(c.size, cover);
    // Holds for every expected size, including the 300x300 attached cover.
    QVERIFY(qMax(c.size.width(), c.size.height()) <= CoverPicture::LongSide);
    // A real picture, not the black of the lead-in.
    QVERIFY2(c.lumaSpread > 10.0, qPrintable(QString::number(c.lumaSpread)));
}

QS_TEST_GUILESS_MAIN(TestCoverFrame)
#include "tst_coverframe.moc"
