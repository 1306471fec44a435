#pragma once
// The devices under the front. The front (src/platform/front) is the one
// place every key, tick and frame passes: it owns the key reads and their
// pacing, the delay, the time of day and when a frame is shown, and it
// ends the program. Under it one back-end is linked into each program
// (the real one in sdl/ and posix/, the scripted one of the tests, ...),
// and supplies the calls below. Calls run one way: the game calls the
// front, the front calls these; a back-end calls nothing above it, and
// gives the keys it receives to the key buffer (platform/key_buffer.h).
//
// Adding a back-end: define every call here, post keys with PostKey,
// PostCharacter or PostExtended, and link it with the front's sources.
#include <cstdint>

// What a device reports when nothing asks the program to end.
constexpr int NoExit = -1;

// Why the front waits. A back-end whose time runs by itself waits alike
// for each; the scripted one, whose clock runs only while the game
// delays, tells them apart.
enum class WaitReason : uint8_t {
  Delay,    // the game's delay: the time passes
  KeyRead,  // a key read that blocks until a key comes
  KeyTest,  // the game tests for a key; over and over when it is waiting for one
};

// --- events ---
// Handles every device event waiting (keys go into the key buffer) and,
// when milliseconds is above 0, waits up to that long for one. Gives the
// exit code the program has been asked to end with (the window closed,
// Alt+F4: 0; a signal: 128 and its number), or NoExit.
int WaitForDeviceEvents(int milliseconds, WaitReason reason);
// The same request, without handling or waiting for anything.
int ExitRequested();

// --- clocks ---
// Nanoseconds on a clock that never goes back.
int64_t MonotonicNanoseconds();
// Sleeps until the deadline on that clock, to well under a millisecond;
// returns earlier only when the program is asked to end.
void SleepUntil(int64_t deadline);
// Milliseconds since midnight, local time.
int64_t WallClockMilliseconds();
// The game asked for a delay of that many milliseconds (before the front
// waits it out). Only the scripted back-end keeps a note of it.
void NoteDelay(int32_t milliseconds);

// --- the picture ---
// True while the picture of the graphics mode is open.
bool PictureOpen();
// True when the picture must be painted whole (newly opened, uncovered,
// resized), not only where the surface changed.
bool PictureStale();
// The display's frame interval: no frame is shown sooner after the last.
int64_t FrameIntervalNanoseconds();
// Shows the surface. previous is what the picture shows now, so only what
// changed need be sent, or nullptr to paint it whole. False when nothing
// could be shown.
bool ShowSurface(const uint8_t* screen, const uint8_t* previous);
// True while the picture has lost the focus it had, or is minimised; one
// that never had the focus is not away. The front then lets the imagined
// PC stand still.
bool PictureAway();

// --- the speaker ---
// True silences the tone that sounds, false lets it sound on as it was;
// while it is held the game asks for no tone.
void HoldSpeaker(bool held);
