// The real game's screens held pixel for pixel against the reviewed
// reference pictures in reference/: the title menu, the speed screen at
// both ends of its range, the table screen, level 1 under the get-ready
// picture, the name entry, player two's selection with player one's
// cross, and the pause at the first step of level 1. With
// GLIMBOS_REDRAW_REFERENCES=1 the same walk writes the references instead
// (scripts/redraw-references).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "menu_pictures.h"
#include "play_pictures.h"
#include "reference_pictures.h"
#include "support/game_data.h"
#include "support/screen_texts.h"
#include "support/text_art.h"

namespace {

using support::Picture;

class ReferencePictures : public play::PlayTest {
 protected:
  // Screenshots until one shows one of the pictures (the game may still be
  // busy with the last key) and gives it, or the last one. While redrawing,
  // until the screen has stood still for half a second instead.
  harness::Png Settled(const std::string& window, const std::vector<Picture>& pictures, bool maskLetters = false) {
    return Settled(window, [&](const Picture& seen) { return play::OneOf(seen, pictures); }, maskLetters);
  }
  harness::Png Settled(const std::string& window, const std::function<bool(const Picture&)>& shows,
                       bool maskLetters = false) {
    harness::Png shot, previous;
    const double until = harness::Now() + 10;
    do {
      shot = game_.Screenshot(window);
      if (shot.width != 320 || shot.height != 200) return shot;
      const Picture seen = maskLetters ? pictures::WithoutLetters(shot.indices) : shot.indices;
      if (reference::Redrawing()) {
        if (!previous.indices.empty() &&
            (maskLetters ? pictures::WithoutLetters(previous.indices) : previous.indices) == seen)
          return shot;
        previous = shot;
        harness::Sleep(0.5);
        continue;
      }
      if (shows(seen)) return shot;
      harness::Sleep(0.1);
    } while (harness::Now() < until);
    return shot;
  }

  // Waits for a screen on the way between the references; while
  // redrawing only gives the game a moment, the screens may have changed.
  void Then(const std::string& window, const std::vector<Picture>& pictures, const char* what,
            bool maskLetters = false) {
    if (reference::Redrawing()) {
      Settled(window, std::vector<Picture>{}, maskLetters);
      return;
    }
    Expect(window, pictures, what, 10, maskLetters);
  }

  void CheckScreen(const std::string& window, const std::string& name, const std::vector<Picture>& pictures,
                   bool maskLetters = false) {
    reference::Check(Settled(window, pictures, maskLetters), name, maskLetters);
  }
};

TEST_F(ReferencePictures, TitleSpeedScreenAtTheTopAndTable) {
  dir_.Write("SPEED.DAT", "299");
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  CheckScreen(window, "title", {reference::Load("title")});

  // One step up reaches the top; the next one clicks and stays there.
  game_.Key(window, "F3");
  Then(window, {reference::SpeedScreen(299)}, "speed screen at 299");
  game_.Key(window, std::vector<std::string>{"plus", "plus"});
  CheckScreen(window, "speed", {reference::Load("speed")});
  game_.Key(window, "Return");
  Then(window, {reference::Load("title")}, "back on the title menu");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "300");

  game_.Key(window, "F4");
  CheckScreen(window, "table", {pictures::WithoutLetters(reference::Load("table"))}, true);
  game_.Key(window, "Return");
  Then(window, {reference::Load("title")}, "back on the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

TEST_F(ReferencePictures, SpeedScreenAtTheBottomLevelOneAndTheNameEntry) {
  dir_.Write("SPEED.DAT", "1");
  const std::string window = Start(support::EveryoneEnters());
  ASSERT_FALSE(window.empty());
  Then(window, {reference::Load("title")}, "title menu");

  // One step down reaches the bottom; the next one clicks and stays there.
  game_.Key(window, "F3");
  Then(window, {reference::SpeedScreen(1)}, "speed screen at 1");
  game_.Key(window, std::vector<std::string>{"minus", "minus"});
  Then(window, {reference::SpeedScreen(0)}, "speed screen at 0");
  game_.Key(window, "Return");
  Then(window, {reference::Load("title")}, "back on the title menu");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "0");
  game_.Key(window, "F1");
  Then(window, {play::SelectionScreen(false)}, "character selection");

  // BOBBY on level 1 with seven lives; the walls are any of the tiles.
  game_.Key(window, "F2");
  const std::vector<Picture> levels = reference::LevelOneGetReady();
  const harness::Png level = Settled(window, levels);
  if (reference::Redrawing()) {
    reference::Check(level, "level1");
  } else {
    EXPECT_TRUE(play::OneOf(level.indices, levels))
        << "the screen differs from reference/level1.png with any of the wall tiles: "
        << support::Differences(level.indices, levels.empty() ? Picture() : levels.front());
  }

  // Giving up at once: 0 enters the table at place 1.
  game_.Key(window, std::vector<std::string>{"space", "Escape"});
  Then(window, play::NameEntry(1, {0}), "the name entry");
  game_.Type(window, "Ann");
  CheckScreen(window, "name_entry", play::NameEntry(1, {0}, "ANN"));
  game_.Key(window, "Return");
  Then(window, {reference::TableScreen("Ann     00000000\r\n" + support::EveryoneEnters())}, "the table", true);
  game_.Key(window, "Return");
  Then(window, {reference::Load("title")}, "back on the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

TEST_F(ReferencePictures, TwoPlayerSelectionAndThePause) {
  // The slowest speed: p must come before the first step, 301 ms on.
  dir_.Write("SPEED.DAT", "0");
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  Then(window, {reference::Load("title")}, "title menu");

  // Player one takes TRACY: player two's turn shows its cross.
  game_.Key(window, "F2");
  Then(window, {play::SelectionScreen(true)}, "player one chooses");
  game_.Key(window, "F1");
  CheckScreen(window, "selection", {reference::Load("selection")});
  // Leaving there ends the game: the table follows, as after any game.
  game_.Key(window, "Escape");
  Then(window, {reference::TableScreen(support::DefaultTable())}, "the table", true);
  game_.Key(window, "Return");
  Then(window, {reference::Load("title")}, "back on the title menu");

  // BOBBY alone, paused before the first step.
  game_.Key(window, "F1");
  Then(window, {play::SelectionScreen(false)}, "character selection");
  game_.Key(window, "F2");
  Then(window, reference::LevelOneGetReady(), "level 1 under the get-ready picture");
  game_.Key(window, std::vector<std::string>{"space", "p"});
  const harness::Png pause = Settled(window, reference::PauseOverLevelOne);
  if (reference::Redrawing()) {
    reference::Check(pause, "pause");
  } else {
    EXPECT_TRUE(reference::PauseOverLevelOne(pause.indices))
        << "the screen differs from reference/pause.png with any walls and item: "
        << support::Differences(pause.indices, reference::Load("pause"));
  }
  game_.Key(window, std::vector<std::string>{"p", "Escape"});
}

// The references themselves, against the text tables, the text art and
// the sprite sheet's tiles: a redraw that took a wrong screen fails here.
TEST(ReferencePictureContents, TextsAndTilesStandWhereTheTablesSay) {
  const Picture title = reference::Load("title"), speed = reference::Load("speed"), table = reference::Load("table"),
                entry = reference::Load("name_entry"), level = reference::Load("level1");
  ASSERT_FALSE(title.empty() || speed.empty() || table.empty() || entry.empty() || level.empty());
  const support::Box below = {0, 72, 319, 199}, above = {0, 0, 319, 71};

  // The title block: "wgr1" tiles, the logo's cells in "wre2".
  Picture block(ScreenBytes, 0);
  const Picture tile = reference::SheetTile(120, 52), letter = reference::SheetTile(144, 61);
  ASSERT_FALSE(tile.empty() || letter.empty());
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 40; ++c) {
      const bool inLogo =
          c >= 3 && c < 37 && r >= 2 && r < 7 && support::ArtCell(support::TitleLogoArt, 34, c - 3, r - 2);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          block[static_cast<size_t>(8 * c + x + 320 * (8 * r + y))] =
              (inLogo ? letter : tile)[static_cast<size_t>(x + 8 * y)];
    }
  EXPECT_EQ(support::Cut(title, above), support::Cut(block, above)) << "title block of the title menu";
  EXPECT_EQ(support::Cut(speed, above), support::Cut(block, above)) << "title block above the speed screen";

  Picture menu(ScreenBytes, 0);
  support::Paint(menu, support::TitleMenuLines());
  EXPECT_EQ(support::Cut(title, below), support::Cut(menu, below)) << "title menu lines";

  Picture speeds(ScreenBytes, 0);
  support::Paint(speeds, support::SpeedLines());
  support::Paint(speeds, support::SpeedLine("300"));
  EXPECT_EQ(support::Cut(speed, below), support::Cut(speeds, below)) << "speed screen lines";

  EXPECT_EQ(support::Differences(pictures::WithoutLetters(table), reference::TableScreen(support::DefaultTable())), "")
      << "table lines";

  Picture typed(ScreenBytes, 0);
  support::Paint(typed, support::NameEntryLines(1, "00000000", "ANN"));
  EXPECT_EQ(support::Differences(entry, typed), "") << "name entry lines";

  Picture panel(ScreenBytes, 0);
  support::Paint(panel, support::PanelLines(0, 2, "BOBBY", "00000000", "07"));
  const support::Box side = {264, 0, 319, 199};
  EXPECT_EQ(support::Cut(level, side), support::Cut(panel, side)) << "side panel of level 1";
}

TEST(ReferencePictureContents, TheSelectionsCrossAndThePauseStandWhereTheTablesSay) {
  const Picture title = reference::Load("title"), selection = reference::Load("selection"),
                level = reference::Load("level1"), pause = reference::Load("pause");
  ASSERT_FALSE(title.empty() || selection.empty() || level.empty() || pause.empty());
  const support::Box below = {0, 72, 319, 199}, above = {0, 0, 319, 71};

  // Player two's turn: the label, the lines, the portraits at x 150 on
  // the lines' y, and player one's cross on TRACY's row.
  EXPECT_EQ(support::Cut(selection, above), support::Cut(title, above)) << "title block above the selection";
  Picture chosen(ScreenBytes, 0);
  support::Paint(chosen, support::SelectionLines());
  support::Paint(chosen, support::PlayerLabel(2));
  for (int i = 0; i < 3; ++i) reference::PaintSprite(chosen, reference::Portraits[i], 150, 100 + 15 * i);
  reference::PaintSprite(chosen, reference::Cross, 151, 98);
  EXPECT_EQ(support::Cut(selection, below), support::Cut(chosen, below)) << "player two's selection";

  // The pause: level 1 as under the get-ready picture, with the board
  // showing again where that stood and the stop sign over it.
  constexpr int ReadyX = 80, ReadyY = 89, ReadyWidth = 107, ReadyHeight = 34;
  Picture sign(ScreenBytes, 0);
  reference::PaintSprite(sign, reference::Stop, reference::StopX, reference::StopY);
  std::string wrong;
  for (int y = 0; y < 200 && wrong.empty(); ++y)
    for (int x = 0; x < 320 && wrong.empty(); ++x) {
      const size_t i = static_cast<size_t>(x + 320 * y);
      const bool ready = x >= ReadyX && x < ReadyX + ReadyWidth && y >= ReadyY && y < ReadyY + ReadyHeight;
      const bool stop = reference::SpriteCovers(reference::Stop, reference::StopX, reference::StopY, x, y);
      const uint8_t expected = stop ? sign[i] : ready ? 21 : level[i];
      if (pause[i] != expected)
        wrong = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(pause[i]) + " where " +
                std::to_string(expected) + (stop ? " (the stop sign)" : ready ? " (the board)" : " (level 1)");
    }
  EXPECT_EQ(wrong, "") << "the pause over level 1";
}

}  // namespace
