#pragma once
// The character table: each character's name, colour and worm sprites, for
// characters 1 to 3 (TRACY, BOBBY, LOUIS). Any other number has no look:
// an empty name or sprite, colour 0.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"

ShortString CharacterName(uint8_t character);
Colour CharacterColour(uint8_t character);
ShortString HeadSprite(uint8_t character, int8_t deltaX, int8_t deltaY);
ShortString BodySprite(uint8_t character);
ShortString TailSprite(uint8_t character);
