#pragma once
// What a game pad's buttons and moves give the game: keys of the BIOS
// keyboard, by one fixed table that does not depend on the screen, so the
// game reads a pad as it reads the keyboard. The same for every back-end
// that has pads: no SDL and no browser in here (pad_seats.h takes their
// buttons and axes).
#include <cstdint>

#include "platform/key_buffer.h"
#include "platform/steering.h"

// The buttons of SDL's game-controller layout, in its order, then the two
// triggers, which SDL gives as axes.
enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftTrigger,
  RightTrigger
};

// The buttons of the browser's standard gamepad layout, by their index
// there (its triggers are buttons too, the d-pad four of them); false for
// an index it does not have.
bool StandardButton(int index, PadButton& button);

// The axes of SDL's game-controller layout, in its order.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// The key a button gives; false for a button that gives none (the
// d-pad steers, see SteeringKeys).
bool ButtonKey(PadButton button, BiosKey& key);

enum class Direction : uint8_t { None, Up, Down, Left, Right };

// The d-pad's direction, or None for any other button.
Direction DpadDirection(PadButton button);

// An analogue stick gives a direction once as it leaves its dead zone,
// by whichever axis is out further (across on a tie); nothing more until
// it has come back near the middle. Axes run from -32768 to 32767, up and
// left negative.
constexpr int StickOut = 16384;  // half-way out: a direction
constexpr int StickBack = 8192;  // back within a quarter: ready again
struct Stick {
  int16_t x = 0, y = 0;
  bool out = false;
};
Direction StickMoved(Stick& stick, int16_t x, int16_t y);

// A trigger (0 to 32767) is pressed once as it passes half-way and can be
// pressed again once it is let back under a quarter.
struct Trigger {
  bool down = false;
};
bool TriggerPressed(Trigger& trigger, int16_t value);

// The keys a move of the pad in a seat (0 for the first pad, 1 for the
// second) gives: the arrow keys or w a s d by seat when two worms play;
// both when one does, so either pad steers it whatever seat it plays
// from; the arrow keys on the menus, which none of them takes. (While a
// name is typed the moves type it: name_typing.h.) Gives how many keys
// it wrote to keys.
int SteeringKeys(int seat, Direction direction, Steering steering, BiosKey (&keys)[2]);
