#include "platform/way_out.h"

#include "platform/devices.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/replay/tape.h"

namespace {

enum Step { ToneOff, PictureClosed, TapeFinished, WritesDiscarded, ConsoleRestored, Done };

struct WayOut {
  int next = ToneOff;  // the step to run on entering
  int exitCode = 0;
};
WayOut wayOut;

void Run(int step) {
  switch (step) {
    case ToneOff: ReleaseSpeaker(); break;
    case PictureClosed: ReleasePicture(); break;
    case TapeFinished: wayOut.exitCode = FinishTape(wayOut.exitCode, ExitRequested() != NoExit); break;
    case WritesDiscarded: DiscardUnfinishedWrites(); break;
    case ConsoleRestored: RestoreConsole(); break;
    default: break;
  }
}

// A failure on the way out is not hidden behind a clean end.
void Failed(int exitCode) {
  if (wayOut.exitCode == 0) wayOut.exitCode = exitCode;
}

}  // namespace

void StartProgram() { StartDevices(); }

int EndProgram(int exitCode) {
  if (wayOut.next == ToneOff) {
    wayOut.exitCode = exitCode;
  } else {
    Failed(exitCode);  // entered again from a step that halted
  }
  while (wayOut.next < Done) {
    // Marked before it runs: a step that halts is not run again.
    const int step = wayOut.next++;
    try {
      Run(step);
    } catch (const ProgramEnd& end) {
      Failed(end.exitCode);
    }
  }
  return wayOut.exitCode;
}

void ResetWayOut() { wayOut = WayOut(); }
