/*
 * Holds the small font, the seven-segment digits and two logo pictures as pixel tables, and finds
 * a small-font glyph by its character code. Make turns each drawn array into a Glyph with its rows
 * also packed into bits, SmallFont gathers the results, and GlyphPlaces is derived from SmallFont,
 * so a new glyph needs no second entry there. Both are built at compile time, which leaves
 * FindGlyph a case change and a table read. The digits and logos bypass all this and are plain
 * arrays, stored row by row.
 */
#include "gfx/glyph_table.h"

#include <array>

namespace {

// Written so the pictures can be read in the source: X lit, o unlit.
constexpr uint8_t X = 1;
// Must stay 0, since Make, DrawGlyph and DrawDigits take any other value as lit. Both names are
// also used by the digit and logo tables further down.
constexpr uint8_t o = 0;

// The pixels of one small-font glyph, rows from the top.
constexpr uint8_t Exclamation[] = {X,  X,  X,  o,  X};
// The blank rows are spelled out because Make wants every pixel of the box, here 3 x 5 = 15.
constexpr uint8_t DoubleQuote[] = {X,o,X,  X,o,X,  o,o,o,  o,o,o,  o,o,o};
// Seven rows with a top of 0, so it covers y to y + 6, one row more than the letters at each end.
constexpr uint8_t Dollar[] = {o,o,X,o,o,  o,X,X,X,o,  X,o,X,o,o,  o,X,X,X,o,  o,o,X,o,X,  o,X,X,X,o,  o,o,X,o,o};
constexpr uint8_t PerCent[] = {X,X,o,o,X,  X,X,o,X,o,  o,o,X,o,o,  o,X,o,X,X,  X,o,o,X,X};
constexpr uint8_t Ampersand[] = {o,X,X,o,o,  X,o,o,X,o,  o,X,X,o,X,  X,o,o,X,o,  o,X,X,o,X};
constexpr uint8_t LeftParenthesis[] = {o,X,  X,o,  X,o,  X,o,  o,X};
constexpr uint8_t RightParenthesis[] = {X,o,  o,X,  o,X,  o,X,  X,o};
constexpr uint8_t Asterisk[] = {o,o,X,o,o,  X,o,X,o,X,  o,X,X,X,o,  X,o,X,o,X,  o,o,X,o,o};
constexpr uint8_t Plus[] = {o,o,X,o,o,  o,o,X,o,o,  X,X,X,X,X,  o,o,X,o,o,  o,o,X,o,o};
// Three blank rows push the mark down: with a top of 1 its lit pixels fall on y + 4 to y + 6, one
// row below the letters.
constexpr uint8_t Comma[] = {o,o,  o,o,  o,o,  o,X,  o,X,  X,o};
constexpr uint8_t Minus[] = {o,o,o,o,o,  o,o,o,o,o,  X,X,X,X,X,  o,o,o,o,o,  o,o,o,o,o};
// The four blank rows set the dot on y + 5, the row the letters stand on.
constexpr uint8_t FullStop[] = {o,  o,  o,  o,  X};
constexpr uint8_t Slash[] = {o,o,o,o,X,  o,o,o,X,o,  o,o,X,o,o,  o,X,o,o,o,  X,o,o,o,o};
// The diagonal inside and the fifth column tell it from LetterO, which is four wide and hollow.
constexpr uint8_t Digit0[] = {o,X,X,X,o,  X,o,o,X,X,  X,o,X,o,X,  X,X,o,o,X,  o,X,X,X,o};
// Only three wide, while the other digits take four or five. The pen moves by the width plus one,
// so numbers of equal length can differ in width on the screen.
constexpr uint8_t Digit1[] = {o,o,X,  o,X,X,  X,o,X,  o,o,X,  o,o,X};
constexpr uint8_t Digit2[] = {o,X,X,o,  X,o,o,X,  o,o,X,o,  o,X,o,o,  X,X,X,X};
constexpr uint8_t Digit3[] = {X,X,X,o,  o,o,o,X,  o,X,X,o,  o,o,o,X,  X,X,X,o};
constexpr uint8_t Digit4[] = {X,o,o,X,o,  X,o,o,X,o,  X,X,X,X,X,  o,o,o,X,o,  o,o,o,X,o};
constexpr uint8_t Digit5[] = {X,X,X,X,  X,o,o,o,  X,X,X,o,  o,o,o,X,  X,X,X,o};
constexpr uint8_t Digit6[] = {o,X,X,o,  X,o,o,o,  X,X,X,o,  X,o,o,X,  o,X,X,o};
constexpr uint8_t Digit7[] = {X,X,X,X,X,  o,o,o,o,X,  o,o,o,X,o,  o,o,X,o,o,  o,o,X,o,o};
constexpr uint8_t Digit8[] = {o,X,X,o,  X,o,o,X,  o,X,X,o,  X,o,o,X,  o,X,X,o};
constexpr uint8_t Digit9[] = {o,X,X,o,  X,o,o,X,  o,X,X,X,  o,o,o,X,  o,X,X,o};
constexpr uint8_t Colon[] = {o,  X,  o,  X,  o};
constexpr uint8_t Semicolon[] = {o,o,  o,X,  o,o,  o,X,  o,X,  X,o};
constexpr uint8_t Equals[] = {o,o,o,o,o,  X,X,X,X,X,  o,o,o,o,o,  X,X,X,X,X,  o,o,o,o,o};
constexpr uint8_t Question[] = {X,X,o,  o,o,X,  o,X,o,  o,o,o,  o,X,o};
constexpr uint8_t LetterA[] = {o,X,X,o,  X,o,o,X,  X,X,X,X,  X,o,o,X,  X,o,o,X};
// The stem stands in the second column and the top bar starts in the first, a shape shared with D,
// E, F, P and R.
constexpr uint8_t LetterB[] = {X,X,X,X,o,  o,X,o,o,X,  o,X,X,X,o,  o,X,o,o,X,  X,X,X,X,o};
constexpr uint8_t LetterC[] = {o,X,X,o,  X,o,o,X,  X,o,o,o,  X,o,o,X,  o,X,X,o};
constexpr uint8_t LetterD[] = {X,X,X,X,o,  o,X,o,o,X,  o,X,o,o,X,  o,X,o,o,X,  X,X,X,X,o};
constexpr uint8_t LetterE[] = {X,X,X,X,X,  o,X,o,o,o,  o,X,X,X,o,  o,X,o,o,o,  X,X,X,X,X};
constexpr uint8_t LetterF[] = {X,X,X,X,X,  o,X,o,o,o,  o,X,X,X,o,  o,X,o,o,o,  o,X,o,o,o};
constexpr uint8_t LetterG[] = {o,X,X,X,o,  X,o,o,o,o,  X,o,X,X,X,  X,o,o,o,X,  o,X,X,X,o};
constexpr uint8_t LetterH[] = {X,o,o,X,  X,o,o,X,  X,X,X,X,  X,o,o,X,  X,o,o,X};
constexpr uint8_t LetterI[] = {X,X,X,  o,X,o,  o,X,o,  o,X,o,  X,X,X};
constexpr uint8_t LetterJ[] = {o,X,X,X,  o,o,o,X,  o,o,o,X,  X,o,o,X,  o,X,X,o};
constexpr uint8_t LetterK[] = {X,o,o,o,X,  X,o,o,X,o,  X,X,X,o,o,  X,o,o,X,o,  X,o,o,o,X};
constexpr uint8_t LetterL[] = {X,o,o,o,  X,o,o,o,  X,o,o,o,  X,o,o,o,  X,X,X,X};
constexpr uint8_t LetterM[] = {X,o,o,o,X,  X,X,o,X,X,  X,o,X,o,X,  X,o,o,o,X,  X,o,o,o,X};
constexpr uint8_t LetterN[] = {X,o,o,o,X,  X,X,o,o,X,  X,o,X,o,X,  X,o,o,X,X,  X,o,o,o,X};
constexpr uint8_t LetterO[] = {o,X,X,o,  X,o,o,X,  X,o,o,X,  X,o,o,X,  o,X,X,o};
constexpr uint8_t LetterP[] = {X,X,X,X,o,  o,X,o,o,X,  o,X,X,X,o,  o,X,o,o,o,  o,X,o,o,o};
constexpr uint8_t LetterQ[] = {o,X,X,X,o,  X,o,o,o,X,  X,o,X,o,X,  X,o,o,X,X,  o,X,X,X,X};
constexpr uint8_t LetterR[] = {X,X,X,X,o,  o,X,o,o,X,  o,X,X,X,o,  o,X,o,X,o,  o,X,o,o,X};
constexpr uint8_t LetterS[] = {o,X,X,X,o,  X,o,o,o,o,  o,X,X,X,o,  o,o,o,o,X,  o,X,X,X,o};
constexpr uint8_t LetterT[] = {X,X,X,X,X,  o,o,X,o,o,  o,o,X,o,o,  o,o,X,o,o,  o,o,X,o,o};
constexpr uint8_t LetterU[] = {X,o,o,X,  X,o,o,X,  X,o,o,X,  X,o,o,X,  o,X,X,X};
constexpr uint8_t LetterV[] = {X,o,o,o,X,  X,o,o,o,X,  X,o,o,o,X,  o,X,o,X,o,  o,o,X,o,o};
constexpr uint8_t LetterW[] = {X,o,o,o,X,  X,o,o,o,X,  X,o,X,o,X,  X,o,X,o,X,  o,X,o,X,o};
constexpr uint8_t LetterX[] = {X,o,o,o,X,  o,X,o,X,o,  o,o,X,o,o,  o,X,o,X,o,  X,o,o,o,X};
constexpr uint8_t LetterY[] = {X,o,o,o,X,  o,X,o,X,o,  o,o,X,o,o,  o,o,X,o,o,  o,o,X,o,o};
constexpr uint8_t LetterZ[] = {X,X,X,X,X,  o,o,o,X,o,  o,o,X,o,o,  o,X,o,o,o,  X,X,X,X,X};
constexpr uint8_t Backslash[] = {X,o,o,o,o,  o,X,o,o,o,  o,o,X,o,o,  o,o,o,X,o,  o,o,o,o,X};

// N is deduced from the array, so the drawing itself is measured against the size given at the
// call. The Glyph refers to the array and holds no copy of it, so the pixels must live as long as
// SmallFont does; at namespace scope they do.
template <int Width, int Height, int N>
constexpr Glyph Make(char code, int8_t top, const uint8_t (&pixels)[N]) {
  // Only the product is compared: a 3 x 5 glyph entered as 5 x 3 also gives 15 and would build,
  // with its rows broken in the wrong places.
  static_assert(N == Width * Height, "a glyph's pixels must fill its width and height");
  // Each row is narrowed to uint8_t below, so a ninth column would be lost.
  static_assert(Width <= 8 && Height <= GlyphMostRows, "a glyph's rows must fit its row bits");
  // The empty braces clear rowBits, so the loops only need to set the lit bits.
  Glyph glyph{static_cast<uint8_t>(code), Width, Height, top, pixels, {}};
  // Bit c stands for column c, with the leftmost column lowest. DrawGlyph relies on this when it
  // uses the number of the lowest set bit as the distance from the left edge. The top row of
  // LetterA, o X X o, sets bits 1 and 2 and becomes 2 + 4 = 6.
  for (int r = 0; r < Height; ++r)
    for (int c = 0; c < Width; ++c)
      if (pixels[c + Width * r] != 0) glyph.rowBits[r] = static_cast<uint8_t>(glyph.rowBits[r] | 1u << c);
  return glyph;
}

}  // namespace

// In code order. Most glyphs stand on rows y + 1 to y + 5; the comma and
// semicolon reach y + 6 and the dollar sign starts at y.
constexpr Glyph SmallFont[SmallFontGlyphCount] = {
    Make<1, 5>('!', 1, Exclamation),
    Make<3, 5>('"', 1, DoubleQuote),
    Make<5, 7>('$', 0, Dollar),
    Make<5, 5>('%', 1, PerCent),
    Make<5, 5>('&', 1, Ampersand),
    Make<2, 5>('(', 1, LeftParenthesis),
    Make<2, 5>(')', 1, RightParenthesis),
    Make<5, 5>('*', 1, Asterisk),
    Make<5, 5>('+', 1, Plus),
    Make<2, 6>(',', 1, Comma),
    Make<5, 5>('-', 1, Minus),
    Make<1, 5>('.', 1, FullStop),
    Make<5, 5>('/', 1, Slash),
    Make<5, 5>('0', 1, Digit0),
    Make<3, 5>('1', 1, Digit1),
    Make<4, 5>('2', 1, Digit2),
    Make<4, 5>('3', 1, Digit3),
    Make<5, 5>('4', 1, Digit4),
    Make<4, 5>('5', 1, Digit5),
    Make<4, 5>('6', 1, Digit6),
    Make<5, 5>('7', 1, Digit7),
    Make<4, 5>('8', 1, Digit8),
    Make<4, 5>('9', 1, Digit9),
    Make<1, 5>(':', 1, Colon),
    Make<2, 6>(';', 1, Semicolon),
    Make<5, 5>('=', 1, Equals),
    Make<3, 5>('?', 1, Question),
    Make<4, 5>('A', 1, LetterA),
    Make<5, 5>('B', 1, LetterB),
    Make<4, 5>('C', 1, LetterC),
    Make<5, 5>('D', 1, LetterD),
    Make<5, 5>('E', 1, LetterE),
    Make<5, 5>('F', 1, LetterF),
    Make<5, 5>('G', 1, LetterG),
    Make<4, 5>('H', 1, LetterH),
    Make<3, 5>('I', 1, LetterI),
    Make<4, 5>('J', 1, LetterJ),
    Make<5, 5>('K', 1, LetterK),
    Make<4, 5>('L', 1, LetterL),
    Make<5, 5>('M', 1, LetterM),
    Make<5, 5>('N', 1, LetterN),
    Make<4, 5>('O', 1, LetterO),
    Make<5, 5>('P', 1, LetterP),
    Make<5, 5>('Q', 1, LetterQ),
    Make<5, 5>('R', 1, LetterR),
    Make<5, 5>('S', 1, LetterS),
    Make<5, 5>('T', 1, LetterT),
    Make<4, 5>('U', 1, LetterU),
    Make<5, 5>('V', 1, LetterV),
    Make<5, 5>('W', 1, LetterW),
    Make<5, 5>('X', 1, LetterX),
    Make<5, 5>('Y', 1, LetterY),
    Make<5, 5>('Z', 1, LetterZ),
    Make<5, 5>('\\', 1, Backslash),
};

namespace {

// Each character's place in SmallFont plus one, 0 for none, worked out
// by the compiler: a glyph is looked up for every character drawn.
constexpr std::array<uint8_t, 256> GlyphPlaces = [] {
  // Cleared first, so codes without a glyph keep 0. The exclamation mark, at SmallFont[0], gets 1
  // and the double quote gets 2.
  std::array<uint8_t, 256> places{};
  // From the end, so a code given twice would find its first glyph.
  for (int i = SmallFontGlyphCount - 1; i >= 0; --i) places[SmallFont[i].code] = static_cast<uint8_t>(i + 1);
  return places;
}();

}  // namespace

// Gives nullptr for a code without a glyph, the space among them, so callers must test the result;
// DrawText then only moves the pen. Otherwise the pointer leads into the constant table and stays
// valid for the whole run.
const Glyph* FindGlyph(uint8_t code) {
  // The font has capitals only: c lies 2 after a, so it becomes A + 2, which is C.
  if (code >= 'a' && code <= 'z') code = static_cast<uint8_t>(code - 'a' + 'A');
  // A uint8_t cannot exceed 255, so every code has an entry and no range check is needed.
  const uint8_t place = GlyphPlaces[code];
  // Takes off the one added when the table was built, so place 1 is SmallFont[0].
  return place == 0 ? nullptr : &SmallFont[place - 1];
}

// Seven segments on a 5 x 9 cell; the corners stay dark so segments never touch.
const uint8_t DigitFont[10][DigitWidth * DigitHeight] = {
    // 0
    {o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,o,o,o,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o},
    // 1
    {o,o,o,o,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,o},
    // 2
    {o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,X,X,X,o,
     X,o,o,o,o,
     X,o,o,o,o,
     X,o,o,o,o,
     o,X,X,X,o},
    // 3
    {o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,X,X,X,o},
    // 4
    {o,o,o,o,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,o},
    // 5
    {o,X,X,X,o,
     X,o,o,o,o,
     X,o,o,o,o,
     X,o,o,o,o,
     o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,X,X,X,o},
    // 6
    {o,o,o,o,o,
     X,o,o,o,o,
     X,o,o,o,o,
     X,o,o,o,o,
     o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o},
    // 7
    {o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,o,o,o,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,o},
    // 8
    {o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o},
    // 9
    {o,X,X,X,o,
     X,o,o,o,X,
     X,o,o,o,X,
     X,o,o,o,X,
     o,X,X,X,o,
     o,o,o,o,X,
     o,o,o,o,X,
     o,o,o,o,X,
     o,X,X,X,o},
};

// G, L, I, M, B, O, S with one empty column between letters.
const uint8_t TitleLogo[TitleLogoColumns * TitleLogoRows] = {
    X,X,X,X,X,o,X,o,o,o,o,X,X,X,o,X,o,o,o,X,o,X,X,X,o,o,X,X,X,X,o,X,X,X,
    X,o,o,o,o,o,X,o,o,o,o,o,X,o,o,X,X,o,X,X,o,X,o,o,X,o,X,o,o,X,o,X,o,o,
    X,o,X,X,X,o,X,o,o,o,o,o,X,o,o,X,o,X,o,X,o,X,X,X,o,o,X,o,o,X,o,X,X,X,
    X,o,o,o,X,o,X,o,o,o,o,o,X,o,o,X,o,o,o,X,o,X,o,o,X,o,X,o,o,X,o,o,o,X,
    X,X,X,X,X,o,X,X,X,X,o,X,X,X,o,X,o,o,o,X,o,X,X,X,o,o,X,X,X,X,o,X,X,X,
};

// TOP 10, with one empty column between characters and three between the word and the number. The
// rows form one continuous run of 26 entries each, so a column added to the picture must go into
// all five rows and into TopTenLogoColumns, or the later rows would shift sideways.
const uint8_t TopTenLogo[TopTenLogoColumns * TopTenLogoRows] = {
    X,X,X,X,X,o,X,X,X,X,o,X,X,X,X,X,o,o,o,X,X,o,X,X,X,X,
    o,o,X,o,o,o,X,o,o,X,o,o,X,o,o,X,o,o,o,o,X,o,X,o,o,X,
    o,o,X,o,o,o,X,o,o,X,o,o,X,X,X,X,o,o,o,o,X,o,X,o,o,X,
    o,o,X,o,o,o,X,o,o,X,o,o,X,o,o,o,o,o,o,o,X,o,X,o,o,X,
    o,o,X,o,o,o,X,X,X,X,o,o,X,o,o,o,o,o,o,o,X,o,X,X,X,X,
};
