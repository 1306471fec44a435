/*
 * Turns a pad's moves into Backspaces and characters for the name entry while keeping a NameTyping
 * in step with the keys given. NameMove updates that state and writes the keys, NameKeyGiven
 * follows a button's key, and NameTypedElsewhere only ends the current choice.
 */
#include "platform/pads/name_typing.h"

namespace {

constexpr BiosKey Backspace = CharacterKey(8);
// The byte that ends a text file's content, which the name entry drops.
constexpr uint8_t EndOfContent = 26;

BiosKey CharacterAt(int place) { return CharacterKey(static_cast<uint8_t>(NameCharacters[place])); }

}  // namespace

int NameMove(NameTyping& name, Direction direction, BiosKey (&keys)[2]) {
  switch (direction) {
    case Direction::Up:
    case Direction::Down: {
      // Down steps by the count less one, so the remainder never meets a negative number: with 55
      // characters, place 0 goes to (0 + 54) % 55 = 54, the space.
      const int step = direction == Direction::Up ? 1 : NameCharacterCount - 1;
      if (name.candidate >= 0) {
        name.candidate = static_cast<int8_t>((name.candidate + step) % NameCharacterCount);
        keys[0] = Backspace;
        keys[1] = CharacterAt(name.candidate);
        return 2;
      }
      if (name.length >= NameLength) return 0;
      name.candidate = static_cast<int8_t>(direction == Direction::Up ? 0 : NameCharacterCount - 1);
      ++name.length;
      keys[0] = CharacterAt(name.candidate);
      return 1;
    }
    case Direction::Right:
      // The character is in the name already, so settling it needs no key.
      if (name.candidate >= 0) {
        name.candidate = -1;
        return 0;
      }
      if (name.length >= NameLength) return 0;
      ++name.length;
      keys[0] = CharacterKey(' ');
      return 1;
    case Direction::Left:
      name.candidate = -1;
      if (name.length == 0) return 0;
      --name.length;
      keys[0] = Backspace;
      return 1;
    case Direction::None: break;
  }
  return 0;
}

void NameKeyGiven(NameTyping& name, BiosKey key) {
  if (key.character == 0 || key.character == EndOfContent || key.character == 13) return;
  name.candidate = -1;
  if (key.character == Backspace.character) {
    if (name.length > 0) --name.length;
  } else if (name.length < NameLength) {
    ++name.length;
  }
}

void NameTypedElsewhere(NameTyping& name) { name.candidate = -1; }
