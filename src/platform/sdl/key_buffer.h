#pragma once
// The BIOS keyboard buffer: 15 keys, each a character or 0 and a scan
// code. A key that does not fit is dropped.
#include <cstdint>

void BufferKey(uint8_t character, uint8_t scanCode);
inline void BufferCharacter(uint8_t character) { BufferKey(character, 0); }
inline void BufferExtended(uint8_t scanCode) { BufferKey(0, scanCode); }

// The game has just blocked (a delay or a key read), so the next empty
// key test starts a fresh round of polling.
void GameBlocked();
