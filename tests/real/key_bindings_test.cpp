// The player's key bindings on the real keyboard: SDL key presses on the
// US layout, read back through ReadKey. The expected codes are the IBM PC
// keyboard read's for the key each one stands for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/key_names.h"
#include "platform/player_settings.h"
#include "platform/sdl/key_input.h"
#include "platform/sdl/key_places.h"
#include "platform/settings_text.h"
#include "support/waiting_keys.h"

namespace {

using Bytes = std::vector<int>;

// A key with no character reads as two values, 0 and then the scan code: Ext(72) is {0, 72}, the
// Up arrow.
Bytes Ext(int scanCode) { return {0, scanCode}; }

// Makes one press and gives what ReadKey then returns for it. Keys still waiting are read away
// first, or they would stand before this press's own bytes in the result. The flush ends the batch
// of events, so a press that no text follows is settled too before the read.
Bytes Press(SDL_Keycode key, SDL_Scancode place, uint16_t modifiers, const char* text) {
  support::ReadWaitingKeys();
  KeyDown(key, place, modifiers);
  // nullptr means that no text event comes at all, as for the arrows or a letter with Ctrl.
  if (text != nullptr) TextTyped(text);
  FlushPendingKey();
  return support::ReadWaitingKeys();
}

// One press and the bytes it must give under the case's bindings. The key and its place are
// separate because a binding may go by either: for "@W" the key typing z counts, as it lies in W's
// place.
struct Key {
  const char* what;
  SDL_Keycode key;
  SDL_Scancode place;
  // KMOD_ bits joined with |. Caps Lock and Num Lock are states passed here as well, not presses
  // of their own.
  uint16_t modifiers;
  const char* text;  // what SDL types for it
  Bytes bytes;
};

// Settings lines that are in force together, then the presses tried under them. A later line may
// build on an earlier one, as in the case of three keys going round.
struct BindingCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<Key> keys;
};

// The layout's key map, which the bound keys' old parts are read from:
// SDL's own US map, as its video starts.
class KeyBindings : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so both tests share one started video.
  static void SetUpTestSuite() {
    // SDL reads the variable as its video starts, so it must be set before the call below. The
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // SDL counts the starts of a subsystem, so this gives back the one start made above.
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(KeyBindings, BoundKeysPlayTheirActionsAndTheOwnKeysSwapIn) {
  // The expected bytes are those of the action's own key: w, a, s, d for player two, the arrows
  // for player one, p for the pause.
  const BindingCase cases[] = {
      {"player two on I J K L",
       {"two-up = I", "two-left = J", "two-down = K", "two-right = L"},
       {
           {"I", SDLK_i, SDL_SCANCODE_I, KMOD_NONE, "i", {'w'}},
           {"J", SDLK_j, SDL_SCANCODE_J, KMOD_NONE, "j", {'a'}},
           {"K", SDLK_k, SDL_SCANCODE_K, KMOD_NONE, "k", {'s'}},
           {"L", SDLK_l, SDL_SCANCODE_L, KMOD_NONE, "l", {'d'}},
           {"W takes I's part", SDLK_w, SDL_SCANCODE_W, KMOD_NONE, "w", {'i'}},
           {"A takes J's", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, "a", {'j'}},
           {"S takes K's", SDLK_s, SDL_SCANCODE_S, KMOD_NONE, "s", {'k'}},
           {"D takes L's", SDLK_d, SDL_SCANCODE_D, KMOD_NONE, "d", {'l'}},
           {"Shift+I", SDLK_i, SDL_SCANCODE_I, KMOD_LSHIFT, "I", {'W'}},
           {"I with Caps Lock: a capital, as w gives", SDLK_i, SDL_SCANCODE_I, KMOD_CAPS, "I", {'W'}},
           {"Shift+I with Caps Lock", SDLK_i, SDL_SCANCODE_I, KMOD_CAPS | KMOD_LSHIFT, "i", {'w'}},
           {"Ctrl+I is Ctrl+W", SDLK_i, SDL_SCANCODE_I, KMOD_LCTRL, nullptr, {23}},
           {"Alt+I is Alt+W", SDLK_i, SDL_SCANCODE_I, KMOD_LALT, "i", Ext(17)},
           {"Shift+W is I's capital", SDLK_w, SDL_SCANCODE_W, KMOD_LSHIFT, "W", {'I'}},
           {"a key no binding touches", SDLK_q, SDL_SCANCODE_Q, KMOD_NONE, "q", {'q'}},
           {"nor the arrows", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, nullptr, Ext(72)},
       }},
      {"player one on the keypad, Num Lock on",
       {"one-up = Keypad 8", "one-down = keypad 2"},
       {
           {"keypad 8 is Up", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, "8", Ext(72)},
           {"keypad 2 is Down", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NUM, "2", Ext(80)},
           {"Up types keypad 8's 8", SDLK_UP, SDL_SCANCODE_UP, KMOD_NUM, nullptr, {'8'}},
           {"and without Num Lock its arrow", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, nullptr, Ext(72)},
           {"Left stays", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NUM, nullptr, Ext(75)},
       }},
      {"the pause on the space bar",
       {"pause = Space"},
       {
           {"Space is p", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, " ", {'p'}},
           {"Space with Caps Lock is P, the down arrow's code", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_CAPS, " ",
            {'P'}},
           {"P is the space", SDLK_p, SDL_SCANCODE_P, KMOD_NONE, "p", {' '}},
       }},
      {"three keys round",
       {"two-up = I", "pause = W"},
       {
           {"I is w", SDLK_i, SDL_SCANCODE_I, KMOD_NONE, "i", {'w'}},
           {"W is p", SDLK_w, SDL_SCANCODE_W, KMOD_NONE, "w", {'p'}},
           {"P is i, the one part left", SDLK_p, SDL_SCANCODE_P, KMOD_NONE, "p", {'i'}},
       }},
      {"by place, whatever the key types",
       {"two-up = @W"},
       {
           {"the key in W's place typing z", SDLK_z, SDL_SCANCODE_W, KMOD_NONE, "z", {'w'}},
       }},
      {"a key bound to its own part",
       {"two-up = W", "one-left = Left"},
       {
           {"W", SDLK_w, SDL_SCANCODE_W, KMOD_NONE, "w", {'w'}},
           {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, nullptr, Ext(75)},
       }},
  };
  for (const BindingCase& c : cases) {
    // Each case starts from the settings without bindings, or the lines of the case before would
    // still move keys.
    ResetPlayerSettings();
    int number = 0;
    for (const std::string& line : c.lines) {
      // The reason is printed just when the line is refused; the count makes the first line number
      // 1.
      SettingReason why;
      // A refused line ends the test, since the presses after it would be judged under the wrong
      // bindings.
      ASSERT_TRUE(TakeSettingsLine(line.c_str(), line.size(), ++number, why)) << line << ": " << why;
    }
    for (const Key& k : c.keys)
      EXPECT_EQ(Press(k.key, k.place, k.modifiers, k.text), k.bytes) << c.what << ": " << k.what;
  }
  // The settings outlive this test, so they are put back for whatever runs after it in the same
  // program.
  ResetPlayerSettings();
}

// The settings name keys as SDL does: each name is SDL's for the key in
// that place, and SDL finds the place by the name.
TEST_F(KeyBindings, EveryKeyNameIsSdlsOwn) {
  // Counts through the enumerators from 0 up to, but without, Other. A key placed after Other
  // would not be checked.
  for (int i = 0; i < static_cast<int>(PcKey::Other); ++i) {
    const PcKey key = static_cast<PcKey>(i);
    const SDL_Scancode place = UsPlaceOf(key);
    // Compares the characters of the two names, not their addresses.
    EXPECT_STREQ(KeyName(key), SDL_GetScancodeName(place)) << i;
    // The way back matters too: a name that SDL gives to two places would lead to one of them, and
    // the other's key would fail here.
    EXPECT_EQ(SDL_GetScancodeFromName(KeyName(key)), place) << KeyName(key);
    // UsPlace must undo UsPlaceOf. If two keys shared a place, at least one of them would fail.
    EXPECT_EQ(UsPlace(place), key) << KeyName(key);
  }
}

}  // namespace
