// Lyrics from a video's text subtitles: the text made plain, the LRC
// lines, and, through the program, the .lrc beside each audio file and the
// lyrics tag read back with the FFmpeg libraries, alone and split by
// chapters.

#include "media/subtitlelyrics.h"
#include "programfixture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

namespace {

// Every tag of a finished file, lower-case keys.
QHash<QString, QString> tagsOf(const QString &path)
{
    // Stays empty when the file cannot be opened, so a missing output shows up as a missing key.
    QHash<QString, QString> tags;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return tags;
    // Tags are read only once stream info is found: the container's first, then each stream's, so
    // a stream tag overwrites a container tag with the same lower-cased key.
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        const auto take = [&tags](const AVDictionary *d) {
            const AVDictionaryEntry *e = nullptr;
            // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry; passing the previous
            // entry steps on to the next one.
            while ((e = av_dict_get(d, "", e, AV_DICT_IGNORE_SUFFIX)))
                tags.insert(QString::fromUtf8(e->key).toLower(), QString::fromUtf8(e->value));
        };
        take(ctx->metadata);
        for (unsigned i = 0; i < ctx->nb_streams; ++i)
            take(ctx->streams[i]->metadata);
    }
    // Reached on both paths after a successful open.
    avformat_close_input(&ctx);
    return tags;
}

// The files of `folder` but the hidden records of an M4A file's source.
QStringList outputsIn(const QString &folder)
{
    QStringList names = QsTest::filesIn(folder);
    // For example ".song.source" is dropped, while "song.m4a" and "song.lrc" stay.
    names.removeIf([](const QString &name) {
        return name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".source"));
    });
    return names;
}

QString readText(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<missing>", so a failed comparison shows that rather
    // than an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

// One English cue, 0.5 s to 1.5 s, whose text must appear in no lyrics.
const char SubRipEnglish[] = "1\n00:00:00,500 --> 00:00:01,500\nWrong language\n\n";
// Two cues, the second with two lines in different scripts, which the LRC joins with a space and
// the tag keeps as separate lines.
const char SubRipRussian[] = "1\n00:00:00,500 --> 00:00:01,500\nПервая строка\n\n"
                             "2\n00:00:02,000 --> 00:00:03,000\n第二行\nsecond\n\n";
// One Default style and two events; the first carries override tags and a \N break, which the
// lyrics must drop and turn into a space or a newline.
const char Ass[] = "[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\n"
                   "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, "
                   "Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, "
                   "Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
                   "Style: Default,Arial,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,1,0,2,"
                   "10,10,10,1\n\n[Events]\n"
                   "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                   "Dialogue: 0,0:00:00.50,0:00:01.50,Default,,0,0,0,,{\\an8}Привет,\\N{\\i1}мир{\\i0}\n"
                   "Dialogue: 0,0:00:02.00,0:00:03.00,Default,,0,0,0,,こんにちは\n";

// The audio in Matroska is FLAC: the AAC encoder's delay would shift the
// other streams of a Matroska file by 23 ms against the sound.
// A 4 s video with a Russian audio track and, in this order, an English
// SubRip track marked default and a Russian one: the Russian one is the
// audio's language.
QString subRipVideo(const QString &container, const QString &chapters = QString())
{
    // The subtitle files go into the scratch folder and are read by ffmpeg as inputs 2 and 3.
    const QString folder = QsTest::scratchDir();
    QsTest::writeFile(folder + QStringLiteral("/lyrics-en.srt"), SubRipEnglish);
    QsTest::writeFile(folder + QStringLiteral("/lyrics-ru.srt"), SubRipRussian);
    // Inputs: 0 the test picture, 1 a sine tone, 2 the English and 3 the Russian subtitles.
    QStringList args{"-f", "lavfi",
                     "-i", "testsrc2=size=160x120:rate=10:duration=4",
                     "-f", "lavfi",
                     "-i", "sine=duration=4",
                     "-i", folder + QStringLiteral("/lyrics-en.srt"),
                     "-i", folder + QStringLiteral("/lyrics-ru.srt")};
    // Chapters come in as a metadata file, input 4, and -map_chapters takes them from it.
    if (!chapters.isEmpty()) {
        QsTest::writeFile(folder + QStringLiteral("/lyrics-chapters.txt"), chapters.toUtf8());
        args << "-i" << folder + QStringLiteral("/lyrics-chapters.txt") << "-map_chapters"
             << "4";
    }
    // MP4 gets AAC audio and mov_text subtitles, any other container FLAC and SubRip; only the
    // audio and the second subtitle track are marked Russian, and the default flag goes to the
    // English one, so picking the default track would give the wrong lyrics.
    args << "-map"
         << "0:v"
         << "-map"
         << "1:a"
         << "-map"
         << "2:s"
         << "-map"
         << "3:s"
         << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-pix_fmt"
         << "yuv420p"
         << "-c:a" << (container == QLatin1String("mp4") ? "aac" : "flac") << "-c:s"
         << (container == QLatin1String("mp4") ? "mov_text" : "srt") << "-metadata:s:a:0"
         << "language=rus"
         << "-metadata:s:s:0"
         << "language=eng"
         << "-metadata:s:s:1"
         << "language=rus"
         << "-disposition:s:0"
         << "default"
         << "-disposition:s:1"
         << "0";
    // Names like lyrics-srt.mkv or lyrics-srt-chapters.mkv keep the files with and without
    // chapters apart.
    return QsTest::media(QStringLiteral("lyrics-srt%1.%2").arg(chapters.isEmpty() ? "" : "-chapters", container), args);
}

QString assVideo()
{
    // One ASS track, with no language metadata, beside the same picture and tone.
    const QString ass = QsTest::scratchDir() + QStringLiteral("/lyrics.ass");
    QsTest::writeFile(ass, Ass);
    return QsTest::media(QStringLiteral("lyrics-ass.mkv"),
                         {"-f",       "lavfi",   "-i",      "testsrc2=size=160x120:rate=10:duration=4",
                          "-f",       "lavfi",   "-i",      "sine=duration=4",
                          "-i",       ass,       "-map",    "0:v",
                          "-map",     "1:a",     "-map",    "2:s",
                          "-c:v",     "libx264", "-preset", "ultrafast",
                          "-pix_fmt", "yuv420p", "-c:a",    "flac",
                          "-c:s",     "ass"});
}

// A Matroska file of one DVD subtitle (a picture), made with the FFmpeg
// libraries: the ffmpeg program encodes subtitles only from pictures to
// pictures, and no lavfi source gives any. False when it cannot be made.
bool writePictureSubtitle(const QString &path)
{
    // With no encoder or no context it returns false before anything is written.
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_DVD_SUBTITLE);
    AVCodecContext *enc = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!enc)
        return false;
    // Millisecond time base, and the 160x120 size of the test videos.
    enc->time_base = AVRational{1, 1000};
    enc->width = 160;
    enc->height = 120;
    // ok carries each step's result; later steps run only while it holds, and the cleanup at the
    // end runs either way.
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0;
    // A 16x8 block in the second of four colours.
    AVSubtitleRect rect{};
    rect.type = SUBTITLE_BITMAP;
    rect.x = 10;
    rect.y = 10;
    rect.w = 16;
    rect.h = 8;
    rect.nb_colors = 4;
    // Every pixel is index 1, the palette's second entry.
    QByteArray pixels(16 * 8, '\1');
    quint32 palette[4] = {0x00000000, 0xffffffff, 0xff000000, 0xff808080};
    // Plane 0 holds the indices, 16 bytes per row; plane 1 holds the palette.
    rect.data[0] = reinterpret_cast<uint8_t *>(pixels.data());
    rect.linesize[0] = 16;
    rect.data[1] = reinterpret_cast<uint8_t *>(palette);
    AVSubtitleRect *rects[] = {&rect};
    AVSubtitle subtitle{};
    // Shown for 1000 ms from its pts.
    subtitle.start_display_time = 0;
    subtitle.end_display_time = 1000;
    subtitle.num_rects = 1;
    subtitle.rects = rects;
    // 500 * 1000 in AV_TIME_BASE units is 0.5 s, the same time as the packet's 500 ms.
    subtitle.pts = 500 * 1000; // AV_TIME_BASE
    // Far more than a 16x8 bitmap needs; size is -1 when the encoder did not open, which makes ok
    // false.
    QByteArray encoded(64 * 1024, '\0');
    const int size =
        ok ? avcodec_encode_subtitle(enc, reinterpret_cast<uint8_t *>(encoded.data()), int(encoded.size()), &subtitle)
           : -1;
    ok = size > 0;
    AVFormatContext *out = nullptr;
    // The muxer is named outright rather than guessed from the path.
    ok = ok && avformat_alloc_output_context2(&out, nullptr, "matroska", QFile::encodeName(path).constData()) >= 0;
    AVStream *stream = ok ? avformat_new_stream(out, nullptr) : nullptr;
    ok = stream && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    if (ok) {
        // Set before the header, which may change it; that is why the packet times are rescaled to
        // whatever time base the stream has after the header is written.
        stream->time_base = AVRational{1, 1000};
        ok = avio_open(&out->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE) >= 0;
    }
    ok = ok && avformat_write_header(out, nullptr) >= 0;
    AVPacket *packet = av_packet_alloc();
    // A packet that cannot be allocated or sized counts as failure, like any earlier step.
    if (ok && packet && av_new_packet(packet, size) >= 0) {
        memcpy(packet->data, encoded.constData(), size_t(size));
        packet->stream_index = 0;
        // 500 ms and 1000 ms rescaled; if the time base stays 1/1000 they remain 500 and 1000.
        packet->pts = packet->dts = av_rescale_q(500, AVRational{1, 1000}, stream->time_base);
        packet->duration = av_rescale_q(1000, AVRational{1, 1000}, stream->time_base);
        ok = av_interleaved_write_frame(out, packet) >= 0 && av_write_trailer(out) >= 0;
    } else {
        ok = false;
    }
    // Freed on every path; pb is closed only if avio_open set it.
    av_packet_free(&packet);
    if (out) {
        if (out->pb)
            avio_closep(&out->pb);
        avformat_free_context(out);
    }
    avcodec_free_context(&enc);
    return ok;
}

// Each cue gives its start with its lines joined by a space, then its end with no text: 0.5–1.5 s
// becomes [00:00.50]Первая строка and [00:01.50].
const QString RussianLrc = QStringLiteral("[00:00.50]Первая строка\n[00:01.50]\n[00:02.00]第二行 second\n[00:03.00]\n");
// The tag keeps each subtitle line on its own line, across both cues.
const QString RussianText = QStringLiteral("Первая строка\n第二行\nsecond");

} // namespace

// Checks the plain-text and LRC conversions directly, then runs the program with --lyrics on
// generated videos and checks the .lrc files it writes and the lyrics tags read back.
class TestLyrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void plainText_data();
    void plainText();
    void lrcLines();
    void lyricsInEveryFormat_data();
    void lyricsInEveryFormat();
    void assSubtitles();
    void noSubtitlesNoLrc();
    void pictureSubtitlesGiveANote();
    void splitByChaptersShiftsTheLines();

private:
    QsTest::ProgramRun run(const QStringList &args);

    QsTest::ProgramFixture m_program;
    QString m_out;
};

void TestLyrics::initTestCase()
{
    QVERIFY2(QFileInfo(m_program.executable()).isExecutable(), qPrintable(m_program.executable()));
}

void TestLyrics::init()
{
    m_program.newCase();
    m_out = m_program.folder(QStringLiteral("out"));
    m_program.writeSettings(m_out);
}

QsTest::ProgramRun TestLyrics::run(const QStringList &args)
{
    return m_program.run(args, 300000);
}

void TestLyrics::plainText_data()
{
    QTest::addColumn<QString>("ass");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << "Hello"
                           << "Hello";
    QTest::newRow("override tags") << "{\\an8}{\\i1}Привет{\\i0}"
                                   << "Привет";
    QTest::newRow("line breaks") << "one\\Ntwo\\nthree"
                                 << "one\ntwo\nthree";
    QTest::newRow("hard space") << "a\\hb"
                                << "a b";
    // Runs of blanks become one space, the empty line between the two \N breaks is dropped and
    // each line is trimmed, leaving "a b" then "c".
    QTest::newRow("blanks tidied") << "  a   b \\N\\N c "
                                   << "a b\nc";
    // A brace with no closing brace is text, not a tag.
    QTest::newRow("unclosed brace kept") << "a {b"
                                         << "a {b";
    // A tag with arguments is dropped whole.
    QTest::newRow("CJK") << "{\\pos(1,2)}日本語の歌詞"
                         << "日本語の歌詞";
}

void TestLyrics::plainText()
{
    QFETCH(QString, ass);
    QFETCH(QString, plain);
    QCOMPARE(SubtitleLyrics::assToPlain(ass), plain);
}

void TestLyrics::lrcLines()
{
    using SubtitleLyrics::Cue;
    // The second cue starts when the first ends, so no empty line sits between them; the third has
    // end -1, so no line ends it.
    const QList<Cue> cues{Cue{500, 1500, QStringLiteral("a\nb")}, Cue{1500, 2000, QStringLiteral("c")},
                          Cue{61234, -1, QStringLiteral("d")}};
    // A cue's lines join with a space; 2000 ms gives the empty [00:02.00] line, and 61234 ms gives
    // [01:01.23], one minute and 1.23 s.
    QCOMPARE(QString::fromUtf8(SubtitleLyrics::lrc(cues)),
             QStringLiteral("[00:00.50]a b\n[00:01.50]c\n[00:02.00]\n[01:01.23]d\n"));
    // Only c starts inside 1000–3000, since a starts at 500 and d at 61234; c is shifted back by
    // the span's start, 1500–2000 becoming 500–1000.
    const QList<Cue> later = SubtitleLyrics::span(cues, 1000, 3000);
    QCOMPARE(later.size(), 1);
    QCOMPARE(later.at(0).startMs, 500);
    QCOMPARE(later.at(0).endMs, 1000);
    // Plain text keeps a's two lines apart, unlike the LRC.
    QCOMPARE(SubtitleLyrics::plainText(cues), QStringLiteral("a\nb\nc\nd"));
}

void TestLyrics::lyricsInEveryFormat_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("tag"); // the key the lyrics are read back under; empty: none
    // FFmpeg reads an ID3 USLT frame as "lyrics-<language>"; a TXXX frame
    // would read as plain "lyrics".
    QTest::newRow("mp3") << "mkv"
                         << "mp3"
                         << "mp3"
                         << "lyrics-rus";
    QTest::newRow("m4a") << "mkv"
                         << "m4a"
                         << "m4a"
                         << "lyrics";
    QTest::newRow("flac") << "mkv"
                          << "flac"
                          << "flac"
                          << "lyrics";
    QTest::newRow("opus") << "mkv"
                          << "opus"
                          << "opus"
                          << "lyrics";
    QTest::newRow("ogg") << "mkv"
                         << "ogg"
                         << "ogg"
                         << "lyrics";
    // WAV gets the .lrc beside it but no lyrics tag at all.
    QTest::newRow("wav") << "mkv"
                         << "wav"
                         << "wav"
                         << "";
    // The same tracks as mov_text in MP4 must give the same lyrics as SubRip in Matroska.
    QTest::newRow("mov_text in mp4") << "mp4"
                                     << "mp3"
                                     << "mp3"
                                     << "lyrics-rus";
}

void TestLyrics::lyricsInEveryFormat()
{
    QFETCH(QString, container);
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(QString, tag);
    const QString video = subRipVideo(container);
    QVERIFY(!video.isEmpty());
    // Only the format is given; --lyrics adds the .lrc beside the audio file.
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("-f"), format, video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    const QString base = QFileInfo(video).completeBaseName();
    // Sorted, as the listing is compared in order.
    QStringList expected{base + QStringLiteral(".") + extension, base + QStringLiteral(".lrc")};
    expected.sort();
    QCOMPARE(outputsIn(m_out), expected);
    // The head names the song and its length (the video has no artist or album).
    QCOMPARE(readText(m_out + QLatin1Char('/') + base + QStringLiteral(".lrc")),
             QStringLiteral("[ti:%1]\n[length:00:04]\n").arg(base) + RussianLrc);
    const QHash<QString, QString> tags = tagsOf(m_out + QLatin1Char('/') + base + QLatin1Char('.') + extension);
    // No key may start with lyrics, neither plain nor per language.
    if (tag.isEmpty()) {
        for (auto it = tags.cbegin(); it != tags.cend(); ++it)
            QVERIFY2(!it.key().startsWith(QLatin1String("lyrics")), qPrintable(it.key()));
    } else {
        QVERIFY2(tags.contains(tag), qPrintable(QStringList(tags.keys()).join(QLatin1Char(' '))));
        QCOMPARE(tags.value(tag), RussianText);
        // Where the tag is per language, a plain lyrics tag must not be written as well.
        if (tag != QLatin1String("lyrics"))
            QVERIFY(!tags.contains(QStringLiteral("lyrics")));
    }
}

void TestLyrics::assSubtitles()
{
    const QString video = assVideo();
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("-f"), QStringLiteral("flac"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    const QString base = m_out + QLatin1Char('/') + QFileInfo(video).completeBaseName();
    // The override tags go, and the \N in the first event becomes a space in its LRC line but a
    // new line in the tag.
    QCOMPARE(readText(base + QStringLiteral(".lrc")),
             QStringLiteral("[ti:%1]\n[length:00:04]\n").arg(QFileInfo(video).completeBaseName())
                 + QStringLiteral("[00:00.50]Привет, мир\n[00:01.50]\n[00:02.00]こんにちは\n[00:03.00]\n"));
    QCOMPARE(tagsOf(base + QStringLiteral(".flac")).value(QStringLiteral("lyrics")),
             QStringLiteral("Привет,\nмир\nこんにちは"));
}

void TestLyrics::noSubtitlesNoLrc()
{
    // No subtitles: no .lrc and no note, the file as without the option.
    const QString plain = QsTest::videoWithAudio(1.0, QStringLiteral("mkv"));
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("-f"), QStringLiteral("mp3"), plain});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // Only the MP3, with no .lrc beside it.
    QCOMPARE(QsTest::filesIn(m_out), QStringList{QFileInfo(plain).completeBaseName() + QStringLiteral(".mp3")});
}

void TestLyrics::pictureSubtitlesGiveANote()
{
    // The picture subtitle is made first, then muxed with a two-second tone and copied as it is.
    const QString subtitle = QsTest::scratchDir() + QStringLiteral("/picture-subtitle.mkv");
    QVERIFY(writePictureSubtitle(subtitle));
    const QString video = QsTest::media(QStringLiteral("lyrics-dvdsub.mkv"),
                                        {"-f", "lavfi", "-i", "sine=duration=2", "-i", subtitle, "-map", "0:a", "-map",
                                         "1:s", "-c:a", "flac", "-c:s", "copy"});
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("-f"), QStringLiteral("mp3"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    // The run still succeeds and says why there are no lyrics, naming the subtitle codec.
    QVERIFY2(r.err.contains(QStringLiteral("no lyrics: the subtitles are pictures (dvd_subtitle), not text")),
             qPrintable(r.err));
    // Only the MP3; no .lrc is written for picture subtitles.
    QCOMPARE(outputsIn(m_out), QStringList{QFileInfo(video).completeBaseName() + QStringLiteral(".mp3")});
}

void TestLyrics::splitByChaptersShiftsTheLines()
{
    // Two chapters in milliseconds, 0–1800 and 1800–4000, with titles used in the file names.
    const QString chapters = QStringLiteral(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1800\ntitle=Один\n"
                                            "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1800\nEND=4000\ntitle=Два\n");
    const QString video = subRipVideo(QStringLiteral("mkv"), chapters);
    QVERIFY(!video.isEmpty());
    const QsTest::ProgramRun r =
        run({QStringLiteral("-a"), QStringLiteral("--lyrics"), QStringLiteral("--split-chapters"), QStringLiteral("-f"),
             QStringLiteral("opus"), video});
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.err));
    const QString folder = m_out + QLatin1Char('/') + QFileInfo(video).completeBaseName();
    // Split output goes into a folder named after the video, one numbered, titled file per
    // chapter, each with its own .lrc.
    QCOMPARE(QsTest::filesIn(folder), (QStringList{QStringLiteral("01 - Один.lrc"), QStringLiteral("01 - Один.opus"),
                                                   QStringLiteral("02 - Два.lrc"), QStringLiteral("02 - Два.opus")}));
    // Each chapter's head: its title, the video as album, its own length.
    const QString album = QFileInfo(video).completeBaseName();
    // Chapter one holds the first cue at its own times; its 1.8 s still reads as [length:00:02].
    QCOMPARE(readText(folder + QStringLiteral("/01 - Один.lrc")),
             QStringLiteral("[ti:Один]\n[al:%1]\n[length:00:02]\n[00:00.50]Первая строка\n[00:01.50]\n").arg(album));
    // The second cue, 2.0–3.0 s, is shifted back by the chapter's 1.8 s start to 0.20–1.20; its
    // 2.2 s also reads as 00:02.
    QCOMPARE(readText(folder + QStringLiteral("/02 - Два.lrc")),
             QStringLiteral("[ti:Два]\n[al:%1]\n[length:00:02]\n[00:00.20]第二行 second\n[00:01.20]\n").arg(album));
    // The chapter's tag holds only the lines of its own cue.
    QCOMPARE(tagsOf(folder + QStringLiteral("/02 - Два.opus")).value(QStringLiteral("lyrics")),
             QStringLiteral("第二行\nsecond"));
}

QS_TEST_GUILESS_MAIN(TestLyrics)
#include "tst_lyrics.moc"
