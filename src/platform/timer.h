#pragma once
// Time: a blocking delay and the time of day as the PC clock reports it.
#include <cstdint>

#include "platform/time_of_day.h"

// Waits the given number of milliseconds; 0 or less returns at once.
void Delay(int32_t milliseconds);

// Advances in steps of the PC clock's tick, about 18.2 a second, so two
// readings within one tick are equal.
TimeOfDay GetTimeOfDay();
