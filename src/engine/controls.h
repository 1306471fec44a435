#pragma once
// The key polls between steps, and the pause.

void PollArrowKeys();   // one player, seat one: steers WormOne
void PollLetterKeys();  // one player, seat two: w a s d steer WormOne
void PollDuoKeys();     // arrows steer WormOne, letters WormTwo
void PauseGame();
