#pragma once
// The window that shows the surface: the VGA default palette, 4:3 like
// the monitor it was drawn for, letterboxed, crisp at any size. Drawn in
// software unless a graphics card draws GL (GLIMBOS_RENDERER=software or
// =accelerated chooses). Opens where it was last closed (window_memory.h),
// full-screen on the desktop or in a window as the command line, or else
// the last closing, or else StartFullScreen says; Alt+Enter toggles
// between the two.

// The front shows the surface in it through the picture's device calls
// (platform/devices.h); the first frame shown opens the speaker's device.
#include "platform/devices.h"

// OpenPicture and ClosePicture open and close it: false when no window
// can be opened (no display, no SDL video).

void ToggleFullScreen();
// After an expose, a resize, lost render targets or Alt+Enter: paint it all again.
void WindowNeedsRedraw();
void RenderTargetsLost();

// The descriptor of the X server's connection under the window, or -1
// (no window, or not on X).
int WindowConnection();
// Counts the calls that may have talked to the display: a frame shown,
// the window opened, closed or resized.
int64_t DisplayCalls();
