#pragma once
// The program around the games: start-up report, main loop, credits.
#include <cstdint>

#include "shell/shutdown.h"
#include "shell/startup.h"

// What the main loop keeps between its rounds.
extern char MenuChoice;              // '1' to '5', as MainMenu returned it
extern int32_t ScorePlayerOne;       // of the last game
extern int32_t ScorePlayerTwo;       // of the last two-player game
extern uint8_t TablePlace;           // the last place HiScorePlace found
// All four 0, as at program start.
void ResetMainLoop();

// Runs the whole program; ends it through Halt with exit code 0.
[[noreturn]] void RunGame();
// Menu, games, speed and table until the player quits.
void MainLoop();
