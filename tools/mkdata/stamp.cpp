/*
 * Finds a sprite by name in the sheet table and paints its pixels as squares on a Picture. The
 * table and the art share one order, so a single index serves both.
 */
#include "stamp.h"

#include <cstdlib>

#include "gfx/sprite_table.h"
#include "gfx/sprites.h"

namespace {

int IndexNamed(const std::string& name) {
  for (int i = 0; i < SheetSpriteCount; ++i)
    if (name == SheetSprites[i].name) return i;
  std::abort();  // a name of this tool's own pictures, not of the data
}

}  // namespace

const SpriteArt& ArtNamed(const std::vector<SpriteArt>& art, const std::string& name) {
  return art[static_cast<size_t>(IndexNamed(name))];
}

void Stamp(Picture& picture, const std::vector<SpriteArt>& art, const std::string& name, int x, int y, int scale,
           bool opaque, int gap) {
  const SpriteInfo& info = SheetSprites[IndexNamed(name)];
  const SpriteArt& sprite = ArtNamed(art, name);
  for (int r = 0; r < info.height; ++r)
    for (int c = 0; c < info.width; ++c) {
      const uint8_t colour = sprite.pixels[static_cast<size_t>(c + info.width * r)];
      // In a see-through sprite, pixels of the board's background colour are the holes: what was
      // drawn there before stays visible.
      if (info.seeThrough && !opaque && colour == BoardBackground) continue;
      // At scale 1 the gap must be 0, or the square would have no size and nothing would be drawn.
      picture.Fill(x + c * scale, y + r * scale, scale - gap, scale - gap, colour);
    }
}
