#pragma once
// The window's events: keys into the keyboard buffer, the platform's own
// keys (Alt+Enter, PrintScreen, Alt+F4), painting, and closing the
// window, which ends the program with exit code 0. Both calls also act on
// a pending signal. Without a window they only sleep.

// Handles every waiting event; never blocks.
void PumpEvents();
// Waits up to the timeout for an event, then handles every waiting one.
void WaitForEvents(int milliseconds);
