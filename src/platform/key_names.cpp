#include "platform/key_names.h"

#include <cstring>

namespace {

struct Named {
  PcKey key;
  const char* name;
  char own;
};

// As SDL_GetScancodeName names each key.
constexpr Named Names[] = {
    {PcKey::Escape, "Escape", 0},      {PcKey::Backspace, "Backspace", 0},
    {PcKey::Tab, "Tab", 0},            {PcKey::Enter, "Return", 0},
    {PcKey::Space, "Space", ' '},      {PcKey::Pause, "Pause", 0},
    {PcKey::F1, "F1", 0},              {PcKey::F2, "F2", 0},
    {PcKey::F3, "F3", 0},              {PcKey::F4, "F4", 0},
    {PcKey::F5, "F5", 0},              {PcKey::F6, "F6", 0},
    {PcKey::F7, "F7", 0},              {PcKey::F8, "F8", 0},
    {PcKey::F9, "F9", 0},              {PcKey::F10, "F10", 0},
    {PcKey::F11, "F11", 0},            {PcKey::F12, "F12", 0},
    {PcKey::Home, "Home", 0},          {PcKey::Up, "Up", 0},
    {PcKey::PageUp, "PageUp", 0},      {PcKey::Left, "Left", 0},
    {PcKey::Right, "Right", 0},        {PcKey::End, "End", 0},
    {PcKey::Down, "Down", 0},          {PcKey::PageDown, "PageDown", 0},
    {PcKey::Insert, "Insert", 0},      {PcKey::Delete, "Delete", 0},
    {PcKey::Pad7, "Keypad 7", 0},      {PcKey::Pad8, "Keypad 8", 0},
    {PcKey::Pad9, "Keypad 9", 0},      {PcKey::Pad4, "Keypad 4", 0},
    {PcKey::Pad5, "Keypad 5", 0},      {PcKey::Pad6, "Keypad 6", 0},
    {PcKey::Pad1, "Keypad 1", 0},      {PcKey::Pad2, "Keypad 2", 0},
    {PcKey::Pad3, "Keypad 3", 0},      {PcKey::Pad0, "Keypad 0", 0},
    {PcKey::PadPeriod, "Keypad .", 0}, {PcKey::PadDivide, "Keypad /", 0},
    {PcKey::PadMultiply, "Keypad *", 0}, {PcKey::PadMinus, "Keypad -", 0},
    {PcKey::PadPlus, "Keypad +", 0},   {PcKey::PadEnter, "Keypad Enter", 0},
    {PcKey::A, "A", 'a'},              {PcKey::B, "B", 'b'},
    {PcKey::C, "C", 'c'},              {PcKey::D, "D", 'd'},
    {PcKey::E, "E", 'e'},              {PcKey::F, "F", 'f'},
    {PcKey::G, "G", 'g'},              {PcKey::H, "H", 'h'},
    {PcKey::I, "I", 'i'},              {PcKey::J, "J", 'j'},
    {PcKey::K, "K", 'k'},              {PcKey::L, "L", 'l'},
    {PcKey::M, "M", 'm'},              {PcKey::N, "N", 'n'},
    {PcKey::O, "O", 'o'},              {PcKey::P, "P", 'p'},
    {PcKey::Q, "Q", 'q'},              {PcKey::R, "R", 'r'},
    {PcKey::S, "S", 's'},              {PcKey::T, "T", 't'},
    {PcKey::U, "U", 'u'},              {PcKey::V, "V", 'v'},
    {PcKey::W, "W", 'w'},              {PcKey::X, "X", 'x'},
    {PcKey::Y, "Y", 'y'},              {PcKey::Z, "Z", 'z'},
    {PcKey::Digit1, "1", '1'},         {PcKey::Digit2, "2", '2'},
    {PcKey::Digit3, "3", '3'},         {PcKey::Digit4, "4", '4'},
    {PcKey::Digit5, "5", '5'},         {PcKey::Digit6, "6", '6'},
    {PcKey::Digit7, "7", '7'},         {PcKey::Digit8, "8", '8'},
    {PcKey::Digit9, "9", '9'},         {PcKey::Digit0, "0", '0'},
    {PcKey::Minus, "-", '-'},          {PcKey::Equals, "=", '='},
    {PcKey::LeftBracket, "[", '['},    {PcKey::RightBracket, "]", ']'},
    {PcKey::Backslash, "\\", '\\'},    {PcKey::Semicolon, ";", ';'},
    {PcKey::Quote, "'", '\''},         {PcKey::Backquote, "`", '`'},
    {PcKey::Comma, ",", ','},          {PcKey::Period, ".", '.'},
    {PcKey::Slash, "/", '/'},          {PcKey::Other, "", 0},
};

constexpr bool InKeyOrder() {
  int i = 0;
  for (const Named& named : Names)
    if (static_cast<int>(named.key) != i++) return false;
  return true;
}
static_assert(InKeyOrder(), "a name for every key, in the order of PcKey");

bool SameWithoutCase(const char* one, const char* other) {
  for (; *one != '\0' && *other != '\0'; ++one, ++other) {
    char a = *one >= 'A' && *one <= 'Z' ? static_cast<char>(*one - 'A' + 'a') : *one;
    char b = *other >= 'A' && *other <= 'Z' ? static_cast<char>(*other - 'A' + 'a') : *other;
    if (a != b) return false;
  }
  return *one == *other;
}

}  // namespace

bool KeyNamed(const char* name, PcKey& key) {
  for (const Named& named : Names)
    if (named.key != PcKey::Other && SameWithoutCase(named.name, name)) {
      key = named.key;
      return true;
    }
  return false;
}

const char* KeyName(PcKey key) { return Names[static_cast<int>(key)].name; }

char UsCharacter(PcKey key) { return Names[static_cast<int>(key)].own; }

char UsShiftedCharacter(PcKey key) {
  const char own = UsCharacter(key);
  if (own >= 'a' && own <= 'z') return static_cast<char>(own - 'a' + 'A');
  constexpr char Plain[] = "`1234567890-=[]\\;',./ ", Shifted[] = "~!@#$%^&*()_+{}|:\"<>? ";
  for (int i = 0; Plain[i] != '\0'; ++i)
    if (Plain[i] == own && own != 0) return Shifted[i];
  return 0;
}

PcKey UsKeyTyping(uint32_t character) {
  for (const Named& named : Names)
    if (named.own != 0 && static_cast<uint32_t>(named.own) == character) return named.key;
  return PcKey::Other;
}
