// filled in by the update code
#include "app/mainform.h"

void Tmainform::setupUpdateCheck() {}
void Tmainform::StartupUpdateCheck() {}
void Tmainform::UpdatesActionExecute() {}
