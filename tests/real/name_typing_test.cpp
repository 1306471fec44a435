// A name typed with a pad: the moves, and the name the keys they give
// leave on the name-entry screen (Backspace takes the last character
// back, a character but 26 is added while there are fewer than eight,
// an extended key is none). The
// characters run A to Z, 0 to 9, the punctuation the small font draws,
// then the space.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pads/name_typing.h"

namespace {

// What the name entry makes of keys, written out here on its own.
void Enter(std::string& name, const BiosKey* keys, int count) {
  for (int i = 0; i < count; ++i) {
    if (keys[i].character == 8) {
      if (!name.empty()) name.pop_back();
    } else if (keys[i].character != 0 && keys[i].character != 26 && name.size() < 8) {
      name += static_cast<char>(keys[i].character);
    }
  }
}

// A move, or a button's key ('b' then the character), or keys the
// keyboard typed ('k' then the character).
struct Step {
  char kind;  // u d l r: the d-pad; b: a button; k: the keyboard
  char character = 0;
};

std::vector<Step> Moves(const std::string& moves) {
  std::vector<Step> steps;
  for (char move : moves) steps.push_back({move});
  return steps;
}

std::string Typed(const std::vector<Step>& steps) {
  NameTyping typing;
  std::string name;
  for (const Step& step : steps) {
    BiosKey keys[2] = {};
    if (step.kind == 'b') {
      keys[0] = {static_cast<uint8_t>(step.character), 0};
      NameKeyGiven(typing, keys[0]);
      Enter(name, keys, 1);
    } else if (step.kind == 'k') {
      keys[0] = {static_cast<uint8_t>(step.character), 0};
      Enter(name, keys, 1);
      NameTypedElsewhere(typing);
    } else {
      const Direction direction = step.kind == 'u'   ? Direction::Up
                                  : step.kind == 'd' ? Direction::Down
                                  : step.kind == 'l' ? Direction::Left
                                                     : Direction::Right;
      Enter(name, keys, NameMove(typing, direction, keys));
    }
  }
  return name;
}

TEST(NameTyping, UpAndDownChangeThePlaceRightMovesOnLeftTakesBack) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string name;
  };
  const Case cases[] = {
      {"nothing", {}, ""},
      {"up starts at A", Moves("u"), "A"},
      {"and goes on", Moves("uuu"), "C"},
      {"down goes back", Moves("uuud"), "B"},
      {"down starts at the space", Moves("d"), " "},
      {"then the punctuation", Moves("ddd"), "?"},
      {"from the letters to the digits", Moves(std::string(27, 'u')), "0"},
      {"round from the space to A", Moves(std::string(56, 'u')), "A"},
      {"round from A to the space", Moves("ud"), " "},
      {"right moves on", Moves("uruur"), "AB"},
      {"the next place starts afresh", Moves("uuuru"), "CA"},
      {"right past an empty place leaves a space", Moves("rru"), "  A"},
      {"left takes the last character back", Moves("uuruul"), "B"},
      {"and the place before it stays", Moves("uuruulu"), "BA"},
      {"left on an empty name does nothing", Moves("llu"), "A"},
      {"eight places", Moves("urururururururu"), "AAAAAAAA"},
      {"the eighth still changes", Moves("uruururururururuuu"), "ABAAAAAC"},
      {"nothing beyond the eighth", Moves("ururururururururuurdu"), "AAAAAAAA"},
      {"a button's character takes a place of its own", {{'u'}, {'b', ' '}, {'u'}, {'u'}}, "A B"},
      {"F keys take none", {{'u'}, {'b', 0}, {'u'}}, "B"},
      {"after the keyboard typed: the next goes after its keys", {{'u'}, {'k', 'x'}, {'u'}, {'u'}}, "AxB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Typed(c.steps), c.name);
  }
}

TEST(NameTyping, EachChangeIsBackspaceAndTheNewCharacter) {
  NameTyping typing;
  BiosKey keys[2] = {};
  ASSERT_EQ(NameMove(typing, Direction::Up, keys), 1);
  EXPECT_EQ(keys[0].character, 'A');
  ASSERT_EQ(NameMove(typing, Direction::Up, keys), 2);
  EXPECT_EQ(keys[0].character, 8);
  EXPECT_EQ(keys[1].character, 'B');
  EXPECT_EQ(keys[1].scanCode, 0);
  EXPECT_EQ(NameMove(typing, Direction::Right, keys), 0) << "moving on types nothing";
  EXPECT_EQ(NameMove(typing, Direction::None, keys), 0);
}

}  // namespace
