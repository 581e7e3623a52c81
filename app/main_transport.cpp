// filled in by the transport code
#include "app/mainform.h"

void Tmainform::setupPlayer() {}
void Tmainform::PBackwardActionExecute() {}
void Tmainform::PPlayActionExecute() {}
void Tmainform::PPauseActionExecute() {}
void Tmainform::PStopActionExecute() {}
void Tmainform::PForwardActionExecute() {}
void Tmainform::PlayTimerTimer() {}
void Tmainform::GPSlider1MouseDown() {}
void Tmainform::Slider1MouseUp() {}
