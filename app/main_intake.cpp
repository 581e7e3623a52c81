// filled in by the intake code
#include "app/mainform.h"

#include <QDragEnterEvent>
#include <QDropEvent>

void Tmainform::setupIntake() {}
void Tmainform::processfolder() {}
void Tmainform::onterminate() {}
void Tmainform::AddFileActionExecute() {}
void Tmainform::AddFolderActionExecute() {}
void Tmainform::RemoveActionExecute() {}
void Tmainform::ClearActionExecute() {}
void Tmainform::PropertiesActionExecute() {}
void Tmainform::dragEnterEvent(QDragEnterEvent *event) { QMainWindow::dragEnterEvent(event); }
void Tmainform::dropEvent(QDropEvent *event) { QMainWindow::dropEvent(event); }
