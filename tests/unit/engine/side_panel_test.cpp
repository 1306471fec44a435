/*
 * Draws parts of the side panel onto the scripted screen and compares pixels with the expected
 * text. A block is placed by its top row, 0 or 100, and everything in it moves down with that row.
 */
#include "engine/side_panel.h"

#include <gtest/gtest.h>

#include "engine/characters.h"
#include "engine/worms.h"
#include "support/play_fixture.h"

namespace {

// The cap keeps the text at two digits over the full uint8_t range, so 100 and 255 both read 99.
TEST(LivesText, TwoDigitsCappedAt99) {
  const struct {
    uint8_t lives;
    const char* text;
  } cases[] = {{0, "00"}, {5, "05"}, {42, "42"}, {99, "99"}, {100, "99"}, {255, "99"}};
  for (const auto& c : cases) EXPECT_STREQ(LivesText(c.lives).CStr(), c.text) << int(c.lives);
}

// The second case overflows both fields: the nine-digit score 123456789 shows as 99999999 and 120
// lives as 99.
TEST(Panel, BlockShowsNameScoreAndLivesInTheCharactersColour) {
  scripted::Reset();
  const struct {
    int16_t top;
    uint8_t character;
    int32_t score;
    uint8_t lives;
    const char *name, *scoreText, *livesText;
  } cases[] = {{0, 1, 0, 7, "TRACY", "00000000", "07"},
               {100, 3, 123456789, 120, "LOUIS", "99999999", "99"},
               {0, 2, 50100, 12, "BOBBY", "00050100", "12"}};
  for (const auto& c : cases) {
    ClearScreen(0);
    Worm worm{};
    worm.Character = c.character;
    worm.Score = c.score;
    worm.Lives = c.lives;
    DrawPanelBlock(c.top, CharacterColour(c.character), worm);
    support::ExpectPanel(support::Snapshot(), c.top, CharacterColour(c.character), c.name, c.scoreText, c.livesText);
  }
}

TEST(Panel, ScoreAndLivesRedrawClearTheirOwnBoxOnly) {
  scripted::Reset();
  // Colour 77 stands for older panel content: it must vanish inside the two boxes and survive in
  // the strips checked around them.
  FillBox(264, 0, 319, 199, 77);
  DrawPanelScore(100, 2, 4200);
  DrawPanelLives(100, 2, 3);
  const support::Picture picture = support::Snapshot();
  const support::Box scoreBox = {266, 127, 319, 133}, livesBox = {284, 147, 300, 157};
  EXPECT_EQ(support::Cut(picture, scoreBox), support::TextImage(266, 127, 2, "00004200", scoreBox));
  EXPECT_EQ(support::Cut(picture, livesBox), support::TextImage(284, 147, 2, "03", livesBox));
  EXPECT_TRUE(support::BoxIs(picture, {264, 0, 319, 126}, 77));
  EXPECT_TRUE(support::BoxIs(picture, {264, 158, 319, 199}, 77));
  EXPECT_TRUE(support::BoxIs(picture, {264, 134, 283, 146}, 77));
  EXPECT_TRUE(support::BoxIs(picture, {301, 134, 319, 157}, 77));
}

}  // namespace
