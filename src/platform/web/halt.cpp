/*
 * Ends the program, silencing the tone and dropping unfinished writes before the page keeps the
 * files.
 */
#include "platform/halt.h"

#include <emscripten.h>

#include "platform/devices.h"
#include "platform/files.h"
#include "platform/web/browser.h"

void Halt(int exitCode) {
  static bool halting = false;
  // A Halt reached from within these steps goes straight to the exit.
  if (!halting) {
    halting = true;
    StopTone();
    DiscardUnfinishedWrites();
    WebKeepFiles();
    WebHalted(exitCode);
  }
  emscripten_force_exit(exitCode);
  __builtin_unreachable();
}
