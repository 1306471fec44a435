/*
 * Builds the pictures a game in play should show and compares screenshots of the running game with
 * them. Most expected pictures come from running the game's drawing code inside pictures::Drawn;
 * the name entry is painted from text lines instead. Where the screen depends on something a test
 * can't know, such as the wall tile, a list holds one picture per possibility and OneOf accepts
 * any match. PlayTest::Start yields the window that the waiting functions then poll.
 */
#include "play_pictures.h"

#include "engine/characters.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/worm_drawing.h"
#include "engine/worms.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "harness.h"
#include "levels/level_store.h"
#include "platform/display.h"
#include "scripted.h"
#include "shell/duo_game.h"
#include "shell/main_menu.h"
#include "shell/solo_game.h"
#include "support/game_data.h"
#include "support/screen_texts.h"

namespace play {
namespace {

void Lay(Worm& worm, const Player& player, uint8_t level, Seat seat) {
  worm = Worm{};
  worm.Character = player.character;
  worm.Lives = player.lives;
  worm.Score = player.score;
  PlaceWormAtStart(worm, level, seat);
}

}  // namespace

std::string LowTable() {
  std::string table;
  // Name and padding fill eight characters for each place ("LOW1" plus four spaces, "LOW10" plus
  // three), so the scores line up.
  for (int place = 1; place <= 10; ++place) table += "LOW" + std::to_string(place) + (place < 10 ? "    " : "   ") + "-0000001\r\n";
  return table;
}

// The keys are queued before the calls that read them, so neither menu waits for input: the first
// Esc is for MainMenu, the last for the selection.
Picture SelectionScreen(bool twoPlayers, uint8_t firstChoice) {
  return pictures::Drawn([&] {
    scripted::PushKey(27);
    MainMenu();
    // Extended codes for F1 onwards start at 59, so choice 2 pushes 60, F2.
    if (firstChoice != 0) scripted::PushExtended(static_cast<uint8_t>(58 + firstChoice));
    scripted::PushKey(27);
    if (twoPlayers) {
      int32_t one, two;
      TwoPlayerGame(one, two);
    } else {
      OnePlayerGame();
    }
  });
}

// Each round lays the global worms afresh, and they keep the last round's state afterwards.
std::vector<Picture> AttemptStarts(uint8_t level, Player first, const Player* second) {
  std::vector<Picture> starts;
  for (const char* wall : support::WallTiles)
    starts.push_back(pictures::Drawn([&] {
      ClearScreen(0);
      DrawLevel(level, wall);
      Lay(WormOne, first, level, Seat::PlayerOne);
      DrawPanelBlock(PanelTopOne, CharacterColour(first.character), WormOne);
      if (second) {
        Lay(WormTwo, *second, level, Seat::PlayerTwo);
        DrawPanelBlock(PanelTopTwo, CharacterColour(second->character), WormTwo);
      }
      DrawWorm(WormOne);
      if (second) DrawWorm(WormTwo);
      // Drawn last, so it covers whatever it overlaps.
      DrawSprite("getready", 80, 89);
    }));
  return starts;
}

std::vector<Picture> NameEntry(int player, const std::vector<int32_t>& scores, const std::string& name) {
  std::vector<Picture> pictures;
  for (int32_t score : scores) {
    std::string digits = std::to_string(score);
    // Pads to eight digits, 450 becoming "00000450"; a score may take at most eight characters, as
    // the count is unsigned.
    digits.insert(0, 8 - digits.size(), '0');
    Picture picture(ScreenBytes, 0);
    support::Paint(picture, support::NameEntryLines(player, digits, name));
    pictures.push_back(picture);
  }
  return pictures;
}

bool OneOf(const Picture& shot, const std::vector<Picture>& candidates) {
  for (const Picture& candidate : candidates)
    if (shot == candidate) return true;
  return false;
}

// Scans row by row and gives the first match; column and row stay untouched when there is none.
// The shot must be full size, since it is indexed unchecked.
bool FindSprite(const Picture& shot, const char* sprite, int& column, int& row) {
  const Picture tile = pictures::Drawn([sprite] { DrawSprite(sprite, 0, 0); });
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c) {
      bool same = true;
      for (int y = 0; y < 8 && same; ++y)
        for (int x = 0; x < 8 && same; ++x)
          same = shot[static_cast<size_t>(8 * c + x + 320 * (8 * r + y))] == tile[static_cast<size_t>(x + 320 * y)];
      if (same) {
        column = c;
        row = r;
        return true;
      }
    }
  return false;
}

bool StopSignShows(const Picture& shot) {
  static const Picture sign = pictures::Drawn([] { DrawSprite("stop", 115, 83); });
  if (shot.size() != sign.size()) return false;
  bool shown = false;
  for (size_t i = 0; i < sign.size(); ++i) {
    // Colour 0 counts as see-through, so the board may show anything there.
    if (sign[i] == 0) continue;
    if (shot[i] != sign[i]) return false;
    shown = true;
  }
  return shown;
}

std::string PlayTest::Start(const std::string& table) {
  harness::CopyGameData(dir_);
  if (!table.empty()) dir_.Write("TOP 10.DAT", table);
  EXPECT_TRUE(game_.Start({GLIMBOS_BINARY, dir_.Path(), Display(), false, {}, {}}));
  // The first window can be replaced while the renderer starts; ask again
  // once it has settled.
  if (game_.FindWindow().empty()) return "";
  harness::Sleep(0.5);
  return game_.FindWindow();
}

Picture Shot(harness::Process& game, const std::string& window) {
  harness::Png png = game.Screenshot(window);
  return png.width == 320 && png.height == 200 ? png.indices : Picture();
}

// Takes at least one shot, even with zero seconds. With maskLetters only the shot is masked here,
// so the pictures must come without letters already.
Picture WaitFor(harness::Process& game, const std::string& window, const std::vector<Picture>& pictures, double seconds,
                bool maskLetters) {
  Picture shot;
  const double until = harness::Now() + seconds;
  do {
    shot = Shot(game, window);
    if (shot.empty()) return shot;
    if (maskLetters) shot = pictures::WithoutLetters(shot);
    if (OneOf(shot, pictures)) return shot;
    harness::Sleep(0.1);
  } while (harness::Now() < until);
  return shot;
}

void PlayTest::Expect(const std::string& window, const std::vector<Picture>& pictures, const char* what,
                      double seconds, bool maskLetters) {
  const Picture shot = WaitFor(window, pictures, seconds, maskLetters);
  // A failure is described against the first picture only, so the list must not be empty.
  EXPECT_TRUE(OneOf(shot, pictures)) << what << ": " << pictures::Differences(shot, pictures.front());
}

}  // namespace play
