#pragma once
// The BIOS keyboard buffer: 15 keys, each a character, or 0 and a scan
// code for an extended key. A back-end posts the keys it receives; the
// front reads them out a byte at a time (platform/keyboard.h). A key that
// does not fit is dropped.
#include <cstdint>

void PostKey(uint8_t character, uint8_t scanCode);
inline void PostCharacter(uint8_t character) { PostKey(character, 0); }
inline void PostExtended(uint8_t scanCode) { PostKey(0, scanCode); }

// The bytes still to be read: one for a character, two for an extended
// key, and one for the scan code of an extended key whose 0 was read (it
// has left the buffer already, as on the PC).
int BufferedBytes();
// The next byte; only when BufferedBytes() is above 0.
uint8_t TakeBufferedByte();

// Empty, as after power-on.
void ResetKeyBuffer();
