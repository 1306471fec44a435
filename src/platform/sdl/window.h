#pragma once
// The window that shows the surface: the VGA default palette, 4:3 like
// the monitor it was drawn for, letterboxed, crisp at any size. Drawn in
// software unless a graphics card draws GL (GLIMBOS_RENDERER=software or
// =accelerated chooses). Opens full-screen on the desktop, or in a window
// when StartFullScreen is false; Alt+Enter toggles between the two.

// False when no window can be opened (no display, no SDL video).
bool OpenWindow();
void CloseWindow();
bool WindowOpen();

// Shows the surface if it changed since it was last shown, or the window
// needs painting again, but never twice within one display frame.
void PresentFrame();
// Milliseconds until a frame that waits may be shown (0: now); -1 when
// none waits.
int FrameDueInMilliseconds();

void ToggleFullScreen();
// After an expose, a resize or lost render targets: paint it all again.
void WindowNeedsRedraw();
void RenderTargetsLost();
