// The real keyboard's translation and its 15-key buffer, fed any sequence
// of key presses (any key code, scan code and modifiers), typed texts (any
// bytes), swallowed keys and reads: the game only ever reads whole keys
// (a character, or 0 and a scan code of the PC's keyboard read),
// and never more than fifteen between two looks at the keyboard.
// The window and the signals are tests/real/without_window.cpp.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/sdl/key_input.h"
#include "support/waiting_keys.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

const SDL_Keycode Keys[] = {
    SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE,   SDLK_TAB,  SDLK_F1,          SDLK_F4,   SDLK_F10,
    SDLK_F11,    SDLK_F12,    SDLK_UP,       SDLK_DOWN,        SDLK_LEFT, SDLK_RIGHT,       SDLK_HOME, SDLK_END,
    SDLK_PAGEUP, SDLK_DELETE, SDLK_INSERT,   SDLK_a,           SDLK_q,    SDLK_z,           SDLK_0,    SDLK_1,
    SDLK_9,      SDLK_SPACE,  SDLK_RALT,     SDLK_LALT,        SDLK_KP_7, SDLK_PRINTSCREEN, SDLK_p,    SDLK_w,
    SDLK_F5,     SDLK_PAUSE,  SDLK_MINUS,    SDLK_LEFTBRACKET, SDLK_2,    SDLK_6,           0xDF,
};
const SDL_Scancode Scancodes[] = {SDL_SCANCODE_KP_0,      SDL_SCANCODE_KP_2,     SDL_SCANCODE_KP_8,
                                  SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_A,        SDL_SCANCODE_RETURN,
                                  SDL_SCANCODE_KP_5,      SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_PLUS};
const uint16_t Modifiers[] = {KMOD_NONE,
                              KMOD_LALT,
                              KMOD_RALT,
                              KMOD_LCTRL,
                              KMOD_LSHIFT,
                              KMOD_NUM,
                              KMOD_RALT | KMOD_LCTRL,
                              KMOD_MODE,
                              KMOD_NUM | KMOD_LSHIFT};

// Every scan code the PC's keyboard read gives after a 0 (0 itself is
// Ctrl+Break).
bool KnownScanCode(uint8_t scan) {
  static const std::set<int> codes = [] {
    std::set<int> known = {0, 1, 3, 14, 15, 26, 27, 28, 39, 40, 41, 43, 51, 52, 53, 55, 74, 78, 155, 157};
    const int runs[][2] = {{16, 25}, {30, 38}, {44, 50}, {59, 68}, {71, 73}, {75, 75}, {77, 77}, {79, 153}, {159, 166}};
    for (const auto& run : runs)
      for (int code = run[0]; code <= run[1]; ++code) known.insert(code);
    known.erase(114);  // Ctrl+PrintScreen is the platform's own
    return known;
  }();
  return codes.count(scan) != 0;
}

// Reads every waiting key; gives how many there were. One byte more than
// fifteen extended keys is enough to see a sixteenth key.
int ReadAll() {
  const std::vector<int> bytes = support::ReadWaitingKeys(31);
  int keys = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (++keys > 15) Fail("more than fifteen keys came out of the buffer at one look");
    if (bytes[i] != 0) continue;
    if (++i == bytes.size()) Fail("an extended key without its scan code");
    if (!KnownScanCode(static_cast<uint8_t>(bytes[i]))) Fail("an unknown scan code " + std::to_string(bytes[i]));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAll();  // what the last input left
  FlushPendingKey();
  ReadAll();
  FuzzedDataProvider input(data, size);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange<int>(0, 6)) {
      case 0:
        KeyDown(input.PickValueInArray(Keys), input.PickValueInArray(Scancodes), input.PickValueInArray(Modifiers));
        break;
      case 1:
        KeyDown(input.ConsumeIntegral<int32_t>(), static_cast<SDL_Scancode>(input.ConsumeIntegralInRange<int>(0, 300)),
                input.ConsumeIntegral<uint16_t>());
        break;
      case 2:
        TextTyped(input.ConsumeRandomLengthString(8).c_str());
        break;
      case 3:
        KeySwallowed();
        break;
      case 4:
        FlushPendingKey();
        break;
      case 5:
        ReadAll();
        break;
      default:
        // A flood: far more presses than the buffer holds.
        for (int i = input.ConsumeIntegralInRange<int>(0, 200); i > 0; --i) {
          KeyDown(SDLK_a + i % 26, SDL_SCANCODE_A, KMOD_NONE);
          TextTyped(std::string(1, static_cast<char>('a' + i % 26)).c_str());
        }
        break;
    }
  }
  ReadAll();
  return 0;
}
