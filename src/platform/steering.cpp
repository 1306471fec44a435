#include "platform/steering.h"

namespace {

Steering steering = Steering::Menus;

}  // namespace

void SteeringNow(Steering now) { steering = now; }

Steering CurrentSteering() { return steering; }

void ResetSteering() { steering = Steering::Menus; }
