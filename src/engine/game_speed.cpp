/*
 * Speed and delay convert by subtraction from 301: speed 300 waits 1 ms.
 */
#include "engine/game_speed.h"

int16_t StepDelay;

void ResetStepDelay() { StepDelay = 0; }

void SetGameSpeed(int16_t speed) { StepDelay = static_cast<int16_t>(301 - speed); }

int16_t CurrentGameSpeed() { return static_cast<int16_t>(301 - StepDelay); }
