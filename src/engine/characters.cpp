/*
 * Answers every character question from one table through Look, which checks the number before
 * indexing. Each accessor turns a null look into its own empty answer, so callers can pass an
 * unknown number.
 */
#include "engine/characters.h"

namespace {

struct CharacterLook {
  const char* name;
  Colour colour;
  // right, left, down, up
  const char* heads[4];
  const char* body;
  const char* tail;
};

// Rows stand in character order, and the order inside heads must match the indices HeadSprite
// uses.
const CharacterLook Characters[3] = {
    {"TRACY", 13, {"tracydirr", "tracydirl", "tracydird", "tracydiru"}, "tracypart", "tracytail"},
    {"BOBBY", 2, {"bobbydirr", "bobbydirl", "bobbydird", "bobbydiru"}, "bobbypart", "bobbytail"},
    {"LOUIS", 32, {"louisdirr", "louisdirl", "louisdird", "louisdiru"}, "louispart", "louistail"},
};

// An unknown character has no look: nothing is drawn for it.
const CharacterLook* Look(uint8_t character) {
  if (character < 1 || character > 3) return nullptr;
  // Characters count from 1 and the table from 0.
  return &Characters[character - 1];
}

}  // namespace

ShortString CharacterName(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->name : "";
}

Colour CharacterColour(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->colour : 0;
}

// The horizontal step is tested first, and whatever matches none of the three tests gets the
// upward head, a step of (0, 0) included.
ShortString HeadSprite(uint8_t character, int8_t deltaX, int8_t deltaY) {
  const CharacterLook* look = Look(character);
  if (!look) return "";
  if (deltaX == 1) return look->heads[0];
  if (deltaX == -1) return look->heads[1];
  if (deltaY == 1) return look->heads[2];
  return look->heads[3];
}

ShortString BodySprite(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->body : "";
}

ShortString TailSprite(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->tail : "";
}
