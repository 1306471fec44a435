#include "menu_pictures.h"

#include <unistd.h>

#include <sstream>

#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "harness.h"
#include "platform/display.h"
#include "scores/hiscore_view.h"
#include "scores/speed_file.h"
#include "scores/speed_menu.h"
#include "scripted.h"
#include "shell/main_menu.h"

namespace pictures {
namespace {

// Runs the drawing in a folder holding the built data files (and the
// table, when given), then goes back.
template <typename F>
Picture Drawn(const std::string& table, F&& draw) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  if (!table.empty()) dir.Write("TOP 10.DAT", table);
  char previous[4096];
  if (getcwd(previous, sizeof previous) == nullptr) previous[0] = '\0';
  if (chdir(dir.Path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir.Path();
  scripted::Reset();
  static bool loaded = false;
  if (!loaded) LoadSprites();
  loaded = true;
  draw();
  if (previous[0] != '\0' && chdir(previous) != 0) ADD_FAILURE() << "cannot go back to " << previous;
  return Picture(Screen, Screen + ScreenBytes);
}

const char* const WallNames[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                   "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

}  // namespace

Picture TitleScreen() {
  return Drawn("", [] {
    scripted::PushKey(27);
    MainMenu();
  });
}

Picture SpeedScreen(int16_t speed) {
  return Drawn("", [speed] {
    scripted::PushKey(27);
    MainMenu();
    scripted::PushKey(13);
    SpeedMenu(speed);
  });
}

Picture TableScreen(const std::string& table) {
  return WithoutLetters(Drawn(table, [] {
    scripted::PushKey(13);
    ShowHiScores();
  }));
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
  for (const char* name : WallNames)
    tiles.push_back(Drawn("", [name] { DrawSprite(name, 0, 0); }));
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

std::string Differences(const Picture& shot, const Picture& expected) {
  if (shot.size() != expected.size()) return "sizes differ";
  std::ostringstream out;
  int count = 0;
  for (size_t i = 0; i < shot.size(); ++i)
    if (shot[i] != expected[i] && count++ < 8)
      out << "(" << i % 320 << ", " << i / 320 << ") is " << int(shot[i]) << ", expected " << int(expected[i]) << "; ";
  if (count > 8) out << count << " pixels differ";
  return out.str();
}

}  // namespace pictures
