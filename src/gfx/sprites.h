#pragma once
// The sprite bank, cut once from SPRITES.DAT, and drawing by name.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"

constexpr Colour BoardBackground = 21;

// Every sheet sprite's image, width x height bytes row by row, one after
// the other in the order of SheetSprites. All 0 until LoadSprites.
constexpr int SpriteBankBytes = 9248;
extern uint8_t SpriteBank[SpriteBankBytes];

// The bank all 0 again, as before LoadSprites.
void ResetSpriteBank();
void LoadSprites();
// Draws the named sprite (exact, case-sensitive name) with its top-left at
// (x, y); an unknown name draws nothing.
void DrawSprite(const ShortString& name, int16_t x, int16_t y);

// A sprite looked up by name once, for drawing it many times: DrawSprite
// of it draws what DrawSprite of the name would.
struct SpriteInfo;
struct FoundSprite {
  const SpriteInfo* info;  // none for "block" and for an unknown name
  const uint8_t* image;
  bool block;
};
FoundSprite FindSprite(const ShortString& name);
FoundSprite FindSprite(const char* name);  // the same, without making a ShortString
void DrawSprite(const FoundSprite& sprite, int16_t x, int16_t y);
