// Any bytes as SPEED.DAT, and any keys on the speed screen: the speed read
// is the number its first three characters spell, kept within 0 to 300;
// the screen steps it one at a time; what is written reads back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scores/speed_file.h"
#include "scores/speed_menu.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/run.h"
#include "support/text_model.h"
#include "support/work_folder.h"

using namespace support;

namespace {

int16_t Within(int32_t speed) { return static_cast<int16_t>(speed < 0 ? 0 : speed > 300 ? 300 : speed); }

// The speed screen's rule: '+' and '-' step within 0 to 300, an extended
// key counts by its second byte, Enter ends.
int16_t StepsOf(int16_t speed, const std::vector<uint8_t>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    uint8_t key = keys[i];
    if (key == 0 && i + 1 < keys.size()) key = keys[++i];
    if (key == '+' && speed < 300) ++speed;
    if (key == '-' && speed > 0) --speed;
    if (key == 13) break;
  }
  return speed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterWorkFolder();
  FreshGame();
  RemoveFile("SPEED.DAT");
  const int descriptors = OpenDescriptors();

  FuzzedDataProvider input(data, size);
  std::vector<uint8_t> keys = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 48));
  keys.push_back(13);
  const std::string file = input.ConsumeRemainingBytesAsString();
  WriteFile("SPEED.DAT", file);

  const int16_t stored = Within(NumberOf(LineOf(ModelOf(file), 1).substr(0, 3)));
  const int16_t chosen = StepsOf(stored, keys);
  int16_t read = -1, menu = -1, again = -1;
  for (uint8_t key : keys) scripted::PushKey(key);
  Outcome outcome = RunToEnd([&] {
    if (!SpeedFileExists()) Fail("SPEED.DAT is there but not found");
    read = ReadSpeed();
    menu = SpeedMenu(read);
    WriteSpeed(menu);
    again = ReadSpeed();
  });
  if (outcome.halted || outcome.outOfKeys) Fail("the speed file or screen stopped the program");
  if (read != stored) Fail("read " + std::to_string(read) + ", the file spells " + std::to_string(stored));
  if (menu != chosen) Fail("the screen gave " + std::to_string(menu) + ", the keys make " + std::to_string(chosen));
  if (!FileHolds("SPEED.DAT", std::to_string(chosen))) Fail("written as \"" + ReadBytes("SPEED.DAT") + "\"");
  if (again != chosen) Fail("the speed written does not read back");
  if (!FolderHolds({"SPEED.DAT"})) Fail("the folder holds more than the file:\n" + FolderListing());
  if (OpenDescriptors() != descriptors) Fail("a file was left open");
  EndInput();
  return 0;
}
