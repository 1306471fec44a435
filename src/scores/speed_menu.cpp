/*
 * Runs the speed screen as a loop that redraws the value, waits for a key and steps by one, until
 * Enter returns the result for the caller to store and apply.
 */
#include "scores/speed_menu.h"

#include "gfx/menu_line.h"
#include "gfx/pixels.h"
#include "input/key_code.h"
#include "scores/speed_file.h"
#include "sound/effects.h"

ShortString ThreeDigitText(int16_t number) { return ZeroPadded(DecimalText(number), SpeedDigits); }

int16_t SpeedMenu(int16_t speed) {
  FillBox(0, 72, 319, 199, 0);
  DrawMenuLine(90, 115, 1, 9, "+:   INCREASE SPEED");
  DrawMenuLine(90, 130, 1, 9, "-:   DECREASE SPEED");
  DrawMenuLine(66, 145, 4, 12, "ENTER:   DONE");
  uint8_t key;
  do {
    FillBox(90, 85, 150, 92, 0);
    DrawMenuLine(90, 85, 2, 10, ShortString("SPEED: ") + ThreeDigitText(speed));
    key = ReadKeyCode();
    if (key == '+') {
      // At 300 the key still clicks, but the speed stays.
      if (speed < FastestGameSpeed) ++speed;
      PlayClick();
    } else if (key == '-') {
      if (speed > SlowestGameSpeed) --speed;
      PlayClick();
    }
  } while (key != KeyEnter);
  PlayClick();
  return speed;
}
