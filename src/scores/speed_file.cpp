#include "scores/speed_file.h"

#include "gfx/pixels.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "scores/file_checks.h"
#include "scores/menu_line.h"
#include "scores/whole_number.h"
#include "sound/effects.h"

namespace {
constexpr const char* SpeedFileName = "speed.dat";
constexpr int SpeedTextWidth = 3;
}  // namespace

bool SpeedFileExists() { return TextFileExists(SpeedFileName); }

int16_t ReadSpeed() {
  TextFile file;
  if (!OpenTextRead(file, SpeedFileName)) StopWithFileError("SPEED.DAT");
  ShortString text = ReadTextLine(file).Sub(0, SpeedTextWidth);
  CloseText(file);
  // Three characters always fit 16 bits; a hand-edited value outside the
  // speed screen's range is brought into it.
  int32_t speed = WholeNumberValue(text);
  if (speed < SlowestGameSpeed) speed = SlowestGameSpeed;
  if (speed > FastestGameSpeed) speed = FastestGameSpeed;
  return static_cast<int16_t>(speed);
}

void WriteSpeed(int16_t speed) {
  TextFile file;
  if (!CreateText(file, SpeedFileName)) StopWithFileError("SPEED.DAT");
  WriteText(file, DecimalText(speed));
  CloseText(file);
}

ShortString ThreeDigitText(int16_t number) { return ZeroPadded(DecimalText(number), SpeedTextWidth); }

int16_t SpeedMenu(int16_t speed) {
  FillBox(0, 72, 319, 199, 0);
  DrawMenuLine(90, 115, 1, 9, "+:   INCREASE SPEED");
  DrawMenuLine(90, 130, 1, 9, "-:   DECREASE SPEED");
  DrawMenuLine(66, 145, 4, 12, "ENTER:   DONE");
  uint8_t key;
  do {
    FillBox(90, 85, 150, 92, 0);
    DrawMenuLine(90, 85, 2, 10, ShortString("SPEED: ") + ThreeDigitText(speed));
    key = ReadKey();
    if (key == 0) key = ReadKey();
    if (key == '+') {
      if (speed < FastestGameSpeed) ++speed;
      PlayClick();
    } else if (key == '-') {
      if (speed > SlowestGameSpeed) --speed;
      PlayClick();
    }
  } while (key != 13);
  PlayClick();
  return speed;
}
