#pragma once
// What the keys steer now, told by the game as it changes: a source of
// keys that is not a keyboard (a game pad) reads it to know what its
// moves should give. The game reads nothing back and nothing else hangs
// on it, so it is neither recorded nor replayed.
#include <cstdint>

enum class Steering : uint8_t {
  Menus,     // the menus, the selections, the speed screen and the table
  OneWorm,   // a level with one worm on its board
  TwoWorms,  // a level with two, each steered by its own player's keys
  Name,      // a name typed for the table
};

void SteeringNow(Steering steering);
Steering CurrentSteering();
// How often the game has told so far, so that a new start of the same
// (the second player's name after the first's) is seen as new.
uint32_t SteeringTold();

// Back to the menus, as at start-up.
void ResetSteering();
