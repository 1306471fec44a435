#pragma once
// The program around the games: start-up report, main loop, credits.
#include <cstdint>

extern int16_t GameSpeedSetting;

// Runs the whole program; ends it through Halt with exit code 0.
[[noreturn]] void RunGame();
void StartUp();
void MainLoop();
[[noreturn]] void ShutDown();
