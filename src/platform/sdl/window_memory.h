#pragma once
// Where the window was when it last closed, kept for the player in
// $XDG_STATE_HOME/glimbos/window, a few lines of text:
//
//   display 0
//   place 160 152
//   size 960 720
//   full-screen 0
//
// the display it was on, the place and size it had as a window (also when
// it closed full screen), and whether it was full screen.

struct SDL_Window;

struct WindowPlace {
  int display = 0;
  int x = 0, y = 0;
  int width = 0, height = 0;
  bool fullScreen = false;
};

// The place last kept; false (place untouched) when none is kept or the
// file cannot be read or is not one this writes. Never waits on a file
// that is not a regular one.
bool RecallWindowPlace(WindowPlace& place);
// Keeps the place, the old file replaced whole or left as it was; nothing
// else happens when that cannot be done.
void KeepWindowPlace(const WindowPlace& place);

// Where the window opens, once the video has started: the place kept if it
// names a display there is, its size at least 320 x 200 and at most that
// display's, moved wholly onto the display when it reaches past its edge
// and centred on it when its corner is off it; otherwise 960 x 720
// centred on the first display. Full screen as the command line chose, or else as kept, or
// else StartFullScreen.
WindowPlace OpeningPlace(int defaultWidth, int defaultHeight);
