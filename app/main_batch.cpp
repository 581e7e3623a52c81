// filled in by the batch code
#include "app/mainform.h"

void Tmainform::setupBatch() {}
void Tmainform::ConvertActionExecute() {}
void Tmainform::StopConvertActionExecute() {}
void Tmainform::selectpathClick() {}
void Tmainform::OpenFolderActionExecute() {}
void Tmainform::PresetEditorActionExecute() {}
void Tmainform::formatboxMouseDown() {}
