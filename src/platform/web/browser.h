#pragma once
// What the page does for the back-end: the calls of library.js, the
// JavaScript linked into the program. Four of them wait, giving the
// browser its turn meanwhile (Asyncify unwinds the game's stack and
// rewinds it when they end), so the game's blocking loops stay as written.
#include <cstdint>

extern "C" {
// Waits up to the given time (less than 0: for ever), or less when a key
// comes and forKey is set, or the page shows after it was hidden.
void WebWait(int milliseconds, int forKey);
// Waits until the deadline on WebNow's clock, closer than a millisecond;
// WebDelayUntil also ends when the page hides or shows again, or the game
// is asked to end.
void WebSleepUntil(double deadlineMs);
void WebDelayUntil(double deadlineMs);
// Milliseconds since midnight, the player's local time.
double WebWallClock();

// The canvas shows the 320 x 200 RGBA picture at rgba, of which only the
// box of rows from top and columns from left changed; open shows or hides
// the canvas (video mode 13h or the text console).
void WebShowPicture(const uint8_t* rgba, int top, int rows, int left, int columns);
void WebPictureMode(int open);
// The note beside the game's name: a replay's speed.
void WebPictureTitle(const char* note);

// The tone generator: a square wave of that frequency, 0 for silence,
// from the given time in the sound (ms; 0 starts a sound from silence).
void WebTone(double frequency, double soundMs);
// Silences the tone while held, then lets it sound on.
void WebHoldSpeaker(int held);
// True while the page is hidden.
int WebPageHidden();

// The text console beside the canvas; colour -1 is the normal colour.
void WebConsoleClear();
void WebConsoleWrite(const char* text, int length, int foreground, int background, int blink);
void WebConsoleEndLine();

// Copies the game's text files into the browser's storage where they
// changed since the last copy.
void WebKeepFiles();
// Waits (as WebWait does) for the turn at the stored files that the tabs
// of the page share, then copies into the game's folder what another tab
// stored meanwhile. WebEndFilesTurn lets the next tab have it.
void WebTakeFilesTurn();
void WebEndFilesTurn();
// The game reads a name (open) or no longer: the page shows a text field
// for a phone's own keyboard meanwhile.
void WebNameField(int open);
// The game ended with that exit code.
void WebHalted(int exitCode);
}
