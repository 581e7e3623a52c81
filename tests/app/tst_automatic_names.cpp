// The automatic mode's output names and file names: same-name videos, reruns
// that skip or overwrite, and names that are not UTF-8.
#include "tst_automatic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <utility>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using QsTest::filesIn;
using QsTest::readAll;

namespace {

// A line is printed as its row ends: while one output is checked the next
// row already encodes, so rows may end in any order. The lines sorted, and
// the summary line on its own.
std::pair<QStringList, QString> linesInAnyOrder(const QString &text)
{
    QStringList all = text.split(QLatin1Char('\n'));
    const QString summary = all.size() > 1 ? all.at(all.size() - 2) : QString();
    all.sort();
    return {all, summary};
}

} // namespace

namespace {

// The names in `folder` as the bytes they are, sorted.
QList<QByteArray> rawNamesIn(const QString &folder)
{
    QList<QByteArray> names;
    if (DIR *d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void TestAutomatic::sameNameInTwoFolders()
{
    // Two videos of one name into one folder: neither output replaces the other.
    copyInput(m_av, QStringLiteral("a/clip.mkv"));
    copyInput(m_av, QStringLiteral("b/clip.mkv"));
    const Run r = run({QStringLiteral("-a"), QStringLiteral("-r"), m_in}, 120000);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(filesIn(m_out), (QStringList{"clip (2).mp3", "clip.mp3"}));
}

void TestAutomatic::rerunAfterStop_data()
{
    QTest::addColumn<QString>("action");

    QTest::newRow("skip") << "skip";
    QTest::newRow("overwrite") << "overwrite";
}

void TestAutomatic::rerunAfterStop()
{
    // A run of three same-name videos stopped after its first output
    // (A/clip.mp4 comes first by path); the rerun makes exactly what is
    // missing, or with overwrite replaces the same three files.
    QFETCH(QString, action);
    const QString a = copyInput(m_av, QStringLiteral("A/clip.mp4"));
    // Still encoding when the first run is stopped.
    const QString bMp4 = copyInput(m_long, QStringLiteral("B/clip.mp4"));
    const QString bMkv = copyInput(m_av, QStringLiteral("B/clip.mkv"));
    const QString clip = m_out + QStringLiteral("/clip");
    QProcess *first = startProgram({QStringLiteral("-a"), QStringLiteral("-j1"), a, bMp4, bMkv});
    const auto firstGone = qScopeGuard([first] {
        first->kill();
        first->waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(clip + QStringLiteral(".mp3")), 60000);
    QVERIFY(QsTest::signalProcess(first->processId(), SIGTERM));
    QVERIFY(first->waitForFinished(60000));
    QCOMPARE(filesIn(m_out), QStringList{QStringLiteral("clip.mp3")});

    for (int round = 0; round < 2; ++round) {
        const Run r =
            run({QStringLiteral("-a"), QStringLiteral("-j1"), QStringLiteral("--on-exists"), action, a, bMp4, bMkv});
        QVERIFY(r.finished);
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QCOMPARE(filesIn(m_out), (QStringList{"clip (2).mp3", "clip (3).mp3", "clip.mp3"}));
        const QString made = QStringLiteral("Done: %1 -> %2 (3).mp3\nDone: %3 -> %2 (2).mp3\n").arg(bMp4, clip, bMkv);
        if (action == QLatin1String("overwrite")) {
            QCOMPARE(linesInAnyOrder(r.out), linesInAnyOrder(QStringLiteral("Done: %1 -> %2.mp3\n").arg(a, clip) + made
                                                             + QStringLiteral("3 converted, 0 skipped, 0 failed\n")));
        } else if (round == 0) {
            QCOMPARE(linesInAnyOrder(r.out),
                     linesInAnyOrder(QStringLiteral("Skipped: %1: output exists\n").arg(a) + made
                                     + QStringLiteral("2 converted, 1 skipped, 0 failed\n")));
        } else {
            QCOMPARE(r.out, QStringLiteral("Skipped: %1: output exists\nSkipped: %2: output exists\n"
                                           "Skipped: %3: output exists\n0 converted, 3 skipped, 0 failed\n")
                                .arg(a, bMp4, bMkv));
        }
        for (const QString &n : filesIn(m_out))
            QVERIFY2(readAll(m_out + QLatin1Char('/') + n).size() > 10000, qPrintable(n));
    }
}

void TestAutomatic::separateRunsIntoOneFolder_data()
{
    QTest::addColumn<QStringList>("runs");    // the inputs of each run, blank-separated
    QTest::addColumn<QStringList>("outputs"); // what the last run printed for each input
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one name from two folders")
        << QStringList{"a/v.mp4", "b/v.mp4", "b/v.mp4"} << QStringList{"skipped"} << QStringList{"v (2).mp3", "v.mp3"};
    QTest::newRow("one folder, two containers")
        << QStringList{"v.mp4", "v.mkv v.mp4"} << QStringList{"v (2).mp3", "skipped"}
        << QStringList{"v (2).mp3", "v.mp3"};
    QTest::newRow("two containers, then one")
        << QStringList{"v.mkv v.mp4", "v.mp4"} << QStringList{"skipped"} << QStringList{"v (2).mp3", "v.mp3"};
}

void TestAutomatic::separateRunsIntoOneFolder()
{
    // Each run skips existing outputs; an output of another input with the
    // same name is no reason to skip.
    QFETCH(QStringList, runs);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, files);
    Run r;
    QStringList inputs;
    for (const QString &names : std::as_const(runs)) {
        inputs.clear();
        for (const QString &name : names.split(QLatin1Char(' ')))
            inputs << (QFileInfo::exists(m_in + QLatin1Char('/') + name) ? m_in + QLatin1Char('/') + name
                                                                         : copyInput(m_av, name));
        r = run(QStringList{QStringLiteral("-a"), QStringLiteral("--on-exists"), QStringLiteral("skip")} + inputs);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.out + r.err));
    }
    QStringList printed;
    for (const QString &input : std::as_const(inputs)) {
        const QRegularExpressionMatch done =
            QRegularExpression(QStringLiteral("^Done: %1 -> %2/(.+)$")
                                   .arg(QRegularExpression::escape(input), QRegularExpression::escape(m_out)),
                               QRegularExpression::MultilineOption)
                .match(r.out);
        printed << (done.hasMatch() ? done.captured(1)
                    : r.out.contains(QStringLiteral("Skipped: %1: output exists\n").arg(input))
                        ? QStringLiteral("skipped")
                        : r.out);
    }
    QCOMPARE(printed, outputs);
    QCOMPARE(filesIn(m_out), files);
}

void TestAutomatic::namesAreBytes()
{
    // File names are bytes: one that is not UTF-8 and one with a line break
    // are converted like any other, their outputs keep those bytes, and the
    // report lines quote them so that every line stays one line of text.
    copyInput(m_av, QStringLiteral("ok.mkv"));
    const QByteArray in = QFile::encodeName(m_in);
    const QByteArray content = readAll(m_av);
    for (const QByteArray &name : {QByteArray("b\xFF"
                                              "d.mkv"),
                                   QByteArray("new\nline.mkv")}) {
        const int fd = ::open((in + '/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
    }
    const Run r = run({QStringLiteral("-a"), QStringLiteral("-j1"), QStringLiteral("-r"), m_in});
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(linesInAnyOrder(r.out), linesInAnyOrder(QStringLiteral("Done: %1/b\\xFFd.mkv -> %2/b\\xFFd.mp3\n"
                                                                    "Done: %1/new\\nline.mkv -> %2/new\\nline.mp3\n"
                                                                    "Done: %1/ok.mkv -> %2/ok.mp3\n"
                                                                    "3 converted, 0 skipped, 0 failed\n")
                                                         .arg(m_in, m_out)));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(rawNamesIn(m_out), (QList<QByteArray>{"b\xFF"
                                                   "d.mp3",
                                                   "new\nline.mp3", "ok.mp3"}));
    for (const QByteArray &name : rawNamesIn(m_out)) {
        QFile out;
        const int fd = ::open((QFile::encodeName(m_out) + '/' + name).constData(), O_RDONLY);
        QVERIFY(fd >= 0 && out.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QVERIFY2(out.size() > 10000, name.constData());
    }

    // A second run finds each of them again.
    const Run again =
        run({QStringLiteral("-a"), QStringLiteral("-r"), QStringLiteral("--on-exists"), QStringLiteral("skip"), m_in});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.out.endsWith(QStringLiteral("0 converted, 3 skipped, 0 failed\n")), qPrintable(again.out));
    QCOMPARE(rawNamesIn(m_out).size(), 3);

    // Named on the command line (through a shell: a QString argument could
    // not carry the byte), such a file is found and converted as well.
    const QString named = m_program.path(QStringLiteral("named-out"));
    QProcess sh;
    sh.setProcessEnvironment(m_program.environment());
    sh.setStandardInputFile(QProcess::nullDevice());
    sh.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("exec \"$0\" -a -q -o \"$1\" \"$2/$(printf 'b\\377d.mkv')\""),
              m_program.executable(), named, m_in});
    QVERIFY(sh.waitForFinished(60000));
    QVERIFY2(sh.exitCode() == 0, sh.readAllStandardError().constData());
    QCOMPARE(rawNamesIn(named), QList<QByteArray>{"b\xFF"
                                                  "d.mp3"});
}

void TestAutomatic::invisibleMarksQuoted()
{
    // A name with a text direction override reads other than it is
    // ("evil<RLO>gpj.exe.mkv" shows as "evilvkm.exe.jpg"): the report quotes
    // the mark, the output keeps the video's own name.
    const QByteArray name("evil\xE2\x80\xAEgpj.exe.mkv");
    copyInput(m_av, QString::fromUtf8(name));
    const Run r = run({QStringLiteral("-a"), m_in + QLatin1Char('/') + QString::fromUtf8(name)});
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QCOMPARE(r.out, QStringLiteral("Done: %1/evil\\u202Egpj.exe.mkv -> %2/evil\\u202Egpj.exe.mp3\n"
                                   "1 converted, 0 skipped, 0 failed\n")
                        .arg(m_in, m_out));
    QCOMPARE(rawNamesIn(m_out), QList<QByteArray>{"evil\xE2\x80\xAEgpj.exe.mp3"});
}
