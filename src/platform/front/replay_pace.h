#pragma once
// The pace of a replay in the window (--replay, the page's ?replay=): it
// plays at 1x, 2x, 4x, 8x or as fast as it can go; + and - step through
// those, p pauses and goes on, Esc stops the replay. The picture's title
// says the speed, and that it is paused.
#include <cstdint>

// The title says the replay's speed (1x until + or - is pressed).
void ShowReplayPace();
// The game's delay of that many milliseconds, at the replay's speed.
void ReplayDelay(int32_t milliseconds);
// A pause of the replay's own, of that many milliseconds at 1x (a screen
// lingered on, a loop of key tests paced), at its speed; the keys the
// player pressed are taken, so a pause or a stop comes here.
void WatchReplay(int milliseconds);
