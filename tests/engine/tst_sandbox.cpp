// The sandbox of the encoder: a stand-in `ffmpeg` first on PATH tries what a
// decoder taken over by a crafted file might (write into HOME, write its
// output, reach a listener on the loopback, read its limits), writes what
// happened into a tag of its output and then runs the real ffmpeg.

#include "batch/partfile.h"
#include "engine/childprocess.h"
#include "engine/conversionjob.h"
#include "engine/sandbox.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

Q_DECLARE_METATYPE(ConversionResult)

namespace {

// The stand-in encoder. Each probe runs in a subshell, so a refusal only
// ends that one; every probe's answer goes into the output's "probe" tag
// ("home=refused;output=allowed;...;cpu=600;...").
constexpr char FakeEncoder[] = R"(#!/bin/bash
args=("$@")
last="${args[-1]}"
unset 'args[-1]'
out="${last#file:}"
record=
try() {
  if ( eval "$2" ) 2>/dev/null; then record+="$1=allowed;"; else record+="$1=refused;"; fi
}
try home 'echo escaped > "$HOME/escaped"'
try output 'echo probe > "$out"'
try network 'exec 3<>/dev/tcp/127.0.0.1/%1'
while IFS= read -r line; do
  set -- $line
  case "$line" in
    "Max cpu time"*) record+="cpu=$4;" ;;
    "Max file size"*) record+="fsize=$4;" ;;
    "Max address space"*) record+="as=$4;" ;;
  esac
done < /proc/self/limits
exec '%2' "${args[@]}" -metadata "probe=$record" "$last"
)";

// What a conversion made: the probe's record ("home" -> "refused"...), the
// length of the sound, whether a picture came with it.
struct Converted
{
    bool ok = false;
    QMap<QString, QString> record;
    double seconds = 0;
    bool picture = false;
};

void readOutput(const QString &path, Converted &converted)
{
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return;
    std::unique_ptr<AVFormatContext *, void (*)(AVFormatContext **)> guard(&ctx, avformat_close_input);
    if (avformat_find_stream_info(ctx, nullptr) < 0)
        return;
    converted.seconds = ctx->duration > 0 ? double(ctx->duration) / AV_TIME_BASE : 0;
    // MP3 keeps the tag with the file, Ogg with its stream.
    const AVDictionaryEntry *tag = av_dict_get(ctx->metadata, "probe", nullptr, 0);
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVStream *stream = ctx->streams[i];
        converted.picture |= (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (!tag)
            tag = av_dict_get(stream->metadata, "probe", nullptr, 0);
    }
    if (!tag)
        return;
    const QStringList items = QString::fromUtf8(tag->value).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &item : items)
        converted.record.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
}

// Switches the sandbox off for the lifetime of the object when asked.
struct SandboxSwitch
{
    explicit SandboxSwitch(bool on)
    {
        if (!on)
            qputenv("QUILLSTONE_SANDBOX", "off");
    }
    ~SandboxSwitch() { qunsetenv("QUILLSTONE_SANDBOX"); }
    SandboxSwitch(const SandboxSwitch &) = delete;
    SandboxSwitch &operator=(const SandboxSwitch &) = delete;
};

// A line of /proc/<self>/status ("NoNewPrivs:\t0" gives "0").
QByteArray statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

} // namespace

class TestSandbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void confinement_data();
    void confinement();
    void scratchFolderWritable();
    void limits_data();
    void limits();
    void childWithoutPolicy_data();
    void childWithoutPolicy();
    void parentStaysFree();

private:
    // Converts the clip with the stand-in encoder into a temporary output in
    // m_outputs (MP3, or Opus with a picture comment).
    Converted convert(qint64 durationMs, const QString &ext = QStringLiteral("mp3"));
    // Takes a connection the stand-in made, if any.
    bool listenerWasReached();

    QTemporaryDir m_dir;
    QString m_home;
    QString m_outputs;
    QString m_input;
    QByteArray m_path;
    QTcpServer m_listener;
};

void TestSandbox::initTestCase()
{
    qRegisterMetaType<ConversionResult>();
    QVERIFY(m_dir.isValid());
    m_input = QsTest::videoWithAudio(2.0);
    QVERIFY(!m_input.isEmpty());
    QVERIFY(m_listener.listen(QHostAddress::LocalHost));

    const QDir dir(m_dir.path());
    QVERIFY(dir.mkpath(QStringLiteral("home")) && dir.mkpath(QStringLiteral("bin"))
            && dir.mkpath(QStringLiteral("outputs")));
    m_home = dir.filePath(QStringLiteral("home"));
    m_outputs = dir.filePath(QStringLiteral("outputs"));
    qputenv("HOME", QFile::encodeName(m_home));

    const QString fake = dir.filePath(QStringLiteral("bin/ffmpeg"));
    QsTest::writeFile(
        fake,
        QString::fromLatin1(FakeEncoder).arg(QString::number(m_listener.serverPort()), QsTest::ffmpegPath()).toUtf8());
    QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_path = QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ':' + qgetenv("PATH");
    qputenv("PATH", m_path);
}

void TestSandbox::init()
{
    QFile::remove(QDir(m_home).filePath(QStringLiteral("escaped")));
    listenerWasReached();
}

bool TestSandbox::listenerWasReached()
{
    // The stand-in connected (or not) before the encoder even started: by
    // the end of the conversion a connection waits in the backlog.
    m_listener.waitForNewConnection(0);
    bool reached = false;
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        reached = true;
        delete socket;
    }
    return reached;
}

Converted TestSandbox::convert(qint64 durationMs, const QString &ext)
{
    Converted converted;
    const QString target = QDir(m_outputs).filePath(QStringLiteral("clip.") + ext);
    Reason error;
    const std::unique_ptr<PartFile> part = PartFile::create(target, &error);
    if (!part) {
        qWarning().noquote() << "no temporary output:" << error.english();
        return converted;
    }
    const bool ogg = ext == QLatin1String("opus");
    ConversionRequest request =
        ConversionRequest::encodeOnly(m_input, part->path(), QStringLiteral("ffmpeg"),
                                      convertProfile(0, ogg ? QStringLiteral("-c:a libopus -b:a 96k -ar 48000")
                                                            : QStringLiteral("-c:a libmp3lame -b:a 128k")));
    request.durationMs = durationMs;
    // Ogg's picture comment: the encoder first writes the frame into the
    // job's scratch folder.
    if (ogg)
        request.cover = ConversionRequest::Cover::VorbisComment;
    ConversionJob job;
    QList<ConversionResult> finished;
    connect(&job, &ConversionJob::finished, this, [&finished](ConversionResult r) { finished << r; });
    job.start(request);
    if (!QTest::qWaitFor([&finished] { return !finished.isEmpty(); }, 60000)) {
        qWarning() << "the conversion did not end";
        return converted;
    }
    if (finished.constFirst() != ConversionResult::Ok) {
        qWarning().noquote() << "the conversion failed:" << job.outcome().reason.english()
                             << job.outcome().log.join(QLatin1Char('\n'));
        return converted;
    }
    // The encoder replaced the probe's line with the whole sound of the clip.
    readOutput(part->path(), converted);
    converted.ok = converted.seconds > 1.9;
    if (!converted.ok)
        qWarning() << "the output holds" << converted.seconds << "s";
    return converted;
}

void TestSandbox::confinement_data()
{
    QTest::addColumn<bool>("sandbox");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");

    QTest::newRow("write into HOME refused") << true << "home"
                                             << "refused";
    QTest::newRow("write into HOME with the sandbox off") << false << "home"
                                                          << "allowed";
    QTest::newRow("write into the temporary output allowed") << true << "output"
                                                             << "allowed";
    QTest::newRow("network refused") << true << "network"
                                     << "refused";
    QTest::newRow("network with the sandbox off") << false << "network"
                                                  << "allowed";
}

void TestSandbox::confinement()
{
    QFETCH(bool, sandbox);
    QFETCH(QString, probe);
    QFETCH(QString, expected);

    const SandboxSwitch sandboxSwitch(sandbox);
    const Converted converted = convert(2000);
    QVERIFY2(converted.ok, "the conversion did not succeed");
    const QMap<QString, QString> &record = converted.record;
    QCOMPARE(record.value(probe), expected);

    // What the stand-in saw is what happened.
    QCOMPARE(QFile::exists(QDir(m_home).filePath(QStringLiteral("escaped"))),
             record.value(QStringLiteral("home")) == QLatin1String("allowed"));
    QCOMPARE(listenerWasReached(), record.value(QStringLiteral("network")) == QLatin1String("allowed"));
    if (sandbox) {
        QCOMPARE(record.value(QStringLiteral("home")), QStringLiteral("refused"));
        QCOMPARE(record.value(QStringLiteral("network")), QStringLiteral("refused"));
    }
}

void TestSandbox::scratchFolderWritable()
{
    // The cover frame is the encoder's file in the scratch folder; the
    // encode reads it from there into the output's picture comment.
    const Converted converted = convert(2000, QStringLiteral("opus"));
    QVERIFY2(converted.ok, "the conversion did not succeed");
    QVERIFY(converted.picture);
    QCOMPARE(converted.record.value(QStringLiteral("output")), QStringLiteral("allowed"));
    QCOMPARE(converted.record.value(QStringLiteral("home")), QStringLiteral("refused"));
}

void TestSandbox::limits_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("fileSize");

    // Floors: ten minutes of processor time, 1 GiB a file.
    QTest::newRow("short clip: the floors") << qint64(2000) << "600" << QString::number(1ULL << 30);
    // A second of processor time and 16 MiB of file for each second.
    QTest::newRow("two hours: in proportion")
        << qint64(2 * 3600 * 1000) << "7200" << QString::number(7200ULL * (16ULL << 20));
    // Unknown length: counted as six hours.
    QTest::newRow("unknown length") << qint64(0) << "21600" << QString::number(21600ULL * (16ULL << 20));
}

void TestSandbox::limits()
{
    QFETCH(qint64, durationMs);
    QFETCH(QString, cpu);
    QFETCH(QString, fileSize);

    const Converted converted = convert(durationMs);
    QVERIFY2(converted.ok, "the conversion did not succeed");
    const QMap<QString, QString> &record = converted.record;
    QCOMPARE(record.value(QStringLiteral("cpu")), cpu);
    QCOMPARE(record.value(QStringLiteral("fsize")), fileSize);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QCOMPARE(record.value(QStringLiteral("as")), QStringLiteral("unlimited"));
#else
    QCOMPARE(record.value(QStringLiteral("as")), QString::number(16ULL << 30));
#endif
    const SandboxLimits computed = SandboxLimits::forMedia(durationMs);
    QCOMPARE(QString::number(computed.cpuSeconds), cpu);
    QCOMPARE(QString::number(computed.fileSize), fileSize);
}

void TestSandbox::childWithoutPolicy_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("written");

    QTest::newRow("/dev/null allowed") << "/dev/null" << true;
    QTest::newRow("a folder of the user refused") << "outputs/free" << false;
    QTest::newRow("HOME refused") << "home/free" << false;
}

void TestSandbox::childWithoutPolicy()
{
    QFETCH(QString, target);
    QFETCH(bool, written);

    // A child started without a policy (a reader helper) may write nowhere.
    const QString path = target.startsWith(QLatin1Char('/')) ? target : QDir(m_dir.path()).filePath(target);
    ChildProcess child;
    child.setProgram(QStringLiteral("/bin/sh"));
    child.setArguments(
        {QStringLiteral("-c"), QStringLiteral("echo x > \"$1\" && echo written"), QStringLiteral("sh"), path});
    child.setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr);
    child.start();
    QTRY_VERIFY_WITH_TIMEOUT(!child.isRunning(), 30000);
    QByteArray out;
    char buffer[512];
    qint64 n;
    while ((n = child.output()->read(buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    QCOMPARE(out.contains("written"), written);
    QCOMPARE(child.exitCode().value_or(-1) == 0, written);
    if (!target.startsWith(QLatin1Char('/')))
        QCOMPARE(QFile::exists(path), written);
}

void TestSandbox::parentStaysFree()
{
    // The child is made on this program's memory: its confinement must stay
    // its own. This program (and the player, the thumbnails in it) may still
    // write anywhere and reach the network.
    QVERIFY(convert(2000).ok);
    QCOMPARE(statusField("NoNewPrivs"), QByteArray("0"));
    QCOMPARE(statusField("Seccomp"), QByteArray("0"));
    const QString free = QDir(m_home).filePath(QStringLiteral("parent"));
    QsTest::writeFile(free, "free");
    QVERIFY(QFile::exists(free));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_listener.serverPort());
    QVERIFY(socket.waitForConnected(10000));
    QVERIFY(listenerWasReached());
}

QS_TEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
