/*
 * Holds one steering state and a count that rises with each telling, even an unchanged one.
 */
#include "platform/steering.h"

namespace {

Steering steering = Steering::Menus;
uint32_t told = 0;

}  // namespace

void SteeringNow(Steering now) {
  steering = now;
  ++told;
}

Steering CurrentSteering() { return steering; }

uint32_t SteeringTold() { return told; }

void ResetSteering() {
  steering = Steering::Menus;
  told = 0;
}
