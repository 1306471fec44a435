#pragma once
// The game pads of any back-end: two seats, and what a seated pad's
// presses and moves post into the key buffer by the rules of
// pad_rules.h and what the keys steer now (platform/steering.h); while
// a name is typed, by those of name_typing.h. A
// back-end names its pads by an id of its own (SDL's instance id, the
// browser's gamepad index) and reports them plugged in and out. The first
// pad plugged in is player one, the second player two; a pad leaving
// frees its seat for the next one plugged in.
#include <cstdint>

#include "platform/pads/pad_rules.h"

constexpr int PadSeats = 2;

// The seat a pad plugged in takes (0 or 1), or -1 when both are taken. A
// pad seated already keeps its seat.
int PadPlugged(int32_t id);
// Its seat is free again; nothing for a pad that has none.
void PadUnplugged(int32_t id);
// Its seat, or -1.
int PadSeatOf(int32_t id);

// A pad that is heard (SDL's): a button went down, an axis moved (sticks
// -32768 to 32767, up and left negative; triggers 0 to 32767). Each
// gives how many keys it posted.
int PadButtonDown(int seat, PadButton button);
int PadAxisMoved(int seat, PadAxis axis, int16_t value);
// A pad that is read (the browser's): how it stands now in the standard
// layout, the buttons held as bits by their index (the triggers' bits
// left out, their travel given instead). A button held that was not held
// at the last reading counts as pressed; the stick and the triggers as
// moved.
int PadRead(int seat, uint32_t held, int16_t stickX, int16_t stickY, int16_t leftTrigger, int16_t rightTrigger);

// No pad seated, as at start-up.
void ResetPads();
