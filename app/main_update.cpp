// filled in by the update code
#include "app/mainform.h"

#include "update/checkpad2.h"

// The checker must exist for the caption even before the update code lands.
void Tmainform::setupUpdateCheck() { upd = new TVersionCheck(this); }
void Tmainform::StartupUpdateCheck() {}
void Tmainform::UpdatesActionExecute() {}
