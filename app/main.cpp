#include <QApplication>

#include "app/mainform.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Free Quillstone"));
    Tmainform w;
    w.show();
    return app.exec();
}
