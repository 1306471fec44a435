/*
 * Translates between keys and their names in both directions from one constant table. Name to key
 * is a search through the rows that ignores case; key to name uses the key's numeric value as the
 * row number, so the table has to stay in the order of PcKey. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "platform/key_names.h"

#include <strings.h>


namespace {

struct Named {
  PcKey key;
  const char* name;
};

// As SDL_GetScancodeName names each key.
constexpr Named Names[] = {
    {PcKey::Escape, "Escape"},      {PcKey::Backspace, "Backspace"},
    {PcKey::Tab, "Tab"},            {PcKey::Enter, "Return"},
    {PcKey::Space, "Space"},      {PcKey::Pause, "Pause"},
    {PcKey::F1, "F1"},              {PcKey::F2, "F2"},
    {PcKey::F3, "F3"},              {PcKey::F4, "F4"},
    {PcKey::F5, "F5"},              {PcKey::F6, "F6"},
    {PcKey::F7, "F7"},              {PcKey::F8, "F8"},
    {PcKey::F9, "F9"},              {PcKey::F10, "F10"},
    {PcKey::F11, "F11"},            {PcKey::F12, "F12"},
    {PcKey::Home, "Home"},          {PcKey::Up, "Up"},
    {PcKey::PageUp, "PageUp"},      {PcKey::Left, "Left"},
    {PcKey::Right, "Right"},        {PcKey::End, "End"},
    {PcKey::Down, "Down"},          {PcKey::PageDown, "PageDown"},
    {PcKey::Insert, "Insert"},      {PcKey::Delete, "Delete"},
    {PcKey::Pad7, "Keypad 7"},      {PcKey::Pad8, "Keypad 8"},
    {PcKey::Pad9, "Keypad 9"},      {PcKey::Pad4, "Keypad 4"},
    {PcKey::Pad5, "Keypad 5"},      {PcKey::Pad6, "Keypad 6"},
    {PcKey::Pad1, "Keypad 1"},      {PcKey::Pad2, "Keypad 2"},
    {PcKey::Pad3, "Keypad 3"},      {PcKey::Pad0, "Keypad 0"},
    {PcKey::PadPeriod, "Keypad ."}, {PcKey::PadDivide, "Keypad /"},
    {PcKey::PadMultiply, "Keypad *"}, {PcKey::PadMinus, "Keypad -"},
    {PcKey::PadPlus, "Keypad +"},   {PcKey::PadEnter, "Keypad Enter"},
    {PcKey::A, "A"},              {PcKey::B, "B"},
    {PcKey::C, "C"},              {PcKey::D, "D"},
    {PcKey::E, "E"},              {PcKey::F, "F"},
    {PcKey::G, "G"},              {PcKey::H, "H"},
    {PcKey::I, "I"},              {PcKey::J, "J"},
    {PcKey::K, "K"},              {PcKey::L, "L"},
    {PcKey::M, "M"},              {PcKey::N, "N"},
    {PcKey::O, "O"},              {PcKey::P, "P"},
    {PcKey::Q, "Q"},              {PcKey::R, "R"},
    {PcKey::S, "S"},              {PcKey::T, "T"},
    {PcKey::U, "U"},              {PcKey::V, "V"},
    {PcKey::W, "W"},              {PcKey::X, "X"},
    {PcKey::Y, "Y"},              {PcKey::Z, "Z"},
    {PcKey::Digit1, "1"},         {PcKey::Digit2, "2"},
    {PcKey::Digit3, "3"},         {PcKey::Digit4, "4"},
    {PcKey::Digit5, "5"},         {PcKey::Digit6, "6"},
    {PcKey::Digit7, "7"},         {PcKey::Digit8, "8"},
    {PcKey::Digit9, "9"},         {PcKey::Digit0, "0"},
    {PcKey::Minus, "-"},          {PcKey::Equals, "="},
    {PcKey::LeftBracket, "["},    {PcKey::RightBracket, "]"},
    {PcKey::Backslash, "\\"},    {PcKey::Semicolon, ";"},
    {PcKey::Quote, "'"},         {PcKey::Backquote, "`"},
    {PcKey::Comma, ","},          {PcKey::Period, "."},
    {PcKey::Slash, "/"},          {PcKey::Other, ""},
};

// KeyName depends on this: a row added, dropped or moved without the same change in PcKey would
// make it return a neighbour's name, so the build stops instead.
static_assert(InPcKeyOrder(Names), "a name for every key, in the order of PcKey");

}  // namespace

// The whole name must match, in any case: "RETURN" gives PcKey::Enter, but "Enter" gives false,
// since that key's row says "Return". The name must not be null, as strcasecmp reads it at once.
// On false, key keeps the value the caller gave it.
bool KeyNamed(const char* name, PcKey& key) {
  // Other is passed over, so no text can ever select it.
  for (const Named& named : Names)
    if (named.key != PcKey::Other && strcasecmp(named.name, name) == 0) {
      key = named.key;
      return true;
    }
  return false;
}

// No search and no range check: key must be one of PcKey's values. The text is a literal, so it
// stays valid and the caller frees nothing.
const char* KeyName(PcKey key) { return Names[static_cast<int>(key)].name; }

