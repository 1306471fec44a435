/*
 * Supplies the pictures that screenshots are compared with and knows where the changing letters
 * lie. The title, speed and table screens come from the reference loader, while Drawn runs a
 * callback on the scripted surface and takes a snapshot. WithoutLetters and LettersAreWallTiles
 * use the same letter mask, so the cells blanked in one check are the cells examined by the other.
 */
#include "menu_pictures.h"

#include <sstream>

#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "harness.h"
#include "levels/level_store.h"
#include "platform/display.h"
#include "reference_pictures.h"
#include "scores/speed_menu.h"
#include "scripted.h"
#include "support/game_data.h"
#include "support/pictures.h"
#include "support/text_art.h"

namespace pictures {

Picture Drawn(const std::function<void()>& draw, const std::string& table) {
  support::WorkFolder dir;
  harness::CopyGameData(dir);
  if (!table.empty()) dir.Write("TOP 10.DAT", table);
  scripted::Reset();
  // The sprites and levels are loaded by the first call and reused after it, which is why the data
  // files are copied before this point.
  static bool loaded = false;
  if (!loaded) {
    LoadSprites();
    LoadLevels();
  }
  loaded = true;
  draw();
  return support::Snapshot();
}

Picture TitleScreen() { return reference::Load("title"); }

Picture SpeedScreen(int16_t speed) { return reference::SpeedScreen(speed); }

Picture TableScreen(const std::string& table) { return reference::TableScreen(table); }

Picture WithoutLetters(Picture picture) {
  if (picture.size() != ScreenBytes) return picture;  // no picture came
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (InTopTenLetters(x, y)) picture[static_cast<size_t>(x + 320 * y)] = 0;
  return picture;
}

bool InTopTenLetters(int x, int y) {
  // The mask starts at cell (7, 2) of the screen: pixel (56, 16) gives c = 0, r = 0, and the last
  // pixel inside is (263, 55).
  int c = x / 8 - 7, r = y / 8 - 2;
  return x >= 0 && y >= 0 && c >= 0 && c < 26 && r >= 0 && r < 5 && support::ArtCell(support::TopTenLogoArt, 26, c, r);
}

bool LettersAreWallTiles(const Picture& shot, std::string* why) {
  const std::vector<Picture> tiles = reference::WallTiles();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 26; ++c) {
      if (!support::ArtCell(support::TopTenLogoArt, 26, c, r)) continue;
      int left = (c + 7) * 8, top = (r + 2) * 8;
      bool matched = false;
      for (const Picture& tile : tiles) {
        bool same = true;
        for (int y = 0; y < 8 && same; ++y)
          for (int x = 0; x < 8 && same; ++x)
            same = shot[static_cast<size_t>(left + x + 320 * (top + y))] == tile[static_cast<size_t>(x + 8 * y)];
        matched |= same;
      }
      if (!matched) {
        if (why) *why = "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") is no wall tile";
        return false;
      }
    }
  return true;
}

}  // namespace pictures
