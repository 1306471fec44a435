#include "platform/pads/pad_rules.h"

namespace {

constexpr BiosKey Character(char character) { return CharacterKey(static_cast<uint8_t>(character)); }
constexpr BiosKey Extended(uint8_t scanCode) { return ExtendedKey(scanCode); }
constexpr BiosKey NoKey = {0, 0};

// Confirm, back and start where a player looks for them (A, B, Start),
// the menus' F keys on the four buttons above them, the speed on the
// triggers. Kept in step with --help, README.md and the manual page.
constexpr BiosKey ButtonKeys[] = {
    Character(13),   // A: Enter
    Character(27),   // B: Esc
    Extended(59),    // X: F1
    Extended(60),    // Y: F2
    Character('p'),  // Back: pause
    NoKey,           // Guide: the system's own
    Character(' '),  // Start: Space
    NoKey,           // left stick pressed
    NoKey,           // right stick pressed
    Extended(61),    // left shoulder: F3
    Extended(62),    // right shoulder: F4
    NoKey, NoKey, NoKey, NoKey,  // the d-pad steers
    Character('-'),  // left trigger
    Character('+'),  // right trigger
};

// The arrows' scan codes and the letters, in the order of Direction.
constexpr BiosKey ArrowKeys[] = {NoKey, Extended(72), Extended(80), Extended(75), Extended(77)};
constexpr BiosKey LetterKeys[] = {NoKey, Character('w'), Character('s'), Character('a'), Character('d')};

// The browser's standard layout, index by index.
constexpr PadButton StandardButtons[] = {
    PadButton::A,              // 0
    PadButton::B,              // 1
    PadButton::X,              // 2
    PadButton::Y,              // 3
    PadButton::LeftShoulder,   // 4
    PadButton::RightShoulder,  // 5
    PadButton::LeftTrigger,    // 6
    PadButton::RightTrigger,   // 7
    PadButton::Back,           // 8
    PadButton::Start,          // 9
    PadButton::LeftStick,      // 10
    PadButton::RightStick,     // 11
    PadButton::DpadUp,         // 12
    PadButton::DpadDown,       // 13
    PadButton::DpadLeft,       // 14
    PadButton::DpadRight,      // 15
    PadButton::Guide,          // 16
};

int Magnitude(int16_t axis) { return axis < 0 ? -axis : axis; }

}  // namespace

bool ButtonKey(PadButton button, BiosKey& key) {
  const auto index = static_cast<unsigned>(button);
  if (index >= sizeof ButtonKeys / sizeof ButtonKeys[0]) return false;
  key = ButtonKeys[index];
  return key != NoKey;
}

bool StandardButton(int index, PadButton& button) {
  if (index < 0 || index >= static_cast<int>(sizeof StandardButtons / sizeof StandardButtons[0])) return false;
  button = StandardButtons[index];
  return true;
}

Direction DpadDirection(PadButton button) {
  switch (button) {
    case PadButton::DpadUp: return Direction::Up;
    case PadButton::DpadDown: return Direction::Down;
    case PadButton::DpadLeft: return Direction::Left;
    case PadButton::DpadRight: return Direction::Right;
    default: return Direction::None;
  }
}

Direction StickMoved(Stick& stick, int16_t x, int16_t y) {
  stick.x = x;
  stick.y = y;
  const int across = Magnitude(x), down = Magnitude(y);
  const int further = across >= down ? across : down;
  if (stick.out) {
    if (further < StickBack) stick.out = false;
    return Direction::None;
  }
  if (further < StickOut) return Direction::None;
  stick.out = true;
  if (across >= down) return x < 0 ? Direction::Left : Direction::Right;
  return y < 0 ? Direction::Up : Direction::Down;
}

bool TriggerPressed(Trigger& trigger, int16_t value) {
  if (trigger.down) {
    if (value < StickBack) trigger.down = false;
    return false;
  }
  if (value < StickOut) return false;
  trigger.down = true;
  return true;
}

int SteeringKeys(int seat, Direction direction, Steering steering, BiosKey (&keys)[2]) {
  if (direction == Direction::None) return 0;
  const auto index = static_cast<unsigned>(direction);
  if (steering == Steering::OneWorm) {
    keys[0] = ArrowKeys[index];
    keys[1] = LetterKeys[index];
    return 2;
  }
  keys[0] = steering == Steering::TwoWorms && seat == 1 ? LetterKeys[index] : ArrowKeys[index];
  return 1;
}
