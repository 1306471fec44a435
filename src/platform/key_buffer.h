#pragma once
// The BIOS keyboard buffer: 15 keys, each a character, or 0 and a scan
// code for an extended key. A back-end posts the keys it receives; the
// front reads them out a byte at a time (platform/keyboard.h). A key that
// does not fit is dropped.
#include <cstdint>

// A key as the BIOS gives it: a character, or 0 and the scan code of an
// extended key. The one type every source of keys gives it in: the
// keyboard's table (pc_keys.h), the pads (pads/pad_rules.h), the page.
struct BiosKey {
  uint8_t character = 0, scanCode = 0;
};
constexpr BiosKey CharacterKey(uint8_t character) { return {character, 0}; }
constexpr BiosKey ExtendedKey(uint8_t scanCode) { return {0, scanCode}; }
constexpr bool operator==(BiosKey a, BiosKey b) { return a.character == b.character && a.scanCode == b.scanCode; }
constexpr bool operator!=(BiosKey a, BiosKey b) { return !(a == b); }

void PostKey(BiosKey key);
inline void PostCharacter(uint8_t character) { PostKey(CharacterKey(character)); }
inline void PostExtended(uint8_t scanCode) { PostKey(ExtendedKey(scanCode)); }

// The bytes still to be read: one for a character, two for an extended
// key, and one for the scan code of an extended key whose 0 was read (it
// has left the buffer already, as on the PC).
int BufferedBytes();
// The next byte; only when BufferedBytes() is above 0.
uint8_t TakeBufferedByte();

// Keys posted since power-on, those dropped too: a source of keys sees by
// it whether another posted any since its own.
uint32_t KeysPosted();

// Empty, as after power-on.
void ResetKeyBuffer();
