#pragma once
// Fixtures for tests of play: level maps written straight into LevelMaps,
// a sprite sheet whose every sprite is one solid colour of its own (so a
// pixel tells which sprite is on it), screen probes, and a director that
// answers the get-ready picture and decides each step's outcome through
// the scripted keyboard's feeder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_speed.h"
#include "engine/items.h"
#include "engine/worms.h"
#include "gfx/font.h"
#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/sprite_table.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/level_maps.h"
#include "support/pictures.h"
#include "support/screen_texts.h"

namespace support {

// --- levels ---

// 25 rows of 33 characters: '#' wall, '1' and '2' the start cells, anything else floor.
inline void SetLevel(uint8_t level, const std::vector<std::string>& rows) {
  LevelMap& map = LevelMaps[level - 1];
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c) {
      const char ch = rows.at(r).at(c);
      map.cells[c + BoardColumns * r] = ch == '#'   ? CellWall
                                        : ch == '1' ? CellStartOne
                                        : ch == '2' ? CellStartTwo
                                                    : CellEmpty;
    }
}

// A ring of walls with nothing inside but the two start cells.
inline void OpenLevel(uint8_t level, Cell one, Cell two) {
  OpenField(LevelMaps[level - 1], one.column, one.row, two.column, two.row);
}

// Every level open, with its start cells in a row of its own (row level + 4),
// so the head's row at the get-ready picture tells which level is played.
inline void OpenLevels() {
  for (uint8_t level = 1; level <= LevelCount; ++level)
    OpenLevel(level, {8, static_cast<uint8_t>(level + 4)}, {24, static_cast<uint8_t>(level + 4)});
}
inline int LevelOfRow(uint8_t row) { return row - 4; }

inline int Index(Cell cell) { return cell.column + BoardColumns * cell.row; }
inline uint8_t& BoardAt(Cell cell) { return Board[Index(cell)]; }
inline bool SameCell(Cell a, Cell b) { return a.column == b.column && a.row == b.row; }
inline Cell Ahead(const Worm& worm) {
  return {static_cast<uint8_t>(worm.Head.column + worm.DeltaX), static_cast<uint8_t>(worm.Head.row + worm.DeltaY)};
}

// A worm of Length 1 laid out by hand, with 3 lives.
inline Worm Laid(uint8_t character, Cell head, int8_t dx, int8_t dy, Cell body, Cell tail, Cell vacated = {0, 0}) {
  Worm worm{};
  worm.Character = character;
  worm.Head = head;
  worm.DeltaX = dx;
  worm.DeltaY = dy;
  worm.Length = 1;
  worm.Body[1] = body;
  worm.Tail = tail;
  worm.Vacated = vacated;
  worm.Lives = worm.LivesAtStart = 3;
  return worm;
}

inline bool ItemOnBoard() {
  for (uint8_t code : Board)
    if (code == BoardItem) return true;
  return false;
}

// The one item, moved to the cell.
inline void MoveItemTo(Cell cell) {
  for (uint8_t& code : Board)
    if (code == BoardItem) code = BoardEmpty;
  BoardAt(cell) = BoardItem;
}

// --- sprites ---

// Writes the flat sprite sheet into the folder (the current one) and loads
// it, not a sheet an earlier test of the program left kept.
inline void LoadSpriteSheet(const Folder& dir) {
  dir.Write("SPRITES.DAT", FlatSpriteSheet());
  ForgetGridFiles();
  LoadSprites();
}

// --- the screen ---

inline void FillPattern() {
  for (int i = 0; i < ScreenBytes; ++i) Screen[i] = static_cast<uint8_t>(1 + (i * 7 + i / 320) % 90);
}

inline bool CellShows(const Picture& picture, Cell cell, const char* sprite) {
  return BoxIs(picture, {cell.column * 8, cell.row * 8, cell.column * 8 + 7, cell.row * 8 + 7}, SpriteColour(sprite));
}

// What a text at (x, y) in the colour looks like on a black screen, painted
// from the text art and cut to the box; held against the same box of a
// real picture.
inline Picture TextImage(int x, int y, Colour colour, const ShortString& text, Box box) {
  Picture expected(ScreenBytes, 0);
  PaintText(expected, x, y, colour, text.CStr());
  return Cut(expected, box);
}

// The panel block at a top as it should read: every line, where it belongs.
inline void ExpectPanel(const Picture& picture, int16_t top, Colour colour, const char* name, const char* score,
                        const char* lives) {
  for (const PlainLine& line : PanelLines(top, colour, name, score, lives)) {
    const Box box = {264, line.y, 319, line.y + 6};
    Picture expected(ScreenBytes, 0);
    Paint(expected, line);
    EXPECT_EQ(Cut(picture, box), Cut(expected, box)) << "panel line \"" << line.text << "\" at top " << top;
  }
}

// --- sounds ---

// The frequency of every tone change so far, 0 for each stop.
inline std::vector<uint16_t> Frequencies() {
  std::vector<uint16_t> tones;
  for (const auto& tone : scripted::ToneLog()) tones.push_back(tone.frequency);
  return tones;
}

// --- a play test ---

// A fresh scripted machine with the flat sprite sheet loaded from a folder
// of the test's own, at the game speed 170: what every test of a level or a
// game starts from.
class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    LoadSpriteSheet(dir_);
    SetGameSpeed(170);
  }
  WorkFolder dir_;
};

// --- directing play ---

// At each get-ready picture onGetReady runs (the space bar is then
// pressed); at the key poll of each step onStep runs once and may change
// the Board or push keys for that poll. The get-ready picture is known by
// the Board holding no item: items are placed only after it.
struct Director {
  std::function<void()> onGetReady = [] {};
  std::function<void()> onStep = [] {};
};

inline void Direct(Director director) {
  struct State {
    size_t lastStep = static_cast<size_t>(-1);
    int idleAnswers = 0;
  };
  auto state = std::make_shared<State>();
  scripted::SetKeyFeeder([director, state] {
    if (!ItemOnBoard()) {
      // A screen that never takes the space bar would loop for ever.
      if (++state->idleAnswers > 8) throw scripted::OutOfKeys{};
      director.onGetReady();
      scripted::PushKey(' ');
      return;
    }
    const size_t step = scripted::DelayLog().size();
    if (step == state->lastStep) return;
    state->lastStep = step;
    state->idleAnswers = 0;
    director.onStep();
  });
}

// Step outcomes a director can arrange for the worm's next step.
inline void MealAhead(const Worm& worm) { MoveItemTo(Ahead(worm)); }
inline void WallAhead(const Worm& worm) { BoardAt(Ahead(worm)) = BoardSolid; }
// The tenth meal of the attempt, the step that finishes the level.
inline void LastMealAhead(const Worm& worm) {
  ItemsEaten = 9;
  MealAhead(worm);
}

}  // namespace support
