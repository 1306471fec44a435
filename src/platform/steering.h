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
};

void SteeringNow(Steering steering);
Steering CurrentSteering();

// Back to the menus, as at start-up.
void ResetSteering();
