/*
 * Looks up the name, colour and sprite names of each playable character and compares them with one
 * table, pairing every character with every heading for the head sprites. Sprite names are built
 * as the character's prefix plus a part, so character 1 heading (-1, 0) must give "tracydirl".
 */
#include "engine/characters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CharacterLooks, NamesColoursAndSpritesFollowTheHeading) {
  const struct {
    uint8_t character;
    const char* name;
    Colour colour;
    const char* prefix;
  } looks[] = {{1, "TRACY", 13, "tracy"}, {2, "BOBBY", 2, "bobby"}, {3, "LOUIS", 32, "louis"}};
  const struct {
    int8_t dx, dy;
    const char* suffix;
  } headings[] = {{1, 0, "dirr"}, {-1, 0, "dirl"}, {0, 1, "dird"}, {0, -1, "diru"}};
  for (const auto& look : looks) {
    EXPECT_STREQ(CharacterName(look.character).CStr(), look.name);
    EXPECT_EQ(CharacterColour(look.character), look.colour);
    EXPECT_EQ(std::string(BodySprite(look.character).CStr()), std::string(look.prefix) + "part");
    EXPECT_EQ(std::string(TailSprite(look.character).CStr()), std::string(look.prefix) + "tail");
    for (const auto& h : headings)
      EXPECT_EQ(std::string(HeadSprite(look.character, h.dx, h.dy).CStr()), std::string(look.prefix) + h.suffix);
  }
  // Characters run from 1 to 3; the numbers just outside, 0 and 4, must give empty text.
  EXPECT_TRUE(CharacterName(0).Empty());
  EXPECT_TRUE(HeadSprite(4, 1, 0).Empty());
}

}  // namespace
