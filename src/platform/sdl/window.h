#pragma once
// The window that shows the surface: the VGA default palette, 4:3 like
// the monitor it was drawn for, letterboxed, with even pixel rows and
// columns at any size. Opens full-screen on the desktop, or in a window
// when StartFullScreen is false; Alt+Enter toggles between the two.

// False when no window can be opened (no display, no SDL video).
bool OpenWindow();
void CloseWindow();
bool WindowOpen();

// Shows the surface now if it changed since it was last shown, or the
// window needs painting again.
void PresentFrame();
// The same, but at most once per display frame; for callers that poll.
void PresentFrameIfDue();

void ToggleFullScreen();
// After an expose, a resize or lost render targets: paint it all again.
void WindowNeedsRedraw();
void RenderTargetsLost();
