// The conversion list inside the main window: command line, drops, the add
// commands, Remove, Clear All, the properties command and the automatic
// mode's decisions after an intake.

#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <functional>
#include <memory>

#include "window/mainwindow.h"
#include "windowparts.h"
#include "batch/batchdriver.h"
#include "window/bottompanel.h"
#include "runs/commandline.h"
#include "window/companions.h"
#include "window/intakecontroller.h"
#include "window/listpanel.h"
#include "window/overwritedialog.h"
#include "window/playerpanel.h"
#include "listview/conversionlist.h"
#include "list/conversionlistmodel.h"
#include "window/propertieswindow.h"
#include "settings/settings.h"

namespace {

QString place(const QString &source, const QString &dir, const QString &relative)
{
    const QString target = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(source, target) ? target : QString();
}

QStringList listed(MainWindow &w)
{
    QStringList names;
    for (int r = 0; r < parts(w).conversionList()->fileModel()->count(); ++r)
        names << parts(w).conversionList()->fileModel()->fileName(r);
    return names;
}

// Drops local paths on the window as a file manager does (text/uri-list).
void drop(MainWindow &w, const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    const QPoint at = w.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &dropped);
    QVERIFY(dropped.isAccepted());
    delete mime;
}

// Runs `answer` on the next file dialog once it is up (it is modal, so the
// caller is blocked in its exec()).
void onFileDialog(std::function<void(QFileDialog *)> answer, int attempts = 500)
{
    QTimer::singleShot(10, [answer, attempts] {
        QFileDialog *dlg = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                dlg = d;
        if (!dlg) {
            if (attempts > 0)
                onFileDialog(answer, attempts - 1);
            return;
        }
        answer(dlg);
    });
}

} // namespace

class TestListApp : public QObject
{
    Q_OBJECT

    QString video() { return QsTest::videoWithAudio(1.0, QStringLiteral("mkv")); }

    QStringList m_unexpectedBoxes;
    QTimer m_boxWatch;

private slots:
    void initTestCase()
    {
        QVERIFY(!video().isEmpty());
        QsTest::closeMessageBoxes(m_boxWatch, m_unexpectedBoxes);
    }

    void init() { m_unexpectedBoxes.clear(); }

    void cleanup() { QVERIFY2(m_unexpectedBoxes.isEmpty(), qPrintable(m_unexpectedBoxes.join(u'|'))); }

    // The command line's entries are taken in before the window shows:
    // folders first, then the files in the order given. The newer video
    // types count only while "accept every common video format" is on.
    void commandLine_data()
    {
        QTest::addColumn<bool>("allFormats");
        QTest::newRow("classic list") << false;
        QTest::newRow("every common format") << true;
    }
    void commandLine()
    {
        QFETCH(bool, allFormats);
        {
            QSettings store(QStringLiteral("Velmora"), QStringLiteral("brantik"));
            store.setValue(QStringLiteral("Settings/allformats"), allFormats ? 1 : 0);
        }
        QTemporaryDir dir;
        const QString a = place(video(), dir.path(), QStringLiteral("a.mkv"));
        const QString b = place(video(), dir.path(), QStringLiteral("b.avi"));
        const QString in = place(video(), dir.path(), QStringLiteral("folder/in.mov"));
        const QString mp4 = place(video(), dir.path(), QStringLiteral("folder/phone.mp4"));
        const QString webm = place(video(), dir.path(), QStringLiteral("clip.webm"));
        MainWindow w({b, QStringLiteral("/nowhere/x.txt"), dir.path() + QStringLiteral("/folder"), webm, a});
        QVERIFY(!w.isBusy());
        if (allFormats)
            QCOMPARE(listed(w), (QStringList{in, mp4, b, webm, a}));
        else
            QCOMPARE(listed(w), (QStringList{in, b, a}));
        QCOMPARE(parts(w).conversionList()->fileModel()->status(0), QStringLiteral("Ready!"));
        QSettings(QStringLiteral("Velmora"), QStringLiteral("brantik")).remove(QStringLiteral("Settings/allformats"));
    }

    // A drop takes folders before files; a path already listed gives no
    // second row; a long path is taken whole.
    void dropFilesAndFolders()
    {
        QTemporaryDir dir;
        const QString f1 = place(video(), dir.path(), QStringLiteral("f1.mkv"));
        const QString f2 = place(video(), dir.path(), QStringLiteral("f2.mkv"));
        const QString in = place(video(), dir.path(), QStringLiteral("folder/sub/in.mkv"));
        QString deep = dir.path();
        while (deep.size() < 300)
            deep += QStringLiteral("/a-rather-long-folder-name");
        const QString far = place(video(), deep, QStringLiteral("far.mkv"));
        QVERIFY(far.size() > 255);

        MainWindow w({});
        w.show();
        drop(w, {f2, dir.path() + QStringLiteral("/folder"), f1, far});
        QTRY_COMPARE(parts(w).conversionList()->fileModel()->count(), 3);
        QTRY_VERIFY(!w.isBusy());
        // Without recursion the sub-folder's file stays out.
        QCOMPARE(listed(w), (QStringList{f2, f1, far}));

        w.settings().recurse = true;
        drop(w, {f1, dir.path() + QStringLiteral("/folder")});
        QTRY_COMPARE(parts(w).conversionList()->fileModel()->count(), 4);
        QTRY_VERIFY(!w.isBusy());
        QCOMPARE(listed(w), (QStringList{f2, f1, far, in}));
    }

    void removeAndClear()
    {
        QTemporaryDir dir;
        QStringList files;
        for (const char *n : {"r0.mkv", "r1.mkv", "r2.mkv", "r3.mkv", "r4.mkv"})
            files << place(video(), dir.path(), QString::fromLatin1(n));
        MainWindow w(files);
        QCOMPARE(parts(w).conversionList()->fileModel()->count(), 5);
        auto *sel = parts(w).conversionList()->selectionModel();
        sel->clearSelection();
        for (int r : {0, 2, 3})
            sel->select(parts(w).conversionList()->fileModel()->index(r, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        parts(w).removeAction()->trigger();
        QCOMPARE(listed(w), (QStringList{files[1], files[4]}));
        parts(w).clearAction()->trigger();
        QCOMPARE(parts(w).conversionList()->fileModel()->count(), 0);
        // Cleared paths may come back.
        drop(w, {files[0]});
        QTRY_COMPARE(parts(w).conversionList()->fileModel()->count(), 1);
    }

    // "File Properties" shows the selected row's file; a double-click beside
    // the thumbnail does the same; nothing happens without a selection.
    void properties()
    {
        const QString file = video();
        MainWindow w({file});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        parts(w).conversionList()->clearSelection();
        parts(w).propertiesAction()->trigger();
        QVERIFY(!parts(w).intake()->propertiesWindow() || !parts(w).intake()->propertiesWindow()->isVisible());

        const QModelIndex row = parts(w).conversionList()->fileModel()->index(0, 0);
        QTest::mouseDClick(parts(w).conversionList()->viewport(), Qt::LeftButton, {},
                           parts(w).conversionList()->areaRect(row, AreaCaption, false).center());
        QVERIFY(parts(w).intake()->propertiesWindow());
        QTRY_VERIFY(parts(w).intake()->propertiesWindow()->isVisible());
        QVERIFY(parts(w).intake()->propertiesWindow()->list()->topLevelItemCount() >= 2); // video and audio groups
        QVERIFY(!parts(w).intake()->propertiesWindow()->isModal());
    }

    // Add Video: several files from the dialog, which starts in and then
    // remembers the recent folder.
    void addVideoDialog()
    {
        QTemporaryDir dir;
        const QString a = place(video(), dir.path(), QStringLiteral("one.mkv"));
        const QString b = place(video(), dir.path(), QStringLiteral("two.mkv"));
        MainWindow w({}); // loads the stored settings
        w.settings().recentFolder = dir.path() + QLatin1Char('/');
        QString startedIn;
        onFileDialog([&](QFileDialog *dlg) {
            startedIn = dlg->directory().absolutePath();
            auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("\"%1\" \"%2\"").arg(a, b));
            QMetaObject::invokeMethod(dlg, "accept");
        });
        parts(w).addFileAction()->trigger();
        QCOMPARE(startedIn, QDir(dir.path()).absolutePath());
        QTRY_COMPARE(parts(w).conversionList()->fileModel()->count(), 2);
        const QStringList got = listed(w);
        QCOMPARE(QSet<QString>(got.begin(), got.end()), (QSet<QString>{a, b}));
        QCOMPARE(w.settings().recentFolder, QFileInfo(a).absolutePath() + QLatin1Char('/'));
    }

    void addFolderDialog()
    {
        QTemporaryDir dir;
        const QString in = place(video(), dir.path(), QStringLiteral("sub/in.mkv"));
        MainWindow w({});
        QString title;
        onFileDialog([&](QFileDialog *dlg) {
            title = dlg->windowTitle();
            // Typed as an absolute name: the dialog's folder model fills in
            // the background, so a selection in its view could come too late.
            auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.path() + QStringLiteral("/sub"));
            QMetaObject::invokeMethod(dlg, "accept");
        });
        parts(w).addFolderAction()->trigger();
        QCOMPARE(title, QStringLiteral("Select Directory"));
        QTRY_COMPARE(listed(w), QStringList{in});
        QCOMPARE(QDir(w.settings().recentFolder).absolutePath(),
                 QDir(dir.path() + QStringLiteral("/sub")).absolutePath());
    }

    // The automatic mode ends with exit code 1 when nothing is listed after
    // the intake, and otherwise stays (the batch takes over).
    void automaticMode_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("terminated");
        QTest::newRow("nothing") << false << true;
        QTest::newRow("a file") << true << false;
    }

    void automaticMode()
    {
        QFETCH(bool, withFile);
        QFETCH(bool, terminated);
        QStringList args{QStringLiteral("/automate")};
        if (withFile)
            args << video();
        else
            args << QStringLiteral("/nowhere/clip.txt");
        MainWindow w(args);
        QCOMPARE(w.isTerminated(), terminated);
        QCOMPARE(parts(w).conversionList()->fileModel()->count(), withFile ? 1 : 0);
        if (terminated) {
            QCOMPARE(w.exitCode(), 1);
            // The ending asked the (not yet running) event loop to quit; run
            // it once so later event loops of this test work again.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }
};

QS_TEST_MAIN(TestListApp)
#include "tst_list_app.moc"
