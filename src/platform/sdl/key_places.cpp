#include "platform/sdl/key_places.h"

namespace {

// The keys that type no character of their own, by their key code; the
// keypad by its place (the keypad's key codes do not follow Num Lock).
// The keys that type are found by the character their key code is, so
// Ctrl+a is the layout's a. Alt+Enter and Alt+F4 never get here (the
// platform's own).
struct NamedKey {
  SDL_Keycode key;
  PcKey pc;
};
constexpr NamedKey Named[] = {
    {SDLK_ESCAPE, PcKey::Escape}, {SDLK_BACKSPACE, PcKey::Backspace}, {SDLK_TAB, PcKey::Tab},
    {SDLK_RETURN, PcKey::Enter},  {SDLK_PAUSE, PcKey::Pause},         {SDLK_F1, PcKey::F1},
    {SDLK_F2, PcKey::F2},         {SDLK_F3, PcKey::F3},               {SDLK_F4, PcKey::F4},
    {SDLK_F5, PcKey::F5},         {SDLK_F6, PcKey::F6},               {SDLK_F7, PcKey::F7},
    {SDLK_F8, PcKey::F8},         {SDLK_F9, PcKey::F9},               {SDLK_F10, PcKey::F10},
    {SDLK_F11, PcKey::F11},       {SDLK_F12, PcKey::F12},             {SDLK_HOME, PcKey::Home},
    {SDLK_UP, PcKey::Up},         {SDLK_PAGEUP, PcKey::PageUp},       {SDLK_LEFT, PcKey::Left},
    {SDLK_RIGHT, PcKey::Right},   {SDLK_END, PcKey::End},             {SDLK_DOWN, PcKey::Down},
    {SDLK_PAGEDOWN, PcKey::PageDown}, {SDLK_INSERT, PcKey::Insert},   {SDLK_DELETE, PcKey::Delete},
};

struct PadKey {
  SDL_Scancode place;
  PcKey pc;
};
constexpr PadKey Pad[] = {
    {SDL_SCANCODE_KP_7, PcKey::Pad7},           {SDL_SCANCODE_KP_8, PcKey::Pad8},
    {SDL_SCANCODE_KP_9, PcKey::Pad9},           {SDL_SCANCODE_KP_4, PcKey::Pad4},
    {SDL_SCANCODE_KP_5, PcKey::Pad5},           {SDL_SCANCODE_KP_6, PcKey::Pad6},
    {SDL_SCANCODE_KP_1, PcKey::Pad1},           {SDL_SCANCODE_KP_2, PcKey::Pad2},
    {SDL_SCANCODE_KP_3, PcKey::Pad3},           {SDL_SCANCODE_KP_0, PcKey::Pad0},
    {SDL_SCANCODE_KP_PERIOD, PcKey::PadPeriod}, {SDL_SCANCODE_KP_DIVIDE, PcKey::PadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, PcKey::PadMultiply}, {SDL_SCANCODE_KP_MINUS, PcKey::PadMinus},
    {SDL_SCANCODE_KP_PLUS, PcKey::PadPlus},     {SDL_SCANCODE_KP_ENTER, PcKey::PadEnter},
};

}  // namespace

PcKey PcKeyOf(SDL_Keycode key, SDL_Scancode scancode) {
  for (const PadKey& pad : Pad)
    if (pad.place == scancode) return pad.pc;
  for (const NamedKey& named : Named)
    if (named.key == key) return named.pc;
  // Letters, digits, space and punctuation: their key codes are their
  // characters.
  return key > 0 && key < 128 ? KeyTyping(static_cast<uint32_t>(key)) : PcKey::Other;
}


namespace {

// Where each key of the PC keyboard sits, as the USB usage SDL reports
// whatever the layout; in the order of PcKey.
constexpr SDL_Scancode Places[] = {
    SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE,
    SDL_SCANCODE_PAUSE, SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5,
    SDL_SCANCODE_F6, SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9, SDL_SCANCODE_F10, SDL_SCANCODE_F11,
    SDL_SCANCODE_F12, SDL_SCANCODE_HOME, SDL_SCANCODE_UP, SDL_SCANCODE_PAGEUP, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_END, SDL_SCANCODE_DOWN, SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_INSERT, SDL_SCANCODE_DELETE,
    SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5, SDL_SCANCODE_KP_6,
    SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_PERIOD,
    SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_PLUS,
    SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E,
    SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
    SDL_SCANCODE_M, SDL_SCANCODE_N, SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_Q, SDL_SCANCODE_R, SDL_SCANCODE_S,
    SDL_SCANCODE_T, SDL_SCANCODE_U, SDL_SCANCODE_V, SDL_SCANCODE_W, SDL_SCANCODE_X, SDL_SCANCODE_Y, SDL_SCANCODE_Z,
    SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4, SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7,
    SDL_SCANCODE_8, SDL_SCANCODE_9, SDL_SCANCODE_0, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_LEFTBRACKET,
    SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_APOSTROPHE,
    SDL_SCANCODE_GRAVE, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH,
};
static_assert(sizeof Places / sizeof Places[0] == static_cast<size_t>(PcKey::Other), "a place for every key");

}  // namespace

SDL_Scancode UsPlaceOf(PcKey key) { return key == PcKey::Other ? SDL_SCANCODE_UNKNOWN : Places[static_cast<int>(key)]; }

PcKey UsPlace(SDL_Scancode place) {
  for (size_t i = 0; i < sizeof Places / sizeof Places[0]; ++i)
    if (Places[i] == place) return static_cast<PcKey>(i);
  return PcKey::Other;
}

