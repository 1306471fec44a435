// A small program on the real platform for the whole-program tests: it
// opens the picture, draws a known pattern and reports what the platform
// gives it, one line at a time on stdout.
//
//   platform_probe keys      pattern on screen, then every byte ReadKey gives
//   platform_probe whole     the same with whole-pixel scaling (--integer-scale)
//   platform_probe stripes   white rows on black in the top half, white columns
//                            in the bottom half, then like keys
//   platform_probe checks    a white and black checkerboard; each key read
//                            puts the next of the pattern, the pattern with
//                            scattered dots changed and the checkerboard
//                            again, then prints "key N"
//   platform_probe buffer    pattern, waits for a file GO, then every waiting byte
//   platform_probe mode      asks for 0x13, then 0x03, printing the mode after each
//   platform_probe mode hold the same, then waits in text mode
//   platform_probe halt N    opens the picture and halts with N
//   platform_probe console   colours and text on the console, then halts with 0
//   platform_probe hold      colours on, then a long delay (to be signalled)
//   platform_probe write     starts writing "top 10.dat", then a long delay
//   platform_probe tone      a tone that sounds until the program is signalled
//   platform_probe beep F [V] F Hz for 100 ms at volume V (default 100), then
//                            silence (for the disk audio driver)
//   platform_probe clicks    the picture, then three clicks (200 Hz, 10 ms) 300 ms apart,
//                            printing for each "click A B C D": the monotonic ns just
//                            before and after the tone was asked for (A, B) and
//                            before and after it was stopped (C, D)
//   platform_probe time      the time of day, read over and over for a second
//   platform_probe steps [awake]  the picture and a 440 Hz tone, then a step
//                            every 20 ms: "step N T R", T the time of day in
//                            hundredths, R the monotonic clock in seconds;
//                            awake: as with --no-sleep
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/keyboard.h"
#include "platform/player_settings.h"
#include "platform/speaker.h"
#include "platform/timer.h"
#include "support/real_program.h"

namespace {

void Say(const char* text) {
  std::printf("%s\n", text);
  std::fflush(stdout);
}

// Every colour many times over, no two neighbours alike.
void DrawPattern() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) Screen[x + ScreenWidth * y] = static_cast<uint8_t>((x + 7 * y) & 255);
}

// The pattern with scattered single pixels and short runs of three in
// other colours: what a frame that changes little changes.
uint8_t DotAt(int x, int y) {
  const bool changed = (x * 7 + y * 13) % 61 == 0 || (y % 40 == 20 && x % 50 < 3);
  return static_cast<uint8_t>(((x + 7 * y) & 255) ^ (changed ? 0x5A : 0));
}

bool OpenPicture() {
  SetVideoMode(GraphicsMode);
  if (CurrentVideoMode() != GraphicsMode) {
    Say("no picture");
    return false;
  }
  DrawPattern();
  return true;
}

void EchoKeys() {
  for (;;) {
    std::printf("key %d\n", ReadKey());
    std::fflush(stdout);
  }
}

// The monotonic clock the speaker stamps each change of the tone with.
long long MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Exists(const char* name) {
  FILE* file = std::fopen(name, "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

int Main(int argc, char** argv) {
  const char* command = argc > 1 ? argv[1] : "";
  if (std::strcmp(command, "whole") == 0) {
    WholePixelScale = true;
    command = "keys";
  }
  if (std::strcmp(command, "keys") == 0) {
    if (!OpenPicture()) Halt(2);
    Delay(1);  // shown
    Say("ready");
    EchoKeys();
  }
  if (std::strcmp(command, "stripes") == 0) {
    if (!OpenPicture()) Halt(2);
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        Screen[x + ScreenWidth * y] = ((y < ScreenHeight / 2 ? y : x) & 1) ? 15 : 0;
    Delay(1);
    Say("ready");
    EchoKeys();
  }
  if (std::strcmp(command, "checks") == 0) {
    if (!OpenPicture()) Halt(2);
    static const char* const pictures[] = {"checks", "pattern", "dots"};
    for (int picture = 0;; picture = (picture + 1) % 3) {
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
          Screen[x + ScreenWidth * y] = picture == 0   ? (((x + y) & 1) ? 15 : 0)
                                        : picture == 1 ? static_cast<uint8_t>((x + 7 * y) & 255)
                                                       : DotAt(x, y);
      Delay(1);
      Say(pictures[picture]);
      std::printf("key %d\n", ReadKey());
      std::fflush(stdout);
    }
  }
  if (std::strcmp(command, "buffer") == 0) {
    if (!OpenPicture()) Halt(2);
    Delay(1);
    Say("ready");
    // Keys pile up in the buffer while the program only waits.
    while (!Exists("GO")) Delay(20);
    Delay(200);
    while (KeyPressed()) std::printf("key %d\n", ReadKey());
    Say("end");
    Halt(0);
  }
  if (std::strcmp(command, "mode") == 0) {
    SetVideoMode(GraphicsMode);
    std::printf("mode %d\n", CurrentVideoMode());
    std::fflush(stdout);
    SetVideoMode(TextMode);
    std::printf("mode %d\n", CurrentVideoMode());
    std::fflush(stdout);
    if (argc > 2) Delay(60000);  // "mode hold": stays in text mode to be looked at
    Halt(0);
  }
  if (std::strcmp(command, "halt") == 0) {
    if (!OpenPicture()) Halt(2);
    Delay(1);
    Halt(argc > 2 ? std::atoi(argv[2]) : 0);
  }
  if (std::strcmp(command, "console") == 0) {
    ConsoleClear();
    ConsoleForeground(15);
    ConsoleBackground(12);
    ConsoleWrite("RED");
    ConsoleNormalColours();
    ConsoleEndLine();
    ConsoleForeground(20);
    ConsoleWrite("BLINK");
    ConsoleForeground(9);
    ConsoleWrite("BLUE");
    ConsoleEndLine();
    Halt(0);
  }
  if (std::strcmp(command, "hold") == 0) {
    ConsoleForeground(14);
    ConsoleBackground(1);
    ConsoleWrite("held");
    ConsoleEndLine();
    Delay(60000);
    Halt(0);
  }
  if (std::strcmp(command, "write") == 0) {
    TextFile file;
    if (!CreateText(file, "top 10.dat")) Halt(2);
    for (int i = 0; i < 1000; ++i) {
      WriteText(file, "HALF WRITTEN LINE");
      WriteTextLineEnd(file);
    }
    Say("writing");
    Delay(60000);
    CloseText(file);
    Halt(0);
  }
  if (std::strcmp(command, "tone") == 0) {
    SpeakerTone(440);
    Say("sounding");
    Delay(60000);
    Halt(0);
  }
  if (std::strcmp(command, "beep") == 0) {
    if (argc > 3) SpeakerVolume = std::atoi(argv[3]);
    Delay(100);
    SpeakerTone(static_cast<uint16_t>(argc > 2 ? std::atoi(argv[2]) : 440));
    Delay(100);
    SpeakerOff();
    Delay(200);
    Halt(0);
  }
  if (std::strcmp(command, "clicks") == 0) {
    if (!OpenPicture()) Halt(2);
    for (int i = 0; i < 3; ++i) {
      Delay(300);
      const long long beforeOn = MonotonicNs();
      SpeakerTone(200);
      const long long afterOn = MonotonicNs();
      Delay(10);
      const long long beforeOff = MonotonicNs();
      SpeakerOff();
      const long long afterOff = MonotonicNs();
      std::printf("click %lld %lld %lld %lld\n", beforeOn, afterOn, beforeOff, afterOff);
      std::fflush(stdout);
    }
    Delay(300);
    Halt(0);
  }
  if (std::strcmp(command, "steps") == 0) {
    if (argc > 2 && std::strcmp(argv[2], "awake") == 0) SleepWhenAway = false;
    if (!OpenPicture()) Halt(2);
    SpeakerTone(440);
    for (long step = 0;; ++step) {
      Delay(20);
      TimeOfDay t = GetTimeOfDay();
      long hundredths = ((t.hours * 60L + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
      double real = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      std::printf("step %ld %ld %.3f\n", step, hundredths, real);
      std::fflush(stdout);
    }
  }
  if (std::strcmp(command, "time") == 0) {
    for (int i = 0; i < 500; ++i) {
      TimeOfDay t = GetTimeOfDay();
      std::printf("%d %d %d %d\n", t.hours, t.minutes, t.seconds, t.hundredths);
      Delay(2);
    }
    Halt(0);
  }
  std::fprintf(
      stderr,
      "usage: platform_probe keys|whole|stripes|checks|buffer|mode|halt N|console|hold|write|tone|beep F [V]|clicks|time|steps [awake]\n");
  return 2;
}

int main(int argc, char** argv) {
  return support::RunRealProgram([&] { return Main(argc, argv); });
}
