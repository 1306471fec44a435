#pragma once
// The step delay of play and the game speed it comes from.
#include <cstdint>

// Milliseconds waited before each step: 301 - the game speed.
extern int16_t StepDelay;

void SetGameSpeed(int16_t speed);
// StepDelay 0, as at program start (before any speed is set).
void ResetStepDelay();
int16_t CurrentGameSpeed();
