#pragma once
// Where each sprite lies on the sprite sheet. Shared by the game and the
// tool that builds the sheet.
#include <cstdint>

struct SpriteInfo {
  const char* name;
  int16_t width, height;
  int16_t sheetX, sheetY;
  bool seeThrough;  // large pictures: pixels of BoardBackground are not drawn
};

// Every sprite taken from the sheet, in the order DrawSprite tests names.
// "block" is not among them: it is drawn without the sheet.
constexpr int SheetSpriteCount = 47;
extern const SpriteInfo SheetSprites[SheetSpriteCount];

constexpr int SheetColumnsUsed = 216;  // columns 0 to 215
constexpr int SheetRowsUsed = 105;     // rows 0 to 104
