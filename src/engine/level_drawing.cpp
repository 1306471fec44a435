/*
 * Draws the walls and fills the Board from the same map cell in one pass, so what is seen and what
 * blocks a worm agree.
 */
#include "engine/level_drawing.h"

#include "engine/board.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"

ShortString WallSprite;

void ResetWallSprite() { WallSprite = ShortString(); }

void DrawLevel(uint8_t level, const ShortString& wallSprite) {
  const LevelMap& map = LevelMapOf(level);
  // The width of 264 pixels is 33 columns of 8.
  FillBox(0, 0, 263, 199, BoardBackground);
  // Looked up once here instead of for each wall cell.
  const FoundSprite wall = FindSprite(wallSprite);
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c) {
      uint8_t code = map.cells[c + BoardColumns * r];
      if (code == CellWall) DrawSprite(wall, static_cast<int16_t>(8 * c), static_cast<int16_t>(8 * r));
      // Start cells and every unknown code are open floor.
      Board[c + BoardColumns * r] = code == CellWall ? BoardSolid : BoardEmpty;
    }
}
