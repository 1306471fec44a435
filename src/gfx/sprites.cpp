#include "gfx/sprites.h"

#include <algorithm>
#include <cstring>

#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/sprite_table.h"
#include "platform/display.h"

uint8_t SpriteBank[SpriteBankBytes];

void ResetSpriteBank() {
  for (uint8_t& byte : SpriteBank) byte = 0;
}

namespace {

constexpr int TileSize = 8;

// Compared a character at a time: a lookup runs for every tile drawn, and
// the first differing character ends it.
bool NameIs(const ShortString& name, const char* candidate) {
  const char* text = name.CStr();
  int i = 0;
  for (; candidate[i] != '\0'; ++i)
    if (i >= name.Length() || text[i] != candidate[i]) return false;
  return i == name.Length();
}

// The columns [first, last) of a run of `count` pixels from `start` that
// lie on a screen line of `size` pixels: what PutPixel would not clip.
struct Span {
  int first, last;
};
Span OnScreen(int start, int count, int size) { return {std::max(0, -start), std::min(count, size - start)}; }

void DrawBlock(int16_t x, int16_t y) {
  const Span columns = OnScreen(x, TileSize, ScreenWidth), rows = OnScreen(y, TileSize, ScreenHeight);
  for (int r = rows.first; r < rows.last; ++r)
    for (int c = columns.first; c < columns.last; ++c) Screen[x + c + ScreenWidth * (y + r)] = BoardBackground;
}

void DrawImage(const SpriteInfo& info, const uint8_t* image, int16_t x, int16_t y) {
  const Span columns = OnScreen(x, info.width, ScreenWidth), rows = OnScreen(y, info.height, ScreenHeight);
  for (int r = rows.first; r < rows.last; ++r) {
    const uint8_t* from = image + info.width * r;
    uint8_t* line = Screen + ScreenWidth * (y + r);  // x + c lies on it for every c drawn
    int c = columns.first;
    // A whole row of a tile at once: a tile is drawn for every wall cell.
    if (!info.seeThrough)
      for (; c + TileSize <= columns.last; c += TileSize) std::memcpy(line + x + c, from + c, TileSize);
    for (; c < columns.last; ++c) {
      Colour colour = from[c];
      if (info.seeThrough && colour == BoardBackground) continue;
      line[x + c] = colour;
    }
  }
}

}  // namespace

void LoadSprites() {
  // Looked up once: the first read would load the file, so errors come as before.
  const GridView file = ViewGridFile("SPRITES.DAT");
  int offset = 0;
  for (const SpriteInfo& info : SheetSprites)
    for (int r = 0; r < info.height; ++r, offset += info.width)
      ReadGridRun(file, info.sheetX, static_cast<int16_t>(info.sheetY + r), info.width, SpriteBank + offset);
}

FoundSprite FindSprite(const ShortString& name) {
  // Names are tested in the order of the sprite table, where "block" sits
  // between the tiles and the large pictures.
  bool blockTested = false;
  int offset = 0;
  for (const SpriteInfo& info : SheetSprites) {
    if (info.seeThrough && !blockTested) {
      blockTested = true;
      if (NameIs(name, "block")) return {nullptr, nullptr, true};
    }
    if (NameIs(name, info.name)) return {&info, SpriteBank + offset, false};
    offset += info.width * info.height;
  }
  return {nullptr, nullptr, false};
}

void DrawSprite(const FoundSprite& sprite, int16_t x, int16_t y) {
  if (sprite.block)
    DrawBlock(x, y);
  else if (sprite.info != nullptr)
    DrawImage(*sprite.info, sprite.image, x, y);
}

void DrawSprite(const ShortString& name, int16_t x, int16_t y) { DrawSprite(FindSprite(name), x, y); }
