/*
 * Stored PNG screens are loaded here as 320 x 200 pictures of palette indices and held against
 * screenshots, or written anew when the environment asks for it. Pictures with another speed,
 * table or wall tile come from loading a reference and painting over part of it. The tile
 * functions cut 8 x 8 blocks from the built sprite sheet, for level 1's variants and for steadying
 * a redraw. An empty picture stands for missing data.
 */
#include "reference_pictures.h"

#include <png.h>
#include <stdlib.h>

#include <cstdio>
#include <sstream>

#include "menu_pictures.h"
#include "support/file_bytes.h"
#include "support/screen_texts.h"
#include "support/text_art.h"

namespace reference {
namespace {

std::string PathOf(const std::string& name) {
  return std::string(SOURCE_DIR) + "/tests/program/reference/" + name + ".png";
}

bool WritePng(const std::string& path, const harness::Png& png) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  // The order of the two tests matters: without a writer, info is null as well and png_jmpbuf is
  // not reached. libpng reports later errors by returning to this setjmp with a non-zero value.
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(writer, file);
  png_set_compression_level(writer, 9);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(png.width), static_cast<png_uint_32>(png.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const harness::Png::Entry& entry : png.palette) palette.push_back({entry.red, entry.green, entry.blue});
  png_set_PLTE(writer, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(writer, info);
  for (int y = 0; y < png.height; ++y)
    png_write_row(writer, const_cast<png_bytep>(&png.indices[static_cast<size_t>(y * png.width)]));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  // Closing flushes what stdio still holds, so a full disk may show only here.
  return std::fclose(file) == 0;
}

std::string BuiltFile(const std::string& name) { return support::ReadBytes(std::string(RUN_DIR) + "/" + name); }

// Where the wall tiles lie on the sprite sheet, in the order of the pick.
struct TilePlace {
  int x, y;
};
// The places run down, then right: index 1 is below index 0, index 2 starts the next column at x
// 120.
const TilePlace WallTilePlaces[12] = {{112, 52}, {112, 61}, {120, 52}, {120, 61}, {128, 52}, {128, 61},
                                      {136, 52}, {136, 61}, {144, 52}, {144, 61}, {152, 52}, {152, 61}};

}  // namespace

// Unset, empty and "0" mean no; any other value, even "no", means yes.
bool Redrawing() {
  const char* redraw = getenv("GLIMBOS_REDRAW_REFERENCES");
  return redraw != nullptr && *redraw != '\0' && std::string(redraw) != "0";
}

Picture Load(const std::string& name) {
  harness::Png png;
  if (!harness::LoadPng(PathOf(name), png) || !png.indexed || png.width != 320 || png.height != 200) {
    // A reference that does not exist yet is no failure during a redraw, which may be about to
    // write it.
    if (Redrawing()) return Picture();
    ADD_FAILURE() << "no 320 x 200 indexed reference picture " << PathOf(name)
                  << " (scripts/redraw-references draws it)";
    return Picture();
  }
  return png.indices;
}

void Check(const harness::Png& shot, const std::string& name, bool maskLetters) {
  // ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(shot.indexed && shot.width == 320 && shot.height == 200) << "no screenshot for " << name;
  if (Redrawing()) {
    // The walls of a level and the TOP 10 letters take a tile at random;
    // the references always show the first, so a redraw changes only what
    // really changed.
    harness::Png steady = shot;
    const Picture tile = WallTiles().front();
    // Without a readable sheet the tile is empty and the screenshot is written as it came.
    for (int y = 0; y < 200 && !tile.empty(); ++y)
      for (int x = 0; x < 320; ++x) {
        // Level 1's walls are the ring of the board, x 0 to 263.
        const bool ring = x < 264 && (x < 8 || x >= 256 || y < 8 || y >= 192);
        // Tiles start at multiples of 8, so the remainders give the place within one: pixel (258,
        // 13) lies in the ring and takes byte 2 + 8 * 5 = 42.
        if ((name == "level1" && ring) || (maskLetters && pictures::InTopTenLetters(x, y)))
          steady.indices[static_cast<size_t>(x + 320 * y)] = tile[static_cast<size_t>(x % 8 + 8 * (y % 8))];
      }
    EXPECT_TRUE(WritePng(PathOf(name), steady)) << "cannot write " << PathOf(name);
    std::printf("redrew %s\n", PathOf(name).c_str());
    return;
  }
  Picture expected = Load(name), shown = shot.indices;
  if (maskLetters) {
    // Both sides are masked alike, so the letters can not differ.
    expected = pictures::WithoutLetters(expected);
    shown = pictures::WithoutLetters(shown);
  }
  EXPECT_EQ(support::Differences(shown, expected), "") << "the screen differs from reference/" << name << ".png";
}

Picture SpeedScreen(int speed) {
  Picture picture = Load("speed");
  if (picture.empty()) return picture;
  support::PaintBox(picture, 90, 85, 61, 8, 0);
  // Padded to three digits: 7 becomes "007".
  std::string digits = std::to_string(speed);
  while (digits.size() < 3) digits = "0" + digits;
  support::Paint(picture, support::SpeedLine(digits));
  return picture;
}

Picture TableScreen(const std::string& table) {
  Picture picture = Load("table");
  if (picture.empty()) return picture;
  support::PaintBox(picture, 0, 72, 320, 128, 0);
  std::istringstream lines(table);
  std::string line;
  int lastWidth = -1;  // a name can not start with a byte without a glyph here
  for (int place = 1; place <= 10; ++place) {
    // A table with fewer than ten lines leaves blank places.
    if (!std::getline(lines, line)) line.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Pads a short line and cuts a long one, so that both halves below, name and score, have eight
    // characters.
    line.resize(16, ' ');
    // Place 1 is painted at y 83 and place 10 at y 182, the digits two pixels higher.
    support::PaintText(picture, 100, 72 + 11 * place, 40, line.substr(0, 8), &lastWidth);
    support::PaintDigits(picture, 160, 70 + 11 * place, 40, line.substr(8, 8));
  }
  return pictures::WithoutLetters(picture);
}

Picture SheetTile(int sheetX, int sheetY) {
  // Read at the first call and kept for the whole run of the test program.
  static const std::string sheet = BuiltFile("SPRITES.DAT");
  Picture tile;
  // The last wall tile ends at byte 159 + 249 * 68 = 17091, within this size.
  if (sheet.size() < 26079) return tile;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      tile.push_back(static_cast<uint8_t>(sheet[static_cast<size_t>(sheetX + x + 249 * (sheetY + y))]));
  return tile;
}

// There are twelve entries even without a sheet, each then empty, so front() is valid.
std::vector<Picture> WallTiles() {
  std::vector<Picture> tiles;
  for (const TilePlace& place : WallTilePlaces) tiles.push_back(SheetTile(place.x, place.y));
  return tiles;
}

std::vector<Picture> LevelOneGetReady() {
  const Picture shown = Load("level1");
  std::vector<Picture> pictures;
  if (shown.empty()) return pictures;
  // Level 1 is an open field: its walls are the ring of the board.
  for (const Picture& wall : WallTiles()) {
    Picture picture = shown;
    if (wall.empty()) return pictures;
    for (int row = 0; row < 25; ++row)
      for (int column = 0; column < 33; ++column) {
        // Leaves the inside of the board as the reference has it; column 32 starts at x 256.
        if (row != 0 && row != 24 && column != 0 && column != 32) continue;
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x)
            picture[static_cast<size_t>(8 * column + x + 320 * (8 * row + y))] = wall[static_cast<size_t>(x + 8 * y)];
      }
    pictures.push_back(picture);
  }
  return pictures;
}

}  // namespace reference
