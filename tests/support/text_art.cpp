/*
 * Keeps letters, digits and logos as strings of '#' and '.' and paints the text ones into a
 * Picture pixel by pixel. Rows in a string are separated by one blank, so a cell's index is its
 * row times the width plus one, plus its column. PaintText finds shapes through FindGlyphArt and
 * advances by each glyph's width, while PaintDigits indexes DigitArt and uses fixed slots. Both
 * write through Put, which clips at the screen's edges.
 */
#include "support/text_art.h"

#include <cstring>
#include <stdexcept>

namespace support {

// The first blank ends the first row, so its position is the width. All rows of a glyph must be
// equally long, because Height and Lit step by this one.
int GlyphArt::Width() const { return static_cast<int>(std::strcspn(rows, " ")); }

// The last row has no blank after it, hence the added one: 'I' has 19 characters, and (19 + 1) /
// (3 + 1) gives 5 rows.
int GlyphArt::Height() const { return static_cast<int>((std::strlen(rows) + 1) / (Width() + 1)); }

// Neither index is checked, so callers must stay below Width and Height.
bool GlyphArt::Lit(int column, int row) const { return rows[row * (Width() + 1) + column] == '#'; }

const std::vector<GlyphArt>& SmallFontArt() {
  // The number is the glyph's first row below y. At 1, five rows cover y + 1 to y + 5; '$' has
  // seven rows and starts at 0, covering y to y + 6.
  static const std::vector<GlyphArt> art = {
      {'!', 1, "# # # . #"},
      {'"', 1, "#.# #.# ... ... ..."},
      {'$', 0, "..#.. .###. #.#.. .###. ..#.# .###. ..#.."},
      {'%', 1, "##..# ##.#. ..#.. .#.## #..##"},
      {'&', 1, ".##.. #..#. .##.# #..#. .##.#"},
      {'(', 1, ".# #. #. #. .#"},
      {')', 1, "#. .# .# .# #."},
      {'*', 1, "..#.. #.#.# .###. #.#.# ..#.."},
      {'+', 1, "..#.. ..#.. ##### ..#.. ..#.."},
      {',', 1, ".. .. .. .# .# #."},
      {'-', 1, "..... ..... ##### ..... ....."},
      {'.', 1, ". . . . #"},
      {'/', 1, "....# ...#. ..#.. .#... #...."},
      {'0', 1, ".###. #..## #.#.# ##..# .###."},
      {'1', 1, "..# .## #.# ..# ..#"},
      {'2', 1, ".##. #..# ..#. .#.. ####"},
      {'3', 1, "###. ...# .##. ...# ###."},
      {'4', 1, "#..#. #..#. ##### ...#. ...#."},
      {'5', 1, "#### #... ###. ...# ###."},
      {'6', 1, ".##. #... ###. #..# .##."},
      {'7', 1, "##### ....# ...#. ..#.. ..#.."},
      {'8', 1, ".##. #..# .##. #..# .##."},
      {'9', 1, ".##. #..# .### ...# .##."},
      {':', 1, ". # . # ."},
      {';', 1, ".. .# .. .# .# #."},
      {'=', 1, "..... ##### ..... ##### ....."},
      {'?', 1, "##. ..# .#. ... .#."},
      {'A', 1, ".##. #..# #### #..# #..#"},
      {'B', 1, "####. .#..# .###. .#..# ####."},
      {'C', 1, ".##. #..# #... #..# .##."},
      {'D', 1, "####. .#..# .#..# .#..# ####."},
      {'E', 1, "##### .#... .###. .#... #####"},
      {'F', 1, "##### .#... .###. .#... .#..."},
      {'G', 1, ".###. #.... #.### #...# .###."},
      {'H', 1, "#..# #..# #### #..# #..#"},
      {'I', 1, "### .#. .#. .#. ###"},
      {'J', 1, ".### ...# ...# #..# .##."},
      {'K', 1, "#...# #..#. ###.. #..#. #...#"},
      {'L', 1, "#... #... #... #... ####"},
      {'M', 1, "#...# ##.## #.#.# #...# #...#"},
      {'N', 1, "#...# ##..# #.#.# #..## #...#"},
      {'O', 1, ".##. #..# #..# #..# .##."},
      {'P', 1, "####. .#..# .###. .#... .#..."},
      {'Q', 1, ".###. #...# #.#.# #..## .####"},
      {'R', 1, "####. .#..# .###. .#.#. .#..#"},
      {'S', 1, ".###. #.... .###. ....# .###."},
      {'T', 1, "##### ..#.. ..#.. ..#.. ..#.."},
      {'U', 1, "#..# #..# #..# #..# .###"},
      {'V', 1, "#...# #...# #...# .#.#. ..#.."},
      {'W', 1, "#...# #...# #.#.# #.#.# .#.#."},
      {'X', 1, "#...# .#.#. ..#.. .#.#. #...#"},
      {'Y', 1, "#...# .#.#. ..#.. ..#.. ..#.."},
      {'Z', 1, "##### ...#. ..#.. .#... #####"},
      {'\\', 1, "#.... .#... ..#.. ...#. ....#"},
  };
  return art;
}

// Lower case finds the capital's glyph. A blank has no entry and gives nullptr, like an unknown
// character. The table is static, so the pointer stays valid.
const GlyphArt* FindGlyphArt(char character) {
  if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  for (const GlyphArt& glyph : SmallFontArt())
    if (glyph.character == character) return &glyph;
  return nullptr;
}

// Indexed by the digit's value, so the order matters; PaintDigits relies on nine rows of five
// cells.
const char* const DigitArt[10] = {
    ".###. #...# #...# #...# ..... #...# #...# #...# .###.",  // 0
    "..... ....# ....# ....# ..... ....# ....# ....# .....",  // 1
    ".###. ....# ....# ....# .###. #.... #.... #.... .###.",  // 2
    ".###. ....# ....# ....# .###. ....# ....# ....# .###.",  // 3
    "..... #...# #...# #...# .###. ....# ....# ....# .....",  // 4
    ".###. #.... #.... #.... .###. ....# ....# ....# .###.",  // 5
    "..... #.... #.... #.... .###. #...# #...# #...# .###.",  // 6
    ".###. #...# #...# #...# ..... ....# ....# ....# .....",  // 7
    ".###. #...# #...# #...# .###. #...# #...# #...# .###.",  // 8
    ".###. #...# #...# #...# .###. ....# ....# ....# .###.",  // 9
};

// GLIMBOS, seven letters with one empty column between neighbours.
const char* const TitleLogoArt =
    "#####.#....###.#...#.###..####.### "
    "#.....#.....#..##.##.#..#.#..#.#.. "
    "#.###.#.....#..#.#.#.###..#..#.### "
    "#...#.#.....#..#...#.#..#.#..#...# "
    "#####.####.###.#...#.###..####.###";

// 26 cells wide, the count ArtCell needs as columns.
const char* const TopTenLogoArt =
    "#####.####.#####...##.#### "
    "..#...#..#..#..#....#.#..# "
    "..#...#..#..####....#.#..# "
    "..#...#..#..#.......#.#..# "
    "..#...####..#.......#.####";

// The columns exclude the separating blank: with 34, cell (0, 1) is at index 35.
bool ArtCell(const char* art, int columns, int column, int row) { return art[row * (columns + 1) + column] == '#'; }

namespace {

// Without the check on x, a pixel at x 320 would land in column 0 of the next row.
void Put(Picture& picture, int x, int y, Colour colour) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
    picture[static_cast<size_t>(x + ScreenWidth * y)] = colour;
}

}  // namespace

// Unlit cells leave the picture as it was. A character without a glyph paints nothing but advances
// by the previous width; lastWidth carries that width from one call to the next.
void PaintText(Picture& picture, int x, int y, Colour colour, const std::string& text, int* lastWidth) {
  int pen = x, width = lastWidth ? *lastWidth : -1;
  for (char character : text) {
    const GlyphArt* glyph = FindGlyphArt(character);
    if (character == ' ') {
      width = 2;
    } else if (glyph != nullptr) {
      for (int row = 0; row < glyph->Height(); ++row)
        for (int column = 0; column < glyph->Width(); ++column)
          if (glyph->Lit(column, row)) Put(picture, pen + 1 + column, y + glyph->top + row, colour);
      width = glyph->Width();
    } else if (width < 0) {
      throw std::invalid_argument("no glyph for a character of \"" + text + "\"");
    }
    // One empty column precedes each glyph. "A B" at x 10 lights columns within 11 to 14 for A,
    // moves the pen to 15, then past the blank to 18, and B starts at 19.
    pen += width + 1;
  }
  if (lastWidth) *lastWidth = width;
}

// Unlike PaintText, this writes unlit cells as 0, so a new digit replaces an old one beneath it.
void PaintDigits(Picture& picture, int x, int y, Colour colour, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A skipped character still takes its six-pixel slot, since positions come from i: in "1 2" at
    // x 0, the 2 fills columns 13 to 17.
    if (text[i] < '0' || text[i] > '9') continue;
    const char* art = DigitArt[text[i] - '0'];
    for (int row = 0; row < 9; ++row)
      for (int column = 0; column < 5; ++column)
        Put(picture, x + 6 * static_cast<int>(i) + 1 + column, y + 1 + row, art[row * 6 + column] == '#' ? colour : 0);
  }
}

}  // namespace support
