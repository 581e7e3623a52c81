// Reasons as values: the English text each makes is the one the records
// have always held, and a reason survives the saved list's stream.

#include "engine/reason.h"
#include "testsupport.h"

#include <QDataStream>

Q_DECLARE_METATYPE(ReasonKind)

class TestReason : public QObject
{
    Q_OBJECT

private slots:
    void english_data();
    void english();
    void joined();
    void replaced();
    void streamRoundTrip_data();
    void streamRoundTrip();
    void streamRefusesUnknownKind();
    void everyKindWorded();
    void retryHint_data();
    void retryHint();
};

// Lets RetryHint serve as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(RetryHint)

void TestReason::english_data()
{
    // Each row pairs a Reason with its exact English text; streamRoundTrip reuses these same rows.
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("text");

    // Built once, this reason is used both alone and nested inside Track, where it gains the
    // "track 2: " prefix.
    const Reason sampleDiff(ReasonKind::SamplesDiffer, {QStringLiteral("0:00:01.500"), QStringLiteral("2")});
    // An empty Reason and empty free text both give an empty string.
    QTest::newRow("none") << Reason() << "";
    QTest::newRow("free text") << Reason::text(QStringLiteral("Invalid data found when processing input"))
                               << "Invalid data found when processing input";
    QTest::newRow("empty free text") << Reason::text(QString()) << "";
    QTest::newRow("not found") << Reason(ReasonKind::FfmpegNotFound) << "ffmpeg not found";
    QTest::newRow("exit code") << Reason::numbered(ReasonKind::FfmpegExitCode, 69) << "ffmpeg ended with exit code 69";
    // The arguments fill the wording in order, giving the same shape as the EProcess message
    // checked in tst_process.
    QTest::newRow("cannot execute") << Reason(ReasonKind::ExecuteFailed,
                                              {QStringLiteral("\"/no/ffmpeg\" -i x"), QStringLiteral("2")})
                                    << "Failed to execute \"/no/ffmpeg\" -i x : 2";
    QTest::newRow("empty command") << Reason(ReasonKind::EmptyCommandLine) << "Cannot execute empty command-line";
    QTest::newRow("disk full") << Reason(ReasonKind::DiskFull) << "disk full";
    QTest::newRow("quota") << Reason(ReasonKind::DiskQuotaExceeded) << "disk quota exceeded";
    // The third argument is an inner reason. For TagsNotWritten its text follows after ": ", and a
    // NoScratchFolder inner reason puts its own argument first.
    QTest::newRow("tags") << Reason(ReasonKind::TagsNotWritten, {},
                                    Reason(ReasonKind::NoScratchFolder, {QStringLiteral("/tmp")}))
                          << "could not write the tags: /tmp: no scratch folder";
    QTest::newRow("tags, system text") << Reason(ReasonKind::TagsNotWritten, {},
                                                 Reason::text(QStringLiteral("No space left on device")))
                                       << "could not write the tags: No space left on device";
    QTest::newRow("streams") << Reason::numbered(ReasonKind::OutputAudioStreams, 2)
                             << "the output holds 2 audio streams";
    QTest::newRow("codec") << Reason(ReasonKind::OutputCodec, {QStringLiteral("mp3"), QStringLiteral("aac")})
                           << "output is mp3, expected aac";
    QTest::newRow("cut") << Reason(ReasonKind::SoundCut, {QStringLiteral("0:00:05"), QStringLiteral("0:00:10")})
                         << "the video's sound ends at 0:00:05 of 0:00:10; the video file may be cut";
    QTest::newRow("format differs") << Reason(
        ReasonKind::OutputFormatDiffers,
        {QStringLiteral("44100"), QStringLiteral("2"), QStringLiteral("48000"), QStringLiteral("6")})
                                    << "the output has 44100 Hz and 2 channels, the source 48000 Hz and 6 channels";
    QTest::newRow("samples differ") << sampleDiff
                                    << "the output's samples differ from the source's at 0:00:01.500 (channel 2)";
    QTest::newRow("track") << Reason::numbered(ReasonKind::Track, 2, sampleDiff)
                           << "track 2: the output's samples differ from the source's at 0:00:01.500 (channel 2)";
    // holding attaches an inner reason after construction and gives the same text as passing it
    // in.
    QTest::newRow("chapter") << Reason::numbered(ReasonKind::Chapter, 3).holding(Reason(ReasonKind::ConversionFailed))
                             << "chapter 3: conversion failed";
    QTest::newRow("no audio track 2") << Reason::numbered(ReasonKind::NoAudioTrackNumbered, 2) << "no audio track 2";
    // A "%2" inside an argument stays literal and is not filled as a placeholder.
    QTest::newRow("folder") << Reason(ReasonKind::FolderNotCreated,
                                      {QStringLiteral("/out/%2"), QStringLiteral("Permission denied")})
                            << "could not create the folder /out/%2: Permission denied";
    QTest::newRow("not a folder") << Reason(ReasonKind::NotAFolder, {QStringLiteral("/out/a")})
                                  << "/out/a is not a folder";
    QTest::newRow("write") << Reason(ReasonKind::OutputNotWritten, {QStringLiteral("No space left on device")})
                           << "could not write the output: No space left on device";
    // Here the inner name comes before the outer wording: a titled name adds the title in quotes,
    // and an untitled one gives just "chapter 4".
    QTest::newRow("chapter note") << Reason(
        ReasonKind::ChapterEmpty, {},
        Reason(ReasonKind::ChapterNameTitled, {QStringLiteral("1"), QStringLiteral("Intro")}))
                                  << "chapter 1 \"Intro\": empty, skipped";
    QTest::newRow("chapter note, untitled")
        << Reason(ReasonKind::ChapterPastEnd, {}, Reason::numbered(ReasonKind::ChapterName, 4))
        << "chapter 4: runs past the end of the video, cut there";
    QTest::newRow("lyrics") << Reason(ReasonKind::LyricsUndecodableWhy,
                                      {QStringLiteral("subrip"), QStringLiteral("Invalid data found")})
                            << "no lyrics: the subrip subtitles cannot be decoded: Invalid data found";
    QTest::newRow("lrc") << Reason(ReasonKind::NoLrcWritten, {}, Reason(ReasonKind::PathTooLong))
                         << "no .lrc written: path too long";
    QTest::newRow("newer list") << Reason::numbered(ReasonKind::NewerListFormat, 7)
                                << "made by a newer version of the program (format 7)";
    // The parts of a joined reason are separated by "; ".
    QTest::newRow("notes in a row") << Reason::joined(
        {Reason(ReasonKind::ChapterEmpty, {},
                Reason(ReasonKind::ChapterNameTitled, {QStringLiteral("1"), QStringLiteral("Intro")})),
         Reason(ReasonKind::ChapterNoEnd, {}, Reason::numbered(ReasonKind::ChapterName, 3))})
                                    << "chapter 1 \"Intro\": empty, skipped; chapter 3: no known end, skipped";
}

void TestReason::english()
{
    QFETCH(Reason, reason);
    QFETCH(QString, text);
    QCOMPARE(reason.english(), text);
    // Without a translation installed the text for people is the same.
    QCOMPARE(reason.translated(), text);
}

void TestReason::joined()
{
    const Reason full(ReasonKind::DiskFull);
    const Reason gone(ReasonKind::OutputGone);
    // Joining nothing, or only empty reasons, gives an empty reason. A single non-empty one comes
    // back equal to itself.
    QVERIFY(Reason::joined({}).isEmpty());
    QVERIFY(Reason::joined({Reason(), Reason()}).isEmpty());
    // One reason stays itself.
    QCOMPARE(Reason::joined({Reason(), full}), full);
    const Reason both = Reason::joined({full, gone});
    QCOMPARE(both.kind(), ReasonKind::Joined);
    QCOMPARE(both.parts(), (QList<Reason>{full, gone}));
    // Joined reasons flatten: the text has one separator between each.
    const Reason three = Reason::joined({both, Reason(ReasonKind::NoOutput)});
    QCOMPARE(three.parts().size(), 3);
    QCOMPARE(three.english(), QStringLiteral("disk full; the output is gone; no output"));
}

void TestReason::replaced()
{
    // replaced swaps the text in free text and also inside nested reasons; on an empty reason it
    // stays empty.
    const Reason line = Reason::text(QStringLiteral("/out/.a.part-x.mp3: No space left on device"));
    QCOMPARE(line.replaced(QStringLiteral("/out/.a.part-x.mp3"), QStringLiteral("/out/a.mp3")).english(),
             QStringLiteral("/out/a.mp3: No space left on device"));
    const Reason inner = Reason::numbered(ReasonKind::Track, 2, line);
    QCOMPARE(inner.replaced(QStringLiteral("/out/.a.part-x.mp3"), QStringLiteral("/out/a.mp3")).english(),
             QStringLiteral("track 2: /out/a.mp3: No space left on device"));
    QVERIFY(Reason().replaced(QStringLiteral("a"), QStringLiteral("b")).isEmpty());
}

void TestReason::streamRoundTrip_data()
{
    // Reusing the english rows sends every wording shape through the stream.
    english_data();
}

void TestReason::streamRoundTrip()
{
    QFETCH(Reason, reason);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The string written after the reason checks that reading consumes exactly the reason's
        // bytes.
        out << reason << QStringLiteral("after");
    }
    QDataStream in(bytes);
    Reason back;
    QString after;
    in >> back >> after;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == reason);
    QCOMPARE(back.english(), reason.english());
    QCOMPARE(after, QStringLiteral("after"));
}

void TestReason::streamRefusesUnknownKind()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The record starts with a kind value outside ReasonKind. Reading it must set
        // ReadCorruptData and leave the Reason empty.
        out << quint16(60000) << QStringList() << quint32(0);
    }
    QDataStream in(bytes);
    Reason back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(back.isEmpty());
}

void TestReason::everyKindWorded()
{
    const QList<ReasonKind> kinds = Reason::wordedKinds();
    QVERIFY(!kinds.isEmpty());
    // Every kind after the three without a wording has one, in order.
    for (int k = int(ReasonKind::FfmpegNotFound); k <= int(ReasonKind::OutputTooLong); ++k) {
        QVERIFY2(Reason::wording(ReasonKind(k)), qPrintable(QString::number(k)));
        QVERIFY(kinds.contains(ReasonKind(k)));
    }
    QCOMPARE(kinds.size(), int(ReasonKind::OutputTooLong) - int(ReasonKind::FfmpegNotFound) + 1);
    // The three kinds that have no wording: None, Text and Joined.
    QVERIFY(!Reason::wording(ReasonKind::None));
    QVERIFY(!Reason::wording(ReasonKind::Text));
    QVERIFY(!Reason::wording(ReasonKind::Joined));
}

void TestReason::retryHint_data()
{
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<RetryHint>("hint");

    // CannotHelp covers failures a retry cannot change, MayHelp covers resources that can recover,
    // and Unknown covers the encoder's text, exit codes and the empty reason.
    QTest::newRow("a folder in the output's place") << Reason(ReasonKind::OutputNameIsFolder) << RetryHint::CannotHelp;
    QTest::newRow("a name too long") << Reason(ReasonKind::PathTooLong) << RetryHint::CannotHelp;
    QTest::newRow("no such track") << Reason::numbered(ReasonKind::NoAudioTrackNumbered, 2) << RetryHint::CannotHelp;
    QTest::newRow("disk full") << Reason(ReasonKind::DiskFull) << RetryHint::MayHelp;
    QTest::newRow("no encoder") << Reason(ReasonKind::FfmpegNotFound) << RetryHint::MayHelp;
    QTest::newRow("a write that failed") << Reason(ReasonKind::OutputNotWritten, {QStringLiteral("Input/output error")})
                                         << RetryHint::MayHelp;
    // The encoder's own line or its exit code: the caller knows more.
    QTest::newRow("the encoder's line") << Reason::text(QStringLiteral("Invalid data found")) << RetryHint::Unknown;
    QTest::newRow("an exit code") << Reason::numbered(ReasonKind::FfmpegExitCode, 1) << RetryHint::Unknown;
    QTest::newRow("none") << Reason() << RetryHint::Unknown;
    // A nested reason takes its inner reason's hint. A joined reason takes the first part whose
    // hint is not Unknown.
    QTest::newRow("one output of a set") << Reason::numbered(ReasonKind::Chapter, 3,
                                                             Reason(ReasonKind::OutputNameIsFolder))
                                         << RetryHint::CannotHelp;
    QTest::newRow("joined, the first that tells")
        << Reason::joined({Reason::text(QStringLiteral("x")), Reason(ReasonKind::DiskFull)}) << RetryHint::MayHelp;
}

void TestReason::retryHint()
{
    QFETCH(Reason, reason);
    QFETCH(RetryHint, hint);
    QCOMPARE(reason.retryHint(), hint);
}

QS_TEST_GUILESS_MAIN(TestReason)
#include "tst_reason.moc"
