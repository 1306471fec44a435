#pragma once
// The key polls between steps, and the pause.
#include <cstdint>

void PollArrowKeys();  // one player, seat one: steers WormOne
void PollLetterKeys(); // one player, seat two: w a s d steer WormOne
void PollDuoKeys();    // arrows steer WormOne, letters WormTwo
void PauseGame();

// Reads one key press, blocking: the character, or after a 0 the scan
// code of the extended key (the caller cannot tell the two apart).
uint8_t ReadKeyCode();
