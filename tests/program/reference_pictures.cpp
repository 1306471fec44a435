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
const TilePlace WallTilePlaces[12] = {{112, 52}, {112, 61}, {120, 52}, {120, 61}, {128, 52}, {128, 61},
                                      {136, 52}, {136, 61}, {144, 52}, {144, 61}, {152, 52}, {152, 61}};
// The ten items, coin to bomb, side by side from there.
constexpr TilePlace FirstItem = {112, 70};
constexpr uint8_t BoardColour = 21, SeeThrough = 21;

const std::string& Sheet() {
  static const std::string sheet = BuiltFile("SPRITES.DAT");
  return sheet;
}

uint8_t SheetByte(int x, int y) {
  const size_t at = static_cast<size_t>(x + 249 * y);
  return at < Sheet().size() ? static_cast<uint8_t>(Sheet()[at]) : SeeThrough;
}

// Level 1 is an open field: its walls are the ring of the board, 33 x 25
// cells; the tile painted on each of its cells.
Picture WithRing(Picture picture, const Picture& wall) {
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 33; ++column) {
      if (row != 0 && row != 24 && column != 0 && column != 32) continue;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          picture[static_cast<size_t>(8 * column + x + 320 * (8 * row + y))] = wall[static_cast<size_t>(x + 8 * y)];
    }
  return picture;
}

// The pause's board cell (column, row) with an item tile in it, the
// stop sign's own pixels over it; the rest of the picture as given.
Picture WithItem(Picture picture, const Picture& item, int column, int row) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int sx = 8 * column + x, sy = 8 * row + y;
      if (!SpriteCovers(Stop, StopX, StopY, sx, sy))
        picture[static_cast<size_t>(sx + 320 * sy)] = item[static_cast<size_t>(x + 8 * y)];
    }
  return picture;
}

std::vector<Picture> ItemTiles() {
  std::vector<Picture> items;
  for (int i = 0; i < 10; ++i) items.push_back(SheetTile(FirstItem.x + 8 * i, FirstItem.y));
  return items;
}

bool CellShows(const Picture& shot, int column, int row, const Picture& tile) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (shot[static_cast<size_t>(8 * column + x + 320 * (8 * row + y))] != tile[static_cast<size_t>(x + 8 * y)])
        return false;
  return true;
}

// For the redraw: the pause's item, wherever it fell, painted over with
// the board, so that the reference holds still from one redraw to the
// next. It can only be found whole, clear of the stop sign.
Picture WithoutItem(Picture shot) {
  for (int row = 1; row < 24; ++row)
    for (int column = 1; column < 32; ++column)
      for (const Picture& item : ItemTiles())
        if (CellShows(shot, column, row, item)) {
          const Picture board(64, BoardColour);
          return WithItem(shot, board, column, row);
        }
  ADD_FAILURE() << "no item clear of the stop sign in the pause: redraw again";
  return shot;
}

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
  ASSERT_TRUE(shot.indexed && shot.width == 320 && shot.height == 200) << "no screenshot for " << name;
  if (Redrawing()) {
    // The walls of a level and the TOP 10 letters take a tile at random;
    // the references always show the first, so a redraw changes only what
    // really changed.
    harness::Png steady = shot;
    const Picture tile = WallTiles().front();
    for (int y = 0; y < 200 && !tile.empty(); ++y)
      for (int x = 0; x < 320; ++x) {
        // Level 1's walls are the ring of the board, x 0 to 263.
        const bool ring = x < 264 && (x < 8 || x >= 256 || y < 8 || y >= 192);
        if (((name == "level1" || name == "pause") && ring) || (maskLetters && pictures::InTopTenLetters(x, y)))
          steady.indices[static_cast<size_t>(x + 320 * y)] = tile[static_cast<size_t>(x % 8 + 8 * (y % 8))];
      }
    if (name == "pause") steady.indices = WithoutItem(steady.indices);
    EXPECT_TRUE(WritePng(PathOf(name), steady)) << "cannot write " << PathOf(name);
    std::printf("redrew %s\n", PathOf(name).c_str());
    return;
  }
  Picture expected = Load(name), shown = shot.indices;
  if (maskLetters) {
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
  Picture tile;
  if (Sheet().size() < 26079) return tile;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.push_back(SheetByte(sheetX + x, sheetY + y));
  return tile;
}

// There are twelve entries even without a sheet, each then empty, so front() is valid.
std::vector<Picture> WallTiles() {
  std::vector<Picture> tiles;
  for (const TilePlace& place : WallTilePlaces) tiles.push_back(SheetTile(place.x, place.y));
  return tiles;
}

bool SpriteCovers(const Sprite& sprite, int x, int y, int screenX, int screenY) {
  const int c = screenX - x, r = screenY - y;
  return c >= 0 && c < sprite.width && r >= 0 && r < sprite.height &&
         SheetByte(sprite.sheetX + c, sprite.sheetY + r) != SeeThrough;
}

void PaintSprite(Picture& picture, const Sprite& sprite, int x, int y) {
  for (int r = 0; r < sprite.height; ++r)
    for (int c = 0; c < sprite.width; ++c)
      if (SpriteCovers(sprite, x, y, x + c, y + r))
        picture[static_cast<size_t>(x + c + 320 * (y + r))] = SheetByte(sprite.sheetX + c, sprite.sheetY + r);
}

std::vector<Picture> LevelOneGetReady() {
  const Picture shown = Load("level1");
  std::vector<Picture> pictures;
  if (shown.empty()) return pictures;
  for (const Picture& wall : WallTiles()) {
    if (wall.empty()) return pictures;
    pictures.push_back(WithRing(shown, wall));
  }
  return pictures;
}

bool PauseOverLevelOne(const Picture& shot) {
  static const Picture pause = Load("pause");
  if (pause.empty() || shot.size() != pause.size()) return false;
  for (const Picture& wall : WallTiles()) {
    if (wall.empty()) return false;
    const Picture expected = WithRing(pause, wall);
    // Where the shot differs, it must be one board cell: the item's.
    int column = -1, row = -1;
    bool oneCell = true;
    for (size_t i = 0; i < shot.size() && oneCell; ++i) {
      if (shot[i] == expected[i]) continue;
      const int c = static_cast<int>(i % 320) / 8, r = static_cast<int>(i / 320) / 8;
      if (column < 0) column = c, row = r;
      oneCell = c == column && r == row;
    }
    if (!oneCell) continue;
    if (column < 0) return true;  // the item hidden wholly, or colour 21 where it shows
    if (column < 1 || column > 31 || row < 1 || row > 23) continue;
    for (const Picture& item : ItemTiles())
      if (WithItem(expected, item, column, row) == shot) return true;
  }
  return false;
}

}  // namespace reference
