// The real keyboard's translation and its 15-key buffer, fed any sequence
// of key presses (any key code, scan code and modifiers), typed texts (any
// bytes), swallowed keys and reads: the game only ever reads whole keys
// (a character the font or the game knows, or 0 and a known scan code),
// and never more than fifteen between two looks at the keyboard.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/keyboard.h"
#include "platform/posix/signals.h"
#include "platform/sdl/events.h"
#include "platform/sdl/key_input.h"
#include "platform/sdl/window.h"

// What keyboard.cpp asks of the window and the signals: an open window
// with no events of its own.
void PumpEvents() {}
void WaitForEvents(int) {}
bool WindowOpen() { return true; }
void PresentFrame() {}
void PresentFrameIfDue() {}
void PollSignals() {}

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "fuzz check failed: %s\n", message.c_str());
  std::abort();
}

const SDL_Keycode Keys[] = {
    SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE, SDLK_TAB,  SDLK_F1,     SDLK_F4,    SDLK_F10,
    SDLK_F11,    SDLK_F12,    SDLK_UP,       SDLK_DOWN,      SDLK_LEFT, SDLK_RIGHT,  SDLK_HOME,  SDLK_END,
    SDLK_PAGEUP, SDLK_DELETE, SDLK_INSERT,   SDLK_a,         SDLK_q,    SDLK_z,      SDLK_0,     SDLK_1,
    SDLK_9,      SDLK_SPACE,  SDLK_RALT,     SDLK_LALT,      SDLK_KP_7, SDLK_PRINTSCREEN, SDLK_p, SDLK_w,
};
const SDL_Scancode Scancodes[] = {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_PERIOD,
                                  SDL_SCANCODE_A, SDL_SCANCODE_RETURN};
const uint16_t Modifiers[] = {KMOD_NONE, KMOD_LALT, KMOD_RALT, KMOD_LCTRL, KMOD_LSHIFT, KMOD_NUM,
                              KMOD_RALT | KMOD_LCTRL, KMOD_MODE};

// Every scan code the translation may give after a 0.
const std::set<int> ScanCodes = {
    15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  30,  31,  32,  33,  34,  35,  36,  37,
    38,  44,  45,  46,  47,  48,  49,  50,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  71,
    72,  73,  75,  77,  79,  80,  81,  82,  83,  120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
    133, 134};

bool KnownCharacter(uint8_t c) { return (c >= 1 && c <= 27) || (c >= 32 && c <= 126); }

// Reads every waiting key; gives how many there were.
int ReadAll() {
  int keys = 0;
  while (KeyPressed()) {
    if (++keys > 15) Fail("more than fifteen keys came out of the buffer at one look");
    const uint8_t c = ReadKey();
    if (c == 0) {
      if (!KeyPressed()) Fail("an extended key without its scan code");
      const uint8_t scan = ReadKey();
      if (ScanCodes.count(scan) == 0) Fail("an unknown scan code " + std::to_string(scan));
    } else if (!KnownCharacter(c)) {
      Fail("a character the game cannot show or use: " + std::to_string(c));
    }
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
