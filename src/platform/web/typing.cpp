// A name typed on a phone's own keyboard: the page shows a text field
// while the game reads a name, and what is typed into it reaches the
// game as the characters it types, as the desktop's text input does.
#include "platform/web/typing.h"

#include <emscripten.h>

#include "platform/code_page.h"
#include "platform/key_buffer.h"
#include "platform/steering.h"
#include "platform/web/browser.h"
#include "platform/web/page_state.h"

void ShowNameField() {
  const bool typing = CurrentSteering() == Steering::Name;
  if (typing == Page.nameFieldShown) return;
  Page.nameFieldShown = typing;
  WebNameField(typing ? 1 : 0);
}

// A character typed into the field: 1 when the game got it, 0 when code
// page 437 has no such character.
extern "C" EMSCRIPTEN_KEEPALIVE int WebTyped(int codePoint) {
  // A control character is no character typed.
  const uint8_t byte = codePoint < ' ' ? 0 : CodePage437Byte(static_cast<uint32_t>(codePoint));
  if (byte == 0) return 0;
  PostCharacter(byte);
  return 1;
}
