#pragma once
// The key polls between steps: steering, the pause (p) and giving up (Esc).

void PollArrowKeys();   // one player, seat one: steers WormOne
void PollLetterKeys();  // one player, seat two: w a s d steer WormOne
void PollDuoKeys();     // arrows steer WormOne, letters WormTwo
