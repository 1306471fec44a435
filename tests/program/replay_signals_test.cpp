// --check and --replay asked to end from outside: SIGTERM, SIGINT and
// SIGHUP, soon after the start or well into a long game, once or twice.
// Each ends with 128 + the signal, says nothing of a difference the
// signal made up, and leaves no private folder behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "support/file_bytes.h"

namespace {

// 64-bit FNV-1a, as a recording names its data files.
std::string DataHash(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// A game that opens the table screen (F4, whose clicks are the tones) and
// stays there for a billion calls, reading one clock time: a check of it
// runs for half a minute and a replay for days.
std::string LongRecording(const harness::Folder& dir) {
  std::string text = "GLIMBOS RECORDING 1\nversion 1.18\n";
  text += "sprites " + DataHash(dir.Read("SPRITES.DAT")) + "\n";
  text += "levels " + DataHash(dir.Read("LEVELS.DAT")) + "\n";
  text += "graphics yes\nstart speed missing\nstart table missing\n";
  text += "inputs\nkey 1 0\nkey 2 62\nclock 3 12:00:00.00 x999999990\n";
  text += "outputs\ntone 2 200\ntone 2 off\ntone 2 200\ntone 2 off\n";
  text += "final speed missing\nfinal table missing\nend 1000000000 9 exit 0\n";
  return text;
}

enum class Mode { Check, Replay };
enum class Moment { Soon, Late };

struct SignalCase {
  const char* name;
  Mode mode;
  int signalNumber;
  Moment moment;
  bool twice;
};

const SignalCase Cases[] = {
    {"CheckSigtermSoon", Mode::Check, SIGTERM, Moment::Soon, false},
    {"CheckSigtermLate", Mode::Check, SIGTERM, Moment::Late, false},
    {"CheckSigtermTwice", Mode::Check, SIGTERM, Moment::Late, true},
    {"CheckSigintSoon", Mode::Check, SIGINT, Moment::Soon, false},
    {"CheckSigintLate", Mode::Check, SIGINT, Moment::Late, false},
    {"CheckSigintTwice", Mode::Check, SIGINT, Moment::Soon, true},
    {"CheckSighupSoon", Mode::Check, SIGHUP, Moment::Soon, false},
    {"CheckSighupLate", Mode::Check, SIGHUP, Moment::Late, false},
    {"ReplaySigtermSoon", Mode::Replay, SIGTERM, Moment::Soon, false},
    {"ReplaySigintSoon", Mode::Replay, SIGINT, Moment::Soon, true},
    {"ReplaySigtermLate", Mode::Replay, SIGTERM, Moment::Late, false},
    {"ReplaySigtermTwice", Mode::Replay, SIGTERM, Moment::Late, true},
    {"ReplaySigintLate", Mode::Replay, SIGINT, Moment::Late, false},
    {"ReplaySighupLate", Mode::Replay, SIGHUP, Moment::Late, false},
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class ReplaySignals : public harness::XTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(ReplaySignals, EndWithTheSignalsCodeAndLeaveNothing) {
  const SignalCase& c = GetParam();
  harness::Folder dir, temporary;
  harness::CopyGameData(dir);
  dir.Write("long.rec", LongRecording(dir));
  const std::vector<std::string> before = dir.Names();

  harness::Launch launch;
  launch.binary = GLIMBOS_BINARY;
  launch.folder = dir.Path();
  launch.environment = {"TMPDIR=" + temporary.Path()};
  if (c.mode == Mode::Check) {
    launch.arguments = {"--check", "long.rec"};
  } else {
    launch.display = Display();
    launch.arguments = {"--window", "--replay", "long.rec"};
  }
  harness::Process game;
  ASSERT_TRUE(game.Start(launch));
  // Soon: the moment the replay has made its private folder, when a
  // golden check is in its first milliseconds; late: well into the table
  // screen's loop, the replay's window up.
  const double until = harness::Now() + 10;
  while (temporary.Names().empty() && game.Running() && harness::Now() < until) harness::Sleep(0.0005);
  ASSERT_EQ(temporary.Names().size(), 1u) << "no private folder while it plays: " << game.Errors();
  if (c.moment == Moment::Late) {
    if (c.mode == Mode::Replay) {
      ASSERT_FALSE(game.FindWindow().empty());
    }
    harness::Sleep(0.3);
    ASSERT_TRUE(game.Running()) << game.Errors();
  }
  game.Signal(c.signalNumber);
  if (c.twice) game.Signal(c.signalNumber);
  EXPECT_EQ(game.Wait(5), 128 + c.signalNumber);
  EXPECT_EQ(game.Errors(), "");
  EXPECT_EQ(game.Output().find("as recorded"), std::string::npos) << game.Output();
  EXPECT_EQ(temporary.List(), "");
  EXPECT_EQ(dir.Names(), before);
}

INSTANTIATE_TEST_SUITE_P(Signals, ReplaySignals, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

}  // namespace
