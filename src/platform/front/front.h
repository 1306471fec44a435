#pragma once
// The front's own pieces: how it waits on the devices, which its key
// reads, its delay and its frames share, the live calls under the gate,
// and the resets of its state.
#include "platform/devices.h"
#include "platform/halt.h"
#include "platform/time_of_day.h"

inline void HaltIfAsked(int exitCode) {
  if (exitCode != NoExit) Halt(exitCode);
}

// While the picture is away (and the player lets it sleep) waits until it
// is back, showing frames, the speaker held; the time waited is kept out
// of the game's clocks.
void SleepWhileAway();
// The time slept so far, which the game's clocks leave out.
int64_t SleptNanoseconds();
// Milliseconds since midnight on the game's clock: the time of day less
// the time slept.
int64_t GameTimeOfDayMilliseconds();

// Handles the waiting device events without blocking.
inline void PumpDevices(WaitReason reason) {
  HaltIfAsked(WaitForDeviceEvents(0, reason));
  SleepWhileAway();
}

// Waits up to the given time for device events, less when a frame falls
// due sooner, then shows the frame that is due. True when it waited less
// for that frame. surfaceShown: ShowDueFrame has just said that the
// picture shows the surface, which saves comparing it again.
bool AwaitDevices(int milliseconds, WaitReason reason, bool surfaceShown = false);

// Shows the surface if it changed since it was last shown, or the picture
// must be painted whole, but never twice within one frame interval. True
// when the picture shows the surface as it is now (shown, or unchanged).
bool ShowDueFrame();
// Milliseconds until a frame that waits may be shown (0: now), when that
// is sooner than the given time; -1 otherwise, or when none waits.
// surfaceShown: the picture is known to show the surface, or is found to.
int FrameDueWithin(int milliseconds, bool& surfaceShown);

// The game has just blocked (a delay or a key read), so the next empty
// key test starts a fresh round of pacing.
void GameBlocked();
// The game has just delayed, as play does before every step: its key
// tests until it next waits for a key are a step's, which never wait.
void GameDelayed();
// Counts an empty key test that the devices were not asked about (a
// replay's); true when one came before it since the game last blocked.
bool CountEmptyKeyTest();

// The live calls: what the gate (gate.cpp) lets through, notes for a
// recording, or leaves out when a recording answers. Each does what the
// game's call of the same name promises, on the devices.
uint8_t LiveReadKey();
bool LiveKeyPressed();
void LiveDelay(int32_t milliseconds);
TimeOfDay LiveTimeOfDay();
// The graphics mode with its picture; false when none can be had.
bool OpenGraphicsMode();
// The graphics mode without a picture, for a check of a recording.
void GraphicsModeWithoutPicture();
// The text mode: the picture closed, the console cleared when it was up.
void LeaveGraphicsMode();

// Back to the state at program start, for a fresh machine in the tests.
void ResetFrames();
void ResetKeyPacing();
void ResetVideoMode();
void ResetSleep();
void ResetClockReading();
void ResetWayOut();
void ResetReplayPace();
