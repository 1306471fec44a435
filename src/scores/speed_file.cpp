/*
 * Keeps the game speed as a line of decimal text in a file, written under the text file lock and
 * brought into range when read back.
 */
#include "scores/speed_file.h"

#include "platform/files.h"
#include "scores/file_checks.h"
#include "scores/whole_number.h"

namespace {
constexpr const char* SpeedFileName = "speed.dat";
}  // namespace

bool SpeedFileExists() { return TextFileExists(SpeedFileName); }

int16_t ReadSpeed() {
  TextFile file;
  if (!OpenTextRead(file, SpeedFileName)) StopWithFileError("SPEED.DAT");
  // Only the first three characters count, so "2500" is read as 250.
  ShortString text = ReadTextLine(file).Sub(0, SpeedDigits);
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
  LockTextFile(SpeedFileName);
  if (!CreateText(file, SpeedFileName)) {
    // Given back before the error stop, so the program does not stop holding the lock.
    UnlockTextFile();
    StopWithFileError("SPEED.DAT");
  }
  WriteText(file, DecimalText(speed));
  CloseText(file);
  UnlockTextFile();
}
