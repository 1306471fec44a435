#include "platform/console.h"

#include "platform/code_page.h"
#include "platform/web/browser.h"
#include "platform/web/page_state.h"

namespace {

// The page's text is Unicode: each code page 437 byte as its character
// in UTF-8, at most three bytes each.
int Utf8Of(const ShortString& text, char (&out)[3 * 256]) {
  int length = 0;
  for (int i = 0; i < text.Length(); ++i)
    length += PutUtf8(CodePage437Character(static_cast<uint8_t>(text[i])), out + length);
  return length;
}

}  // namespace

void ConsoleClear() { WebConsoleClear(); }

void ConsoleWrite(const ShortString& text) {
  if (text.Empty()) return;
  char utf8[3 * 256];
  const int length = Utf8Of(text, utf8);
  WebConsoleWrite(utf8, length, Page.console.foreground, Page.console.background, Page.console.blink ? 1 : 0);
}

void ConsoleEndLine() { WebConsoleEndLine(); }

void ConsoleForeground(int colour) {
  Page.console.blink = colour >= 16;
  Page.console.foreground = colour & 15;
}

void ConsoleBackground(int colour) { Page.console.background = colour & 7; }

void ConsoleNormalColours() { Page.console = PageState::Attribute(); }
