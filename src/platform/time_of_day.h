#pragma once
// A reading of the PC clock, as the time of day gives it (timer.h).
#include <cstdint>

struct TimeOfDay {
  uint8_t hours, minutes, seconds, hundredths;
};
