/*
 * Fetches a second byte only when the first is 0.
 */
#include "input/key_code.h"

#include "platform/keyboard.h"

uint8_t ReadKeyCode() {
  const uint8_t code = ReadKey();
  return code != 0 ? code : ReadKey();
}
