#include "menu_pictures.h"

#include <sstream>

#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "harness.h"
#include "levels/level_store.h"
#include "platform/display.h"
#include "scores/hiscore_view.h"
#include "scores/speed_file.h"
#include "scores/speed_menu.h"
#include "scripted.h"
#include "shell/main_menu.h"
#include "support/game_data.h"
#include "support/pictures.h"

namespace pictures {

Picture Drawn(const std::function<void()>& draw, const std::string& table) {
  support::WorkFolder dir;
  harness::CopyGameData(dir);
  if (!table.empty()) dir.Write("TOP 10.DAT", table);
  scripted::Reset();
  static bool loaded = false;
  if (!loaded) {
    LoadSprites();
    LoadLevels();
  }
  loaded = true;
  draw();
  return support::Snapshot();
}

Picture TitleScreen() {
  return Drawn([] {
    scripted::PushKey(27);
    MainMenu();
  });
}

Picture SpeedScreen(int16_t speed) {
  return Drawn([speed] {
    scripted::PushKey(27);
    MainMenu();
    scripted::PushKey(13);
    SpeedMenu(speed);
  });
}

Picture TableScreen(const std::string& table) {
  return WithoutLetters(Drawn(
      [] {
        scripted::PushKey(13);
        ShowHiScores();
      },
      table));
}

Picture WithoutLetters(Picture picture) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (InTopTenLetters(x, y)) picture[static_cast<size_t>(x + 320 * y)] = 0;
  return picture;
}

bool InTopTenLetters(int x, int y) {
  int c = x / 8 - 7, r = y / 8 - 2;
  return c >= 0 && c < TopTenLogoColumns && r >= 0 && r < TopTenLogoRows && TopTenLogo[c + TopTenLogoColumns * r];
}

bool LettersAreWallTiles(const Picture& shot, std::string* why) {
  std::vector<Picture> tiles;
  for (const char* name : support::WallTiles) tiles.push_back(Drawn([name] { DrawSprite(name, 0, 0); }));
  for (int r = 0; r < TopTenLogoRows; ++r)
    for (int c = 0; c < TopTenLogoColumns; ++c) {
      if (!TopTenLogo[c + TopTenLogoColumns * r]) continue;
      int left = (c + 7) * 8, top = (r + 2) * 8;
      bool matched = false;
      for (const Picture& tile : tiles) {
        bool same = true;
        for (int y = 0; y < 8 && same; ++y)
          for (int x = 0; x < 8 && same; ++x)
            same = shot[static_cast<size_t>(left + x + 320 * (top + y))] == tile[static_cast<size_t>(x + 320 * y)];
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
