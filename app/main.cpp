#include <QApplication>

#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/platformchoice.h"
#include "app/terminationsignals.h"
#include "resources/iconcollection.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // The command line comes first: --help and --version need no window.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(commandLine.message.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::UsageError:
        std::fputs(commandLine.message.toLocal8Bit().constData(), stderr);
        return CommandLine::UsageExitCode;
    case CommandLine::Action::Run:
        break;
    }

    // In a Wayland session with XWayland the preview keeps its fast path on
    // xcb; that choice has already found the X server.
    const bool onXcb = !applyPlatformChoice().isEmpty();
    // Without any display the automatic mode converts all the same on the
    // offscreen platform; the window itself cannot come up.
    if (!onXcb && !drawsWithoutDisplay(qgetenv("QT_QPA_PLATFORM")) && !isXServerReachable(qgetenv("DISPLAY"))
        && !isWaylandReachable(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR"))) {
        if (!commandLine.automatic) {
            std::fputs("free-quillstone: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?); "
                       "use --automate to convert without a window\n", stderr);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app(argc, argv);
    // The application title; also the caption of the program's plain
    // message boxes.
    QApplication::setApplicationName(QStringLiteral("Free Quillstone"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.FreeQuillstone"));
    QApplication::setWindowIcon(QsIcons::programIcon());

    TerminationSignals terminationSignals;
    MainWindow w(arguments, &terminationSignals);
    // The automatic mode may end the program while the window is being
    // built (nothing to convert): then it is never shown.
    if (w.isTerminated())
        return w.exitCode();
    // Without a screen nobody could see the window: an automatic run there
    // works without showing it.
    if (!(commandLine.automatic && QGuiApplication::platformName() == QLatin1String("offscreen")))
        w.show();
    const int rc = app.exec();
    return w.isTerminated() ? w.exitCode() : rc;
}
