// What --check says of a recording edited by hand, as docs/recording.md
// documents it: the line on stderr and the exit code, for a golden
// recording changed one way at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/version.h"
#include "scripted_check.h"
#include "support/file_bytes.h"

namespace {

// One edit of the recording and what the check must make of it. In the cases below, exit code 1
// goes with a game that comes out otherwise than the text says, and 2 with a text that is itself
// refused.
struct HandEdit {
  const char* what;
  std::string from, to;  // the first from in the recording becomes to
  int exitCode;
  std::string said;  // after "glimbos: check.rec: "
};

TEST(CheckMessages, HandEditsGiveTheDocumentedLineAndExitCode) {
  // Built from GlimbosVersion, so that the two version messages follow the program's version while
  // the edited text stays at 1.18.
  const std::string other = std::string("this is GLIMBOS ") + GlimbosVersion;
  // The game is not touched, so the edited value is what is expected and the untouched one is what
  // comes. "170" against "171" differs from byte 3, counting from 1. A repeat counts its own
  // reading: x3 leaves 2 more to come, and x2 needs one free call where there is none.
  const std::vector<HandEdit> edits = {
      {"a surface differs at a checkpoint", "surface 16 13 0acbd907482d4cf6", "surface 16 13 0000000000000000", 1,
       "call 13, checkpoint 16: expected surface 0000000000000000, came surface 0acbd907482d4cf6"},
      {"a final file differs at the end", "final speed \"170\"", "final speed \"171\"", 1,
       "call 43117, the end: expected SPEED.DAT of 3 bytes as recorded, came 3 bytes that differ from byte 3"},
      {"no graphics mode: the game ends before its first call", "graphics yes", "graphics no", 1,
       "call 0, the end: expected the end after call 43117 with exit code 0, came exit code 1"},
      {"two spaces between fields", "key 14 80", "key  14 80", 2,
       "line 19: the fields of a line are one space apart, with none at either end"},
      {"a space at the end of a line", "key 14 80\n", "key 14 80 \n", 2,
       "line 19: the fields of a line are one space apart, with none at either end"},
      {"a clock repeat with no room before the next reading", "clock 5 12:11:52.52\n", "clock 5 12:11:52.52 x2\n", 2,
       "line 14: a clock reading repeated 2 times, but only 0 calls that no entry lists come before the next clock "
       "reading"},
      {"a clock repeat the game does not read to its end", "clock 42 12:11:58.07\n", "clock 42 12:11:58.07 x3\n", 1,
       "call 77: expected 2 more GetTimeOfDay giving 12:11:58.07 before 12:12:02.90, came GetTimeOfDay"},
      {"another version", "version 1.18", "version 9.99", 2, "recorded by GLIMBOS 9.99; " + other},
      {"a newer format", "GLIMBOS RECORDING 1\n# One game of GLIMBOS, call by call; docs/recording.md says how to "
                         "read it.\nversion 1.18",
       "GLIMBOS RECORDING 2\nversion 9.99", 2, "recorded by GLIMBOS 9.99 in format 2; " + other + ", which reads format 1"},
  };
  // The kept 1.18 recording, since the edits and messages quote its hashes, call numbers and line
  // numbers.
  const std::string golden = support::ReadBytes(SOURCE_DIR "/tests/recordings/1.18/solo_crashes.rec");
  ASSERT_FALSE(golden.empty());
  for (const HandEdit& edit : edits) {
    // A fresh copy each time, so edits never add up.
    std::string text = golden;
    const size_t at = text.find(edit.from);
    // Without this stop, replace would throw on npos when an edit no longer matches the recording.
    ASSERT_NE(at, std::string::npos) << edit.what;
    text.replace(at, edit.from.size(), edit.to);
    std::string said;
    EXPECT_EQ(CheckOnScripted(text, said), edit.exitCode) << edit.what;
    // The whole of stderr is compared, so a second line would fail too.
    EXPECT_EQ(said, "glimbos: check.rec: " + edit.said + "\n") << edit.what;
  }
}

}  // namespace
