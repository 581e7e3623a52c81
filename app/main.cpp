#include <QApplication>

#include "app/mainwindow.h"
#include "resources/iconcollection.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application title; also the caption of the program's plain
    // message boxes.
    QApplication::setApplicationName(QStringLiteral("Free Quillstone"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.FreeQuillstone"));
    QApplication::setWindowIcon(QsIcons::programIcon());

    MainWindow w(QApplication::arguments().mid(1));
    // The automatic mode may end the program while the window is being
    // built (nothing to convert): then it is never shown.
    if (w.isTerminated())
        return w.exitCode();
    w.show();
    const int rc = app.exec();
    return w.isTerminated() ? w.exitCode() : rc;
}
