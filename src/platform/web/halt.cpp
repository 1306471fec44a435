// The page's way out. Nothing unwinds in the page, so Halt runs the way
// out itself; a Halt on the way enters it again and it carries on down
// its list. The page keeps the last picture: a halt leaves it showing.
#include "platform/halt.h"

#include <emscripten.h>

#include "platform/devices.h"
#include "platform/way_out.h"
#include "platform/web/browser.h"
#include "platform/web/page_state.h"

void StartDevices() { ResetPage(); }
void ReleaseSpeaker() { StopTone(); }
void ReleasePicture() {}
void RestoreConsole() {}

void Halt(int exitCode) {
  const int code = EndProgram(exitCode);
  WebKeepFiles();
  WebHalted(code);
  emscripten_force_exit(code);
  __builtin_unreachable();
}
