#include <QCoreApplication>

#include "runs/commandline.h"
#include "runs/fileslist.h"
#include "runs/headlessrun.h"
#include "runs/platformchoice.h"
#include "runs/session.h"
#include "runs/terminationsignals.h"
#include "runs/watchrun.h"
#include "engine/localpath.h"
#include "media/mediareader.h"
#include "settings/translations.h"

#if QS_WITH_GUI
#include <QApplication>

#include "runs/liststore.h"
#include "window/mainwindow.h"
#include "resources/iconcollection.h"
#endif

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// The hidden mode of the program's reading helper (MediaReader).
constexpr char ReaderMode[] = "--read-media";

// This program's own file, which the reading helpers run.
QString ownExecutable()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? LocalPath::decode(QByteArray(path, n)) : QString();
}

// A run without a window: the session over the command line, termination
// signals that stop its work in order, and `run` doing the rest in the
// event loop. `translated`: its texts follow the desktop's language.
int runWithoutWindow(int argc, char *argv[], const CommandLine &commandLine, bool translated,
                     const std::function<int(Session *)> &run)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Free Quillstone"));
    if (translated)
        Translations::installChosen(!commandLine.noConfig);
    Session session(commandLine);
    if (!session.usageError().isEmpty()) {
        std::fputs(session.usageError().toLocal8Bit().constData(), stderr);
        return CommandLine::UsageExitCode;
    }
    TerminationSignals terminationSignals;
    session.watch(&terminationSignals);
    return run(&session);
}

// Without a screen (or without the window in this build) the automatic mode
// converts with no widget at all.
int runHeadless(int argc, char *argv[], const CommandLine &commandLine)
{
    return runWithoutWindow(argc, argv, commandLine, true, [](Session *session) {
        HeadlessRun run(session);
        run.start();
        QCoreApplication::exec();
        return run.exitCode();
    });
}

// A folder watcher runs as a service: never a window, display or not.
int runWatch(int argc, char *argv[], const CommandLine &commandLine)
{
    return runWithoutWindow(argc, argv, commandLine, false, [](Session *session) {
        WatchRun run(session);
        if (run.start())
            QCoreApplication::exec();
        return run.exitCode();
    });
}

// Says why no window can be shown, in the user's language: the program's
// translations need an application object, not a display.
int refuseWindow(int argc, char *argv[], const CommandLine &commandLine, const char *text)
{
    QCoreApplication app(argc, argv);
    Translations::installChosen(!commandLine.noConfig);
    std::fputs((QCoreApplication::translate("Startup", text) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reading helper of a running program: nothing but the calls it gets.
    if (argc == 2 && std::strcmp(argv[1], ReaderMode) == 0)
        return MediaReader::serve();

    // A reader that goes away (`| head -1`) is a write error to handle, not
    // a reason to die with the temporary files left behind.
    std::signal(SIGPIPE, SIG_IGN);

    // The command line comes first: --help and --version need no window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << LocalPath::decode(QByteArray(argv[i])); // file names are bytes
    CommandLine commandLine = CommandLine::parse(arguments);
    // Reports give the bytes of names that the text cannot give back.
    for (int i = 1; i < argc; ++i)
        FilesList::noteRawName(commandLine.rawNames, arguments.at(i - 1), QByteArray(argv[i]));
    if (commandLine.action != CommandLine::Action::Run) {
        // The help and the usage messages in the user's language: that
        // needs an application object (no window) and the translators.
        QCoreApplication app(argc, argv);
        Translations::installChosen(!arguments.contains(QLatin1String("--no-config")));
        if (commandLine.action == CommandLine::Action::ShowHelp)
            commandLine.message = CommandLine::helpText();
        else if (commandLine.action == CommandLine::Action::UsageError && !Translations::current().isEmpty()
                 && commandLine.filesFrom != QLatin1String("-"))
            commandLine.message = CommandLine::parse(arguments).message; // standard input is read once
    }
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion: std::fputs(commandLine.message.toLocal8Bit().constData(), stdout); return 0;
    case CommandLine::Action::UsageError:
        std::fputs(commandLine.message.toLocal8Bit().constData(), stderr);
        return CommandLine::UsageExitCode;
    case CommandLine::Action::Run: break;
    }
    // Untrusted media is read in helper processes: a video that crashes the
    // reader costs its own row, never the run.
    if (const QString self = ownExecutable(); !self.isEmpty())
        MediaReader::useHelper(self, {QString::fromLatin1(ReaderMode)});
    if (commandLine.watch)
        return runWatch(argc, argv, commandLine);

#if QS_WITH_GUI
    // In a Wayland session with XWayland the preview keeps its fast path on
    // xcb; that choice has already found the X server. The check's
    // connection stays open until Qt has its own: an X server that resets
    // when its last client leaves (xvfb-run's) would refuse Qt meanwhile.
    XServerConnection xServer;
    const bool onXcb = !applyPlatformChoice(&xServer).isEmpty();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!onXcb && !drawsWithoutDisplay(platform))
        xServer = XServerConnection(qgetenv("DISPLAY"));
    const bool noDisplay = !onXcb && !drawsWithoutDisplay(platform) && !xServer.isOpen()
                           && !isWaylandReachable(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"));
    if (noDisplay && !commandLine.automatic)
        return refuseWindow(argc, argv, commandLine,
                            QT_TRANSLATE_NOOP("Startup", "free-quillstone: cannot open a display (is DISPLAY or "
                                                         "WAYLAND_DISPLAY set?); use --automate to convert "
                                                         "without a window"));
    // Qt on xcb without an X server aborts the process; an automatic run
    // that would get there converts without the window instead.
    const bool xcbWithoutServer =
        !xServer.isOpen()
        && (platform.startsWith("xcb")
            || (platform.isEmpty() && !isWaylandSession(QProcessEnvironment::systemEnvironment())));
    // Without any display, or on the offscreen platform, nobody could see the
    // window: the automatic mode then converts without building one.
    if (commandLine.automatic && (noDisplay || xcbWithoutServer || platform.startsWith("offscreen"))) {
        xServer.close();
        return runHeadless(argc, argv, commandLine);
    }

    QApplication app(argc, argv);
    // Qt's connection is up: ours may go.
    xServer.close();
    // The application title; also the caption of the program's plain
    // message boxes.
    QApplication::setApplicationName(QStringLiteral("Free Quillstone"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.FreeQuillstone"));
    QApplication::setWindowIcon(QsIcons::programIcon());
    Translations::installChosen(!commandLine.noConfig);

    auto session = std::make_unique<Session>(commandLine);
    if (!session->usageError().isEmpty()) {
        std::fputs(session->usageError().toLocal8Bit().constData(), stderr);
        return CommandLine::UsageExitCode;
    }
    TerminationSignals terminationSignals;
    MainWindow w(std::move(session), &terminationSignals);
    // The automatic mode may end the program while the window is being
    // built (nothing to convert): then it is never shown.
    if (w.isTerminated())
        return w.exitCode();
    if (w.settings().restoreList && !commandLine.noRestore)
        w.keepList(ListStore::defaultFolder());
    w.show();
    const int rc = app.exec();
    return w.isTerminated() ? w.exitCode() : rc;
#else
    if (!commandLine.automatic)
        return refuseWindow(argc, argv, commandLine,
                            QT_TRANSLATE_NOOP("Startup", "free-quillstone: this build has no window; "
                                                         "use --automate to convert without one"));
    return runHeadless(argc, argv, commandLine);
#endif
}
