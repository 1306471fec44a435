// Any bytes as TOP 10.DAT: every entry reads as its line's first sixteen
// characters, the place test finds the first lower score from the top,
// and a new entry rewrites the file as exactly ten lines with the rest
// moved down, while the old file stays whole until the name is typed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scores/hiscore_file.h"
#include "scores/hiscore_view.h"
#include "scores/name_entry.h"
#include "support/fresh_state.h"
#include "support/run.h"
#include "support/text_model.h"
#include "support/work_folder.h"

using namespace support;

namespace {

// The three spellings a player's copy of the file may have.
const char* const StoredNames[3] = {"TOP 10.DAT", "top 10.dat", "Top 10.Dat"};

std::string RowOf(const TextModel& model, int place) {
  std::string row = LineOf(model, static_cast<size_t>(place)).substr(0, 16);
  row.resize(16, ' ');
  return row;
}

// The name the entry screen makes of the keys.
std::string NameOf(const std::vector<uint8_t>& keys) {
  std::string name;
  for (size_t i = 0; i < keys.size(); ++i) {
    uint8_t key = keys[i];
    if (key == 0) {
      ++i;
    } else if (key == 8) {
      if (!name.empty()) name.pop_back();
    } else if (key == 13) {
      break;
    } else if (key != 26 && name.size() < 8) {
      name += static_cast<char>(key);
    }
  }
  name.resize(8, ' ');
  return name;
}

std::string EightDigits(int32_t score) {
  std::string text = std::to_string(score > 99999999 ? 99999999 : score);
  while (text.size() < 8) text = "0" + text;
  return text;
}

std::string Text(const ShortString& text) { return std::string(text.CStr(), static_cast<size_t>(text.Length())); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterWorkFolder();
  FreshGame();
  const int descriptors = OpenDescriptors();

  FuzzedDataProvider input(data, size);
  const std::string stored = StoredNames[input.ConsumeIntegralInRange<int>(0, 2)];
  // The last input left its table alone (checked at its end); one of
  // another name goes, one of this name is written over.
  static std::string left;
  if (!left.empty() && left != stored) RemoveFile(left);
  left = stored;
  const int32_t score = input.ConsumeIntegral<int32_t>();
  const uint8_t player = input.ConsumeBool() ? 2 : 1;
  const uint8_t fallbackPlace = input.ConsumeIntegralInRange<uint8_t>(1, 10);
  std::vector<uint8_t> keys = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 24));
  // Enter at the end, after the second byte of an extended key left open.
  size_t key = 0;
  while (key < keys.size()) key += keys[key] == 0 ? 2 : 1;
  if (key > keys.size()) keys.push_back('q');
  keys.push_back(13);
  const std::string file = input.ConsumeRemainingBytesAsString();
  WriteFile(stored, file);
  const TextModel model = ModelOf(file);
  std::string rows[11];
  for (int p = 0; p <= 10; ++p) rows[p] = RowOf(model, p);

  bool qualified = false;
  uint8_t place = 0;
  for (int p = 10; p >= 1; --p)
    if (NumberOf(rows[p].substr(8)) < score) place = static_cast<uint8_t>(p), qualified = true;

  Outcome outcome = RunToEnd([&] {
    if (!HiScoreFileExists()) Fail("TOP 10.DAT is there but not found");
    for (uint8_t p = 1; p <= 10; ++p) {
      ShortString name, scoreText;
      ReadHiScoreEntry(p, name, scoreText);
      if (Text(name) + Text(scoreText) != rows[p]) Fail("entry " + std::to_string(p) + " reads otherwise");
    }
    uint8_t found = 77;
    const bool entered = HiScorePlace(score, found);
    if (entered != qualified || found != (qualified ? place : 77))
      Fail("the place test gave " + std::to_string(entered) + " at " + std::to_string(found));

    // The old table must stay whole while the name is typed.
    {
      FileWatch table(stored);
      size_t next = 0;
      scripted::SetKeyFeeder([&] {
        if (!table.Holds(file)) Fail("the table changed before the name was typed");
        if (next < keys.size()) scripted::PushKey(keys[next++]);
      });
      InsertHiScore(qualified ? place : fallbackPlace, player, score);
      scripted::SetKeyFeeder(nullptr);
    }
    scripted::PushKeys("x\r");
    ShowHiScores();
  });
  if (outcome.halted || outcome.outOfKeys) Fail("the table stopped the program");

  const int at = qualified ? place : fallbackPlace;
  std::string expected;
  for (int p = 1; p <= 10; ++p) {
    expected += p < at ? rows[p] : p == at ? NameOf(keys) + EightDigits(score) : rows[p - 1];
    expected += "\r\n";
  }
  if (!FileHolds(stored, expected)) Fail("the table was rewritten wrongly");
  if (!FolderHolds({stored})) Fail("the folder holds more than the table:\n" + FolderListing());
  if (OpenDescriptors() != descriptors) Fail("a file was left open");
  EndInput();
  return 0;
}
