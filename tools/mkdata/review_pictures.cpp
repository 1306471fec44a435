/*
 * Draws the two review pictures from the sprite art and level maps, using Stamp for sprites and
 * DrawLabel for text. WriteContactSheet builds one Scene, copies it at two scales with Blit, then
 * lets a Flow lay out the enlarged sprites below. WriteLevelsPicture places the boards in a grid
 * four across. Both end in WritePng, and both need complete art.
 */
#include "review_pictures.h"

#include <algorithm>

#include "gfx/sprite_table.h"
#include "gfx/sprites.h"
#include "label_font.h"
#include "stamp.h"

namespace {

constexpr uint8_t Canvas = 18;  // darker than the board, lighter than black
constexpr uint8_t LabelColour = 15;
constexpr uint8_t Black = 0;

const char* const Characters[3] = {"tracy", "bobby", "louis"};
const char* const Items[10] = {"coin", "lolly", "candy", "melon", "cherry", "apple", "heart", "flask", "disk", "bomb"};
const char* const Walls[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                               "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

std::string Part(const char* character, const char* part) { return std::string(character) + part; }

// A worm of the character lying in a row from x: tail, body segments,
// head, or the other way round when it heads left.
void LayWorm(Picture& picture, const std::vector<SpriteArt>& art, const char* character, int x, int y,
             bool headingRight, int parts) {
  // With parts = 2 the worm is 4 cells long. Heading right, the tail is at x and the head at x +
  // 24; heading left, the slots are mirrored, so the head is at x and the tail at x + 24.
  const int cells = parts + 2;
  for (int i = 0; i < cells; ++i) {
    const char* kind = i == 0 ? "tail" : i == cells - 1 ? (headingRight ? "dirr" : "dirl") : "part";
    const int slot = headingRight ? i : cells - 1 - i;
    Stamp(picture, art, Part(character, kind), x + 8 * slot, y);
  }
}

// What the game shows, at its real size: the board with walls, worms,
// items and the large pictures over them, and the selection on black.
Picture Scene(const std::vector<SpriteArt>& art) {
  Picture scene(264, 184, BoardBackground);
  // Each wall sprite fills a block of 2 by 2 cells: k = 3 gives the offset (8, 8). Blocks start 20
  // pixels apart, which leaves 4 between them.
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 4; ++k) Stamp(scene, art, Walls[i], 8 + 20 * i + 8 * (k % 2), 8 + 8 * (k / 2));
  for (int w = 0; w < 3; ++w) {
    const int y = 32 + 12 * w;
    LayWorm(scene, art, Characters[w], 8, y, true, 2);
    LayWorm(scene, art, Characters[w], 56, y, false, 2);
    Stamp(scene, art, Part(Characters[w], "dird"), 104, y);
    Stamp(scene, art, Part(Characters[w], "diru"), 116, y);
    // a worm turning: up the column, then right along the row
    Stamp(scene, art, Part(Characters[w], "tail"), 140 + 40 * w, 84);
    Stamp(scene, art, Part(Characters[w], "part"), 140 + 40 * w, 76);
    Stamp(scene, art, Part(Characters[w], "part"), 140 + 40 * w, 68);
    Stamp(scene, art, Part(Characters[w], "part"), 148 + 40 * w, 68);
    Stamp(scene, art, Part(Characters[w], "dirr"), 156 + 40 * w, 68);
  }
  Stamp(scene, art, "wgr1", 144, 32), Stamp(scene, art, "wgr1", 152, 32);
  for (int i = 0; i < 10; ++i) Stamp(scene, art, Items[i], 8 + 12 * i, 72);
  // large pictures over walls, to show what they let through
  for (int x = 0; x < 264; x += 8) Stamp(scene, art, "wbl1", x, 96), Stamp(scene, art, "wbl1", x, 128);
  Stamp(scene, art, "getready", 4, 95);
  Stamp(scene, art, "stop", 116, 95);
  LayWorm(scene, art, "bobby", 170, 108, true, 2);
  // The worm's head is at 170 + 24 = 194, so 202 is the cell just ahead of it. The picture is
  // placed from that cell and must be stamped after the worm to lie over it.
  Stamp(scene, art, "crash", 202 - 26, 108 - 6);
  // the character selection, on black
  scene.Fill(0, 136, 264, 48, Black);
  for (int w = 0; w < 3; ++w) Stamp(scene, art, Part("m", Characters[w]), 20, 140 + 15 * w);
  // Stamped after the portraits so that it lies over the second one, whose corner is at (20, 155).
  Stamp(scene, art, "cross", 21, 153);
  for (int w = 0; w < 3; ++w) Stamp(scene, art, Part("m", Characters[w]), 60 + 34 * w, 155);
  Stamp(scene, art, "cross", 174, 140);
  return scene;
}

// Each source pixel becomes a square of scale by scale, so scale 1 is a plain copy. Put drops what
// falls outside the target.
void Blit(Picture& to, const Picture& from, int x, int y, int scale) {
  for (int r = 0; r < from.height; ++r)
    for (int c = 0; c < from.width; ++c)
      to.Fill(x + c * scale, y + r * scale, scale, scale, from.pixels[static_cast<size_t>(c + from.width * r)]);
}

// Lays enlarged sprites left to right with their names above, wrapping at
// the picture's width.
struct Flow {
  // A reference, so Add draws straight into the caller's sheet.
  Picture& picture;
  const std::vector<SpriteArt>& art;
  int scale;
  // The pen position is the top left corner of the next label. rowHeight is the tallest entry so
  // far, and 0 marks an empty row.
  int x = 8, y, rowHeight = 0;

  void Add(const std::string& name) {
    // The name has to be in SheetSprites, since info is used right after the search.
    const SpriteInfo* info = nullptr;
    for (const SpriteInfo& entry : SheetSprites)
      if (name == entry.name) info = &entry;
    const int width = info->width * scale, height = info->height * scale + 2 * LabelHeight + 4;
    // On an empty row NewRow does nothing, so a sprite wider than the picture is still drawn, cut
    // at the edge, and cannot cause endless wrapping.
    if (x + width > picture.width - 8) NewRow();
    DrawLabel(picture, x, y, name, LabelColour, 2);
    // Drawn opaque to show the see-through pixels too. Scale 6 with gap 1 fills 5 by 5 of each 6
    // by 6 square and leaves the canvas as grid lines.
    Stamp(picture, art, name, x, y + 2 * LabelHeight + 4, scale, true, 1);
    // A label may be wider than its sprite, so the wider of the two sets the step.
    x += std::max(width, LabelWidth(name, 2)) + 12;
    rowHeight = std::max(rowHeight, height);
  }
  void NewRow() {
    if (rowHeight == 0) return;
    x = 8;
    y += rowHeight + 12;
    rowHeight = 0;
  }
};

}  // namespace

bool WriteContactSheet(const std::string& path, const std::vector<SpriteArt>& art) {
  constexpr int Enlarged = 6, SceneScale = 3;
  const Picture scene = Scene(art);
  // The width is 8 + 264 * 4 + 16 = 1080: both scenes with 8 pixels before, between and after
  // them. The height is working room that is trimmed below, and it must be no less than the final
  // flow.y.
  Picture sheet(8 + scene.width * (1 + SceneScale) + 8 + 8, 1650, Canvas);
  DrawLabel(sheet, 8, 8, "real size", LabelColour, 2);
  Blit(sheet, scene, 8, 26, 1);
  DrawLabel(sheet, 8 + scene.width + 8, 8, "the same, 3x", LabelColour, 2);
  Blit(sheet, scene, 8 + scene.width + 8, 26, SceneScale);

  Flow flow{sheet, art, Enlarged, 8, 26 + scene.height * SceneScale + 24};
  for (const char* character : Characters) {
    for (const char* part : {"tail", "part", "dirr", "dird", "dirl", "diru"}) flow.Add(Part(character, part));
    flow.Add(Part("m", character));
    flow.NewRow();
  }
  for (const char* item : Items) flow.Add(item);
  flow.NewRow();
  for (const char* wall : Walls) flow.Add(wall);
  flow.NewRow();
  for (const char* name : {"stop", "crash", "cross", "getready"}) flow.Add(name);
  // Closes the last row, so that flow.y lies below everything drawn; without it the trim would cut
  // that row off.
  flow.NewRow();

  Picture trimmed(sheet.width, flow.y, Canvas);
  // Both pictures have the same width, so the first flow.y rows are simply the front of the pixel
  // array.
  trimmed.pixels.assign(sheet.pixels.begin(), sheet.pixels.begin() + static_cast<long>(sheet.width) * flow.y);
  return WritePng(path, trimmed);
}

bool WriteLevelsPicture(const std::string& path, const std::vector<SpriteArt>& art,
                        const std::vector<LevelSource>& levels) {
  constexpr int Across = 4, CellWidth = 264 + 12, CellHeight = 200 + 24;
  // The division rounds up so that a part-filled last row gets its space: 14 levels make (14 + 3)
  // / 4 = 4 rows.
  Picture picture(8 + Across * CellWidth, 8 + ((LevelCount + Across - 1) / Across) * CellHeight, Canvas);
  for (int k = 1; k <= LevelCount; ++k) {
    const LevelSource& level = levels[k - 1];
    // Level 6 has index 5, which is column 1 and row 1, so it starts at x = 284, y = 232.
    const int x = 8 + ((k - 1) % Across) * CellWidth, y = 8 + ((k - 1) / Across) * CellHeight;
    DrawLabel(picture, x, y, "level " + std::to_string(k) + "  " + level.title, LabelColour, 2);
    const int top = y + 16;
    picture.Fill(x, top, 264, 200, BoardBackground);
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c) {
        const uint8_t code = level.cells[c + BoardColumns * r];
        const int px = x + 8 * c, py = top + 8 * r;
        // The twelve wall sprites are taken in turn, so level 13 begins again with the first.
        if (code == CellWall) Stamp(picture, art, Walls[(k - 1) % 12], px, py);
        // The worm is 3 cells long, so starting 16 pixels to the left puts its head on the start
        // cell. The second worm heads left and has its head at px already.
        if (code == CellStartOne) LayWorm(picture, art, "tracy", px - 16, py, true, 1);
        if (code == CellStartTwo) LayWorm(picture, art, "bobby", px, py, false, 1);
      }
  }
  return WritePng(path, picture);
}
