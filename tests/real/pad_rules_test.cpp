// What a game pad gives the game: the keys of its buttons, the stick's
// dead zone and one direction per crossing, the triggers, and who steers
// by what the game says the keys steer. The expected keys are the table
// in README.md and --help.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/pads/pad_rules.h"

namespace {

// A character key has scan code 0. The cast is needed, as braces do not let a char parameter
// narrow to uint8_t.
constexpr BiosKey Ch(char c) { return {static_cast<uint8_t>(c), 0}; }
// Character 0 marks an extended key, so its scan code is what counts.
constexpr BiosKey Ex(uint8_t scanCode) { return {0, scanCode}; }

TEST(PadButtons, GiveTheKeysOfTheTable) {
  struct Row {
    PadButton button;
    // Where this is false the button has no key of its own, and the key below is not looked at.
    bool gives;
    BiosKey key;
  };
  // 13 is Enter, 27 Esc, and scan codes 59 to 62 are F1 to F4. The d-pad gives no key here,
  // because its keys depend on the seat and on what is being steered.
  const Row rows[] = {
      {PadButton::A, true, Ch(13)},
      {PadButton::B, true, Ch(27)},
      {PadButton::X, true, Ex(59)},
      {PadButton::Y, true, Ex(60)},
      {PadButton::LeftShoulder, true, Ex(61)},
      {PadButton::RightShoulder, true, Ex(62)},
      {PadButton::Start, true, Ch(' ')},
      {PadButton::Back, true, Ch('p')},
      {PadButton::LeftTrigger, true, Ch('-')},
      {PadButton::RightTrigger, true, Ch('+')},
      {PadButton::Guide, false, {}},
      {PadButton::LeftStick, false, {}},
      {PadButton::RightStick, false, {}},
      {PadButton::DpadUp, false, {}},
      {PadButton::DpadDown, false, {}},
      {PadButton::DpadLeft, false, {}},
      {PadButton::DpadRight, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.button));
    BiosKey key{};
    // The return value is checked first, as the key means something only when the button gives
    // one.
    ASSERT_EQ(ButtonKey(row.button, key), row.gives);
    if (row.gives) {
      EXPECT_TRUE(key == row.key);
    }
  }
  // The d-pad's way to its keys: DpadDirection names the direction, then SteeringKeys turns it
  // into keys. Another button, such as A, must come out as None.
  EXPECT_EQ(DpadDirection(PadButton::DpadUp), Direction::Up);
  EXPECT_EQ(DpadDirection(PadButton::DpadDown), Direction::Down);
  EXPECT_EQ(DpadDirection(PadButton::DpadLeft), Direction::Left);
  EXPECT_EQ(DpadDirection(PadButton::DpadRight), Direction::Right);
  EXPECT_EQ(DpadDirection(PadButton::A), Direction::None);
}

// A stick moved through positions from the middle, and what each gives.
struct Move {
  // A position, not a distance moved; negative y is up. -32768 is among the cases because its
  // magnitude does not fit in an int16_t.
  int16_t x, y;
  Direction gives;
};
struct StickCase {
  const char* what;
  std::vector<Move> moves;
};

constexpr Direction None = Direction::None, Up = Direction::Up, Down = Direction::Down, Left = Direction::Left,
                    Right = Direction::Right;

TEST(PadStick, OneDirectionPerCrossingOfTheDeadZone) {
  // Two limits keep a shaking stick from repeating: it is out at 16384, not at 16383, and back at
  // 8191, not at 10000. Each axis is measured on its own: (-16000, 12000) lies 20000 from the
  // middle, yet gives nothing.
  const StickCase cases[] = {
      {"within the dead zone nothing", {{8000, 0, None}, {16383, 0, None}, {0, -16383, None}, {-16000, 12000, None}}},
      {"half-way out gives it", {{16384, 0, Right}}},
      {"each way", {{-20000, 0, Left}, {0, 0, None}, {0, 20000, Down}, {0, 0, None}, {0, -32768, Up}}},
      {"held out: no repeat", {{20000, 0, Right}, {32767, 0, None}, {25000, 0, None}, {32767, 0, None}}},
      {"rolled round outside: nothing new", {{32767, 0, Right}, {20000, -20000, None}, {0, -32767, None}}},
      {"back near the middle, then out again",
       {{32767, 0, Right}, {8191, 0, None}, {0, -20000, Up}, {0, -8000, None}, {0, -20000, Up}}},
      {"not back far enough: still out", {{32767, 0, Right}, {10000, 0, None}, {32767, 0, None}}},
      {"the axis out further decides",
       {{20000, -25000, Up}, {0, 0, None}, {-25000, 20000, Left}, {0, 0, None}, {17000, 30000, Down}}},
      {"a tie goes across", {{20000, 20000, Right}, {0, 0, None}, {-20000, -20000, Left}}},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One Stick for the whole case, as each answer depends on the moves before it; a new one for
    // the next case, so that it starts in the middle.
    Stick stick;
    for (const Move& move : c.moves)
      EXPECT_EQ(StickMoved(stick, move.x, move.y), move.gives) << move.x << ", " << move.y;
  }
}

TEST(PadTrigger, PressedHalfWayAgainOnlyAfterLettingGo) {
  // 16384 presses; 32767, 12000 and 20000 are still the same pull, since 12000 is not let go. 8191
  // lets go, 16000 is too little, and the last 16384 presses again.
  const int16_t pulls[] = {10000, 16384, 32767, 12000, 20000, 8191, 16000, 16384};
  const bool pressed[] = {false, true, false, false, false, false, false, true};
  Trigger trigger;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TriggerPressed(trigger, pulls[i]), pressed[i]) << pulls[i];
}

TEST(PadSteering, ByWhatTheKeysSteerAndSeat) {
  struct Row {
    const char* what;
    int seat;
    Direction direction;
    Steering steering;
    std::vector<BiosKey> keys;
  };
  // The seat picks the key set only with two worms. With one worm the arrow comes first and then
  // the letter, and that order is checked too.
  const Row rows[] = {
      {"two worms: the first pad the arrows", 0, Up, Steering::TwoWorms, {Ex(72)}},
      {"two worms: the second pad the letters", 1, Up, Steering::TwoWorms, {Ch('w')}},
      {"two worms: each way", 1, Left, Steering::TwoWorms, {Ch('a')}},
      {"two worms: each way", 1, Down, Steering::TwoWorms, {Ch('s')}},
      {"two worms: each way", 0, Right, Steering::TwoWorms, {Ex(77)}},
      {"one worm: either pad, both key sets", 0, Down, Steering::OneWorm, {Ex(80), Ch('s')}},
      {"one worm: either pad, both key sets", 1, Left, Steering::OneWorm, {Ex(75), Ch('a')}},
      {"one worm: either pad, both key sets", 1, Right, Steering::OneWorm, {Ex(77), Ch('d')}},
      {"the menus: arrows only, so no letter is typed", 1, Up, Steering::Menus, {Ex(72)}},
      {"the menus: arrows only", 0, Down, Steering::Menus, {Ex(80)}},
      {"no direction", 0, None, Steering::OneWorm, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Room for two keys, which one direction gives with one worm.
    BiosKey keys[2] = {};
    const int count = SteeringKeys(row.seat, row.direction, row.steering, keys);
    // Stops here on a wrong count, as the loop below would otherwise read past the end of the
    // expected keys.
    ASSERT_EQ(count, static_cast<int>(row.keys.size()));
    for (int i = 0; i < count; ++i) EXPECT_TRUE(keys[i] == row.keys[static_cast<size_t>(i)]) << i;
  }
}

}  // namespace
