#pragma once
// The contract of a back-end: every call below, and nothing else, is what
// a back-end supplies, as plain functions chosen when linking. One is
// linked into each program: the real one (sdl/ with posix/), the
// browser's (web/), the scripted one of the tests (tests/platform) and the
// null one (null/), which proves that this file is the whole of it.
//
// The front (src/platform/front) is the one place every key, tick and
// frame passes: the key reads and their pacing, the delay, the time of
// day, when a frame is shown, the video mode and the speaker, and acting
// on a request to end the program. The game calls the front; the front
// calls the devices below. A few calls the game makes itself, through the
// headers it sees: the console (console.h), the end (halt.h) and the
// player's folder (folders.h); and the files service asks for the
// installed data files.
//
// Calls run one way. A back-end calls nothing above it: it posts the keys
// it receives into the key buffer (platform/key_buffer.h) and reports a
// request to end (the window closed, a signal) for the front to act on.
// It gives back what it opened (the tone, the picture, the console) when
// the front's way out (front/way_out.cpp) asks, however the program ends.
#include <cstdint>

#include "base/short_string.h"
#include "platform/halt.h"  // Halt, and the ProgramEnd it throws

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
// when milliseconds is above 0, waits up to that long for one. A wait for
// a key (a key read's or a key test's) that keys end takes the rest of
// their burst too, the keys pressed together with them, which reach a
// program a little apart. Gives the exit code the program has been asked
// to end with (the window closed, Alt+F4: 0; a signal: 128 and its
// number), or NoExit.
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
// waits it out): the scripted back-end logs it, the browser's times its
// tones by it.
void NoteDelay(int32_t milliseconds);

// --- the picture ---
// Asked for at every request for the graphics mode: opens its picture;
// true also when it is open already, false when it cannot be had (no
// display). The real back-end clears the surface first, as the BIOS does
// when the mode is set; the scripted one leaves it as the test drew it.
bool OpenPicture();
// Closes it; nothing when none is open.
void ClosePicture();
// True while it is open.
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
// What the picture's title says after the game's name ("" for nothing),
// now and for a picture opened later: a replay's speed.
void TitlePicture(const char* note);

// --- the text files ---
// The game is about to read its text files and write them anew as one
// step (LockTextFile). Where other copies of the game share the files
// beyond the reach of the folder's lock (the page's tabs share the
// browser's storage), the back-end waits here for the turn they share and
// brings the files up to what its last holder left; it ends the turn,
// with the files kept, before it next waits or at the end.
// Nothing to do where the folder's lock reaches every copy.
void TakeFilesTurn();

// --- the tone ---
// Sounds the PC timer's square wave nearest the frequency (its clock
// divided by a whole 16-bit divisor) until changed or stopped; 0 stops it.
void StartTone(uint16_t frequency);
void StopTone();
// True silences the tone that sounds, false lets it sound on as it was;
// while it is held the game asks for no tone.
void HoldSpeaker(bool held);

// --- the text console (console.h says what the game may rely on) ---
void ConsoleClear();
void ConsoleWrite(const ShortString& text);
void ConsoleEndLine();
void ConsoleForeground(int colour);
void ConsoleBackground(int colour);
void ConsoleNormalColours();

// --- the start and the end ---
// First of all: a request to end from outside (a signal) is watched for
// from now on.
void StartDevices();
// The way out's steps, in this order, each once. The tone stops once what
// was asked of the speaker has sounded (a click just asked for lasts as
// long as it was asked to, within a bound), and the audio device is
// given back; nothing when none was opened.
void ReleaseSpeaker();
// The picture closed, its place kept for the next start, and the display
// given back; nothing when none was opened.
void ReleasePicture();
// The console in the colours found at start, its output all written.
void RestoreConsole();
// Ends the program (halt.h). The real one unwinds to main, which runs the
// way out (platform/way_out.h); one that cannot unwind runs it in place.
[[noreturn]] void Halt(int exitCode);

// --- folders ---
// Makes the player's own folder the current one (folders.h).
void EnterPlayerFolder(const char* program);
// Takes the player's settings file into the player's settings
// (player_settings.h, settings_text.h), one line on stderr for each line
// it cannot use; with writeDefault, writes the commented default file
// when there is none. A back-end that keeps no such file leaves the
// settings as they are.
void ReadSettingsFile(bool writeDefault);
// Opens the installed copy of a read-only data file for reading, for a
// current folder that has none; -1 when there is none (a back-end with
// nothing installed always gives -1).
int OpenInstalledData(const char* name);
