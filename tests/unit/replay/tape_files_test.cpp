// A recording holds the game's text files whole, as far as a recording can
// hold anything: a game over a table whose first line is longer than a
// megabyte checks as recorded, and one whose recording would be larger
// than any replay reads is said not to fit, the file left as it was; of
// two files whose names differ in case, it holds the one the game reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/game_data.h"
#include "support/work_folder.h"

namespace {

constexpr uint8_t EscKey = 27;
constexpr uint8_t F4 = 62;

// The default table whose first entry's name runs on for that many bytes
// more before its line ends.
std::string TableWithALongFirstLine(size_t more) {
  const std::string table = support::DefaultTable();
  return "TRACY   00200000" + std::string(more, 'x') + table.substr(table.find('\n') + 1);
}

// One run of the game on the scripted platform under the tape as chosen,
// by the table screen or straight from the title to the credits; the exit
// code the way out gives.
int PlayTaped(bool record, const std::string& path, bool byTheTable = true) {
  support::FreshGame();
  if (byTheTable) {
    scripted::PushExtended(F4);  // the table screen, which shows every entry
    scripted::PushKeyAt(2000, EscKey);
  }
  scripted::PushKeyAt(4000, EscKey);  // and quit
  try {
    if (record) {
      ChooseRecording(path.c_str());
    } else {
      ChooseReplay(path.c_str(), true);
    }
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    return FinishTape(halt.exitCode);
  } catch (const scripted::OutOfKeys&) {
    ADD_FAILURE() << "the game wanted more keys";
  }
  return -1;
}

TEST(TapeFiles, AGameOverATableWithAMegabyteAndAHalfLineChecksAsRecorded) {
  support::EnterEmptyWorkFolder();
  support::WriteBuiltDataFiles();
  // The first entry's name runs on for 1.5 MB before its line ends; the
  // nine entries after it are the default table's last nine.
  const std::string longTable = TableWithALongFirstLine(1'500'000);
  support::WriteFile("TOP 10.DAT", longTable);
  support::WriteFile("SPEED.DAT", "170");
  ASSERT_EQ(PlayTaped(true, "game.rec"), 0);
  EXPECT_EQ(support::ReadBytes("TOP 10.DAT"), longTable);
  testing::internal::CaptureStderr();
  const int checked = PlayTaped(false, "game.rec");
  // Taken before the expectation, which reads its message only on a failure.
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(checked, 0) << said;
}

TEST(TapeFiles, AGameTooLargeToRecordSaysSoAndLeavesTheFileAsItWas) {
  support::EnterEmptyWorkFolder();
  support::WriteBuiltDataFiles();
  // 9 MB at the start and 9 MB at the end: more than the 16 MiB a
  // recording may have.
  const std::string longTable = TableWithALongFirstLine(9'000'000);
  support::WriteFile("TOP 10.DAT", longTable);
  support::WriteFile("SPEED.DAT", "170");
  support::WriteFile("game.rec", "an older recording");
  testing::internal::CaptureStderr();
  EXPECT_EQ(PlayTaped(true, "game.rec", false), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "glimbos: game.rec: the recording cannot be written: it would be larger than any recording (16 MiB)\n");
  // Compared whole, without 18 MB of difference printed.
  EXPECT_TRUE(support::ReadBytes("game.rec") == "an older recording") << "the older recording was replaced";
  EXPECT_TRUE(support::ReadBytes("TOP 10.DAT") == longTable) << "the table changed";
}

// Beside the game's own "top 10.dat" and "speed.dat" the folder holds
// other files of the same names in capitals. The recording holds the ones
// the game read (the table screen shows the table), and checks as recorded.
TEST(TapeFiles, OfTwoNamesInOtherCasesTheOnesTheGameReads) {
  support::EnterEmptyWorkFolder();
  support::WriteBuiltDataFiles();
  const std::string table = support::DefaultTable();
  const std::string otherTable = "LOUIS   00999999\r\n" + table.substr(table.find('\n') + 1);
  support::WriteFile("top 10.dat", table);
  support::WriteFile("TOP 10.DAT", otherTable);
  support::WriteFile("speed.dat", "170");
  support::WriteFile("SPEED.DAT", "20");
  ASSERT_EQ(PlayTaped(true, "game.rec"), 0);
  const std::string recording = support::ReadBytes("game.rec");
  EXPECT_NE(recording.find("start speed \"170\"\n"), std::string::npos);
  EXPECT_NE(recording.find("start table \"TRACY   00200000\\r\\n\""), std::string::npos);
  EXPECT_EQ(recording.find("LOUIS   00999999"), std::string::npos);
  testing::internal::CaptureStderr();
  const int checked = PlayTaped(false, "game.rec");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(checked, 0) << said;
}

}  // namespace
