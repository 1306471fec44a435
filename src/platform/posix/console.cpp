#include "platform/console.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/posix/signals.h"
#include "platform/posix/terminal.h"

namespace {

// -1 stands for the terminal's own colour, which is the normal one.
struct Attribute {
  int foreground = -1;
  int background = -1;
  bool blink = false;
  bool operator==(const Attribute& other) const {
    return foreground == other.foreground && background == other.background && blink == other.blink;
  }
};

struct Console {
  bool checked = false;
  bool terminal = false;
  Attribute wanted;
  Attribute shown;  // what the terminal was last told
};
Console console;

bool OnTerminal() {
  if (!console.checked) {
    console.checked = true;
    console.terminal = isatty(STDOUT_FILENO) == 1;
  }
  return console.terminal;
}

// Text colours in the PC's order (blue first) to the ANSI order (red first).
constexpr int AnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void Put(const char* bytes, size_t count) {
  std::fwrite(bytes, 1, count, stdout);
}

// Tells the terminal the wanted colours if they differ from the shown ones.
void ShowColours() {
  if (!OnTerminal() || console.wanted == console.shown) return;
  const Attribute& a = console.wanted;
  char sequence[32];
  int length = std::snprintf(sequence, sizeof sequence, "\033[0");
  if (a.blink) length += std::snprintf(sequence + length, sizeof sequence - length, ";5");
  if (a.foreground >= 0) {
    int base = a.foreground >= 8 ? 90 : 30;
    length += std::snprintf(sequence + length, sizeof sequence - length, ";%d", base + AnsiColour[a.foreground & 7]);
  }
  if (a.background >= 0)
    length += std::snprintf(sequence + length, sizeof sequence - length, ";%d", 40 + AnsiColour[a.background]);
  length += std::snprintf(sequence + length, sizeof sequence - length, "m");
  Put(sequence, static_cast<size_t>(length));
  console.shown = a;
  NoteTerminalColours(!(a == Attribute()));
}

// Everything is flushed at once: the program may block or do slow work
// right after any console call.
void Flush() { std::fflush(stdout); }

}  // namespace

void ConsoleClear() {
  PollSignals();
  if (!OnTerminal()) return;
  ShowColours();
  static const char clear[] = "\033[2J\033[H";
  Put(clear, sizeof clear - 1);
  Flush();
}

void ConsoleWrite(const ShortString& text) {
  PollSignals();
  if (text.Empty()) return;
  ShowColours();
  Put(text.CStr(), static_cast<size_t>(text.Length()));
  Flush();
}

void ConsoleEndLine() {
  PollSignals();
  ShowColours();
  Put("\n", 1);
  Flush();
}

void ConsoleForeground(int colour) {
  console.wanted.blink = colour >= 16;
  console.wanted.foreground = colour & 15;
}

void ConsoleBackground(int colour) { console.wanted.background = colour & 7; }

void ConsoleNormalColours() { console.wanted = Attribute(); }

void RestoreTerminal() {
  Flush();
  if (ResetTerminalColours()) console.shown = Attribute();
}
