#include "gfx/sprites.h"

#include <cstring>

#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/sprite_table.h"

uint8_t SpriteBank[SpriteBankBytes];

void ResetSpriteBank() {
  for (uint8_t& byte : SpriteBank) byte = 0;
}

namespace {

constexpr int TileSize = 8;

bool NameIs(const ShortString& name, const char* candidate) {
  size_t length = std::strlen(candidate);
  return static_cast<size_t>(name.Length()) == length && std::memcmp(name.CStr(), candidate, length) == 0;
}

void DrawBlock(int16_t x, int16_t y) {
  for (int r = 0; r < TileSize; ++r)
    for (int c = 0; c < TileSize; ++c)
      PutPixel(static_cast<int16_t>(x + c), static_cast<int16_t>(y + r), BoardBackground);
}

void DrawImage(const SpriteInfo& info, const uint8_t* image, int16_t x, int16_t y) {
  for (int r = 0; r < info.height; ++r)
    for (int c = 0; c < info.width; ++c) {
      Colour colour = image[c + info.width * r];
      if (info.seeThrough && colour == BoardBackground) continue;
      PutPixel(static_cast<int16_t>(x + c), static_cast<int16_t>(y + r), colour);
    }
}

}  // namespace

void LoadSprites() {
  int offset = 0;
  for (const SpriteInfo& info : SheetSprites)
    for (int r = 0; r < info.height; ++r)
      for (int c = 0; c < info.width; ++c)
        SpriteBank[offset++] = ReadGridByte("SPRITES.DAT", static_cast<int16_t>(info.sheetX + c),
                                            static_cast<int16_t>(info.sheetY + r));
}

void DrawSprite(const ShortString& name, int16_t x, int16_t y) {
  // Names are tested in the order of the sprite table, where "block" sits
  // between the tiles and the large pictures.
  bool blockTested = false;
  int offset = 0;
  for (const SpriteInfo& info : SheetSprites) {
    if (info.seeThrough && !blockTested) {
      blockTested = true;
      if (NameIs(name, "block")) {
        DrawBlock(x, y);
        return;
      }
    }
    if (NameIs(name, info.name)) {
      DrawImage(info, SpriteBank + offset, x, y);
      return;
    }
    offset += info.width * info.height;
  }
}
