#include "platform/console.h"

#include "platform/code_page.h"
#include "platform/web/browser.h"

namespace {

// -1 stands for the console's own colour, the normal one.
struct Attribute {
  int foreground = -1;
  int background = -1;
  bool blink = false;
};
Attribute wanted;

// The page's text is Unicode: each code page 437 byte as its character
// in UTF-8, at most three bytes each.
int Utf8Of(const ShortString& text, char (&out)[3 * 256]) {
  int length = 0;
  for (int i = 0; i < text.Length(); ++i) {
    const uint32_t c = CodePage437Character(static_cast<uint8_t>(text[i]));
    if (c < 0x80) {
      out[length++] = static_cast<char>(c);
    } else if (c < 0x800) {
      out[length++] = static_cast<char>(0xC0 | c >> 6);
      out[length++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out[length++] = static_cast<char>(0xE0 | c >> 12);
      out[length++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out[length++] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return length;
}

}  // namespace

void ConsoleClear() { WebConsoleClear(); }

void ConsoleWrite(const ShortString& text) {
  if (text.Empty()) return;
  char utf8[3 * 256];
  const int length = Utf8Of(text, utf8);
  WebConsoleWrite(utf8, length, wanted.foreground, wanted.background, wanted.blink ? 1 : 0);
}

void ConsoleEndLine() { WebConsoleEndLine(); }

void ConsoleForeground(int colour) {
  wanted.blink = colour >= 16;
  wanted.foreground = colour & 15;
}

void ConsoleBackground(int colour) { wanted.background = colour & 7; }

void ConsoleNormalColours() { wanted = Attribute(); }
