#include "shell/pass_speed.h"

#include "engine/game_speed.h"
#include "scores/speed_file.h"

void RaiseSpeedForPass(uint8_t pass) {
  const int16_t speed = CurrentGameSpeed();
  if (speed >= 291) return;
  // Never faster than the fastest setting (a step delay of 1 ms).
  const int raised = speed + 10 * pass;
  SetGameSpeed(static_cast<int16_t>(raised > FastestGameSpeed ? FastestGameSpeed : raised));
}
