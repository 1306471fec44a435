#include "gfx/sprites.h"

#include <cstring>

#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/screen_span.h"
#include "gfx/sprite_table.h"
#include "platform/display.h"

uint8_t SpriteBank[SpriteBankBytes];

namespace {

constexpr int TileSize = 8;

// The sheet sprites by name, made at the first lookup: a lookup runs for
// every tile drawn, and through the index a name is held against one or
// two of the names instead of each in turn. Open addressing, the sprites
// entered in table order, so a name is found where a search in table
// order would find it.
constexpr unsigned IndexSlots = 128;  // a power of two, over twice the sprites
struct NameIndex {
  bool made;
  uint8_t slots[IndexSlots];  // a sprite's place in the table plus one; 0 free
  int16_t offsets[SheetSpriteCount];  // where each image starts in the bank
};
NameIndex spriteIndex;

unsigned NameHash(const char* text, int length) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (int i = 0; i < length; ++i) hash = (hash ^ static_cast<uint8_t>(text[i])) * 16777619u;
  return hash & (IndexSlots - 1);
}

const NameIndex& SpriteIndex() {
  NameIndex& index = spriteIndex;
  if (index.made) return index;
  int offset = 0;
  for (int i = 0; i < SheetSpriteCount; ++i) {
    const SpriteInfo& info = SheetSprites[i];
    index.offsets[i] = static_cast<int16_t>(offset);
    offset += info.width * info.height;
    unsigned slot = NameHash(info.name, static_cast<int>(std::strlen(info.name)));
    while (index.slots[slot] != 0) slot = (slot + 1) & (IndexSlots - 1);
    index.slots[slot] = static_cast<uint8_t>(i + 1);
  }
  index.made = true;
  return index;
}

}  // namespace

void ResetSpriteBank() {
  for (uint8_t& byte : SpriteBank) byte = 0;
  spriteIndex = NameIndex();
}

namespace {

// Compared a character at a time: a lookup runs for every tile drawn, and
// the first differing character ends it.
bool NameIs(const char* text, int length, const char* candidate) {
  int i = 0;
  for (; candidate[i] != '\0'; ++i)
    if (i >= length || text[i] != candidate[i]) return false;
  return i == length;
}

void DrawBlock(int16_t x, int16_t y) {
  const ScreenSpan columns = OnScreen(x, TileSize, ScreenWidth), rows = OnScreen(y, TileSize, ScreenHeight);
  for (int r = rows.first; r < rows.last; ++r)
    for (int c = columns.first; c < columns.last; ++c) Screen[x + c + ScreenWidth * (y + r)] = BoardBackground;
}

void DrawImage(const SpriteInfo& info, const uint8_t* image, int16_t x, int16_t y) {
  const ScreenSpan columns = OnScreen(x, info.width, ScreenWidth), rows = OnScreen(y, info.height, ScreenHeight);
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

namespace {

FoundSprite Find(const char* text, int length) {
  // "block" is no sheet sprite's name.
  if (NameIs(text, length, "block")) return {nullptr, nullptr, true};
  const NameIndex& index = SpriteIndex();
  for (unsigned slot = NameHash(text, length); index.slots[slot] != 0; slot = (slot + 1) & (IndexSlots - 1)) {
    const int i = index.slots[slot] - 1;
    if (NameIs(text, length, SheetSprites[i].name)) return {&SheetSprites[i], SpriteBank + index.offsets[i], false};
  }
  return {nullptr, nullptr, false};
}

}  // namespace

FoundSprite FindSprite(const ShortString& name) { return Find(name.CStr(), name.Length()); }
FoundSprite FindSprite(const char* name) { return Find(name, static_cast<int>(std::strlen(name))); }

void DrawSprite(const FoundSprite& sprite, int16_t x, int16_t y) {
  if (sprite.block)
    DrawBlock(x, y);
  else if (sprite.info != nullptr)
    DrawImage(*sprite.info, sprite.image, x, y);
}

void DrawSprite(const ShortString& name, int16_t x, int16_t y) { DrawSprite(FindSprite(name), x, y); }
