#pragma once
// The texts of the game's screens, where they stand and in which colours,
// written out line by line. Tests paint the expected screens from these
// tables with the text art, never with the game's own drawing.
#include <string>
#include <vector>

#include "base/colour.h"
#include "support/game_data.h"
#include "support/pictures.h"
#include "support/text_art.h"

namespace support {

// A line drawn twice: the shadow at shadowX in the dark colour, then the
// face at faceX in the bright colour, on the same y.
struct MenuLine {
  std::string text;
  int shadowX, faceX, y;
  Colour shadow, face;
};

// A line drawn once.
struct PlainLine {
  std::string text;
  int x, y;
  Colour colour;
};

inline const std::vector<MenuLine>& TitleMenuLines() {
  static const std::vector<MenuLine> lines = {
      {"F1:   START ONE PLAYER GAME", 91, 92, 85, 2, 10},
      {"F2:   START TWO PLAYER GAME", 90, 91, 100, 2, 10},
      {"F3:   SET GAME SPEED", 90, 91, 115, 1, 9},
      {"F4:   VIEW HISCORES", 89, 90, 130, 1, 9},
      {"ESC:   QUIT GAME", 84, 85, 145, 4, 12},
      {"FREEWARE: COPY IT, SHARE IT, AND HAVE FUN WITH IT!", 3, 4, 190, 1, 9},
  };
  return lines;
}

// The character selection, under the title block; the portraits stand at
// x 150 on the lines' y, the cross one pixel right of and two above them.
inline const std::vector<MenuLine>& SelectionLines() {
  static const std::vector<MenuLine> lines = {
      {"F1:   TRACY", 91, 92, 100, 2, 10},
      {"F2:   BOBBY", 90, 91, 115, 2, 10},
      {"F3:   LOUIS", 90, 91, 130, 2, 10},
      {"ESC:   MAIN MENU", 84, 85, 145, 4, 12},
  };
  return lines;
}

// The two-player selection's label above the lines; player 1 or 2.
inline MenuLine PlayerLabel(int player) { return {player == 1 ? "PLAYER ONE:" : "PLAYER TWO:", 90, 91, 85, 1, 9}; }

inline const std::vector<MenuLine>& SpeedLines() {
  static const std::vector<MenuLine> lines = {
      {"+:   INCREASE SPEED", 90, 91, 115, 1, 9},
      {"-:   DECREASE SPEED", 90, 91, 130, 1, 9},
      {"ENTER:   DONE", 66, 67, 145, 4, 12},
  };
  return lines;
}

// The speed shown on the speed screen, as three digits ("005").
inline MenuLine SpeedLine(const std::string& threeDigits) { return {"SPEED: " + threeDigits, 90, 91, 85, 2, 10}; }

// The name entry for a player and a score (as its eight digits), with the
// name typed so far.
inline std::vector<PlainLine> NameEntryLines(int player, const std::string& scoreDigits, const std::string& name) {
  return {
      {"PLAYER " + std::to_string(player) + ",", 80, 60, 40},
      {"YOUR SCORE WAS " + scoreDigits + ".", 80, 70, 40},
      {"NOW YOU ARE ONE OF THE TOP 10!", 80, 80, 40},
      {"ENTER YOUR NAME:", 80, 90, 40},
      {name, 80, 100, 40},
  };
}

// A player's block of the side panel at its top (0 or 100).
inline std::vector<PlainLine> PanelLines(int top, Colour colour, const std::string& name, const std::string& score,
                                         const std::string& lives) {
  return {
      {name, 275, top, colour},
      {"SCORE:", 274, top + 20, colour},
      {score, 266, top + 27, colour},
      {"LIVES:", 274, top + 40, colour},
      {lives, 284, top + 47, colour},
  };
}

inline void Paint(Picture& picture, const MenuLine& line) {
  PaintText(picture, line.shadowX, line.y, line.shadow, line.text);
  PaintText(picture, line.faceX, line.y, line.face, line.text);
}
inline void Paint(Picture& picture, const PlainLine& line) {
  PaintText(picture, line.x, line.y, line.colour, line.text);
}
template <typename Line>
void Paint(Picture& picture, const std::vector<Line>& lines) {
  for (const Line& line : lines) Paint(picture, line);
}

// --- on the flat sprite sheet, where a sprite is a box of its colour ---

inline void PaintBox(Picture& picture, int x, int y, int width, int height, Colour colour) {
  for (int r = y; r < y + height; ++r)
    for (int c = x; c < x + width; ++c)
      if (c >= 0 && c < ScreenWidth && r >= 0 && r < ScreenHeight)
        picture[static_cast<size_t>(c + ScreenWidth * r)] = colour;
}

// Rows 0 to 71: "wgr1" tiles, the title logo's cells in "wre2" from
// column 3 and row 2 of the 8-pixel grid.
inline void PaintFlatTitleBlock(Picture& picture) {
  PaintBox(picture, 0, 0, 320, 72, SpriteColour("wgr1"));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 34; ++c)
      if (ArtCell(TitleLogoArt, 34, c, r)) PaintBox(picture, 8 * (c + 3), 8 * (r + 2), 8, 8, SpriteColour("wre2"));
}

}  // namespace support
