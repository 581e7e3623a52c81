#include "app/mainform.h"

Tmainform::Tmainform(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Free Quillstone"));
    resize(914, 530);
}
