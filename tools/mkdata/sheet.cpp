/*
 * Copies each defined sprite to its table position on one byte grid and remembers which sprite
 * wrote each byte first. Where sprites overlap, equal colours pass silently and unequal ones are
 * reported against that first writer.
 */
#include "sheet.h"

#include "gfx/grid_files.h"
#include "gfx/sprite_table.h"

std::vector<uint8_t> ComposeSheet(const std::vector<SpriteArt>& art) {
  std::vector<uint8_t> grid(GridStride * SheetFileRows, SheetUnused);
  // The grid alone cannot tell a free byte from a used one, because the filler 0 is also a valid
  // colour.
  std::vector<int> owner(grid.size(), -1);  // the sprite that wrote each byte first
  for (int i = 0; i < SheetSpriteCount; ++i) {
    if (!art[i].defined) continue;
    const SpriteInfo& info = SheetSprites[i];
    bool reported = false;  // one message per sprite is enough
    for (int r = 0; r < info.height; ++r) {
      for (int c = 0; c < info.width; ++c) {
        const int x = info.sheetX + c, y = info.sheetY + r;
        const size_t at = static_cast<size_t>(x + GridStride * y);
        const uint8_t colour = art[i].pixels[static_cast<size_t>(c + info.width * r)];
        const int first = owner[at];
        if (first >= 0 && grid[at] != colour) {
          if (reported) continue;
          reported = true;
          const SpriteInfo& other = SheetSprites[first];
          ReportError(art[i].place,
                      std::string("sprite \"") + info.name + "\" pixel (" + std::to_string(c) + ", " +
                          std::to_string(r) + ") is colour " + std::to_string(colour) + ", but it is sheet pixel (" +
                          std::to_string(x) + ", " + std::to_string(y) + "), which \"" + other.name + "\" (" +
                          art[first].place.file + ":" + std::to_string(art[first].place.line) + ") gives colour " +
                          std::to_string(grid[at]) + "; shared pixels must agree");
          // A disputed byte keeps its first colour and owner, so later sprites are compared with
          // the same value whatever came between.
          continue;
        }
        grid[at] = colour;
        if (first < 0) owner[at] = i;
      }
    }
  }
  return grid;
}
