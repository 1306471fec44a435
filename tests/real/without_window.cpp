// What the real keyboard asks of the window and the signals, for driving
// its translation and buffer without SDL's event loop: an open window
// with no events of its own, and no signals.
#include "platform/posix/signals.h"
#include "platform/sdl/events.h"
#include "platform/sdl/window.h"

void PumpEvents() {}
void WaitForEvents(int) {}
bool WindowOpen() { return true; }
void PresentFrame() {}
void PollSignals() {}
