// The new-high-score screen: typing the name, and the table rewrite.
#include "scores/name_entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/pixels.h"
#include "platform/steering.h"
#include "scores/hiscore_file.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"
#include "support/screen_texts.h"
#include "support/text_lines.h"

namespace {

using support::Clicks;
using support::DefaultTable;
using support::ExitCodeOf;

using support::Extended;

// The name is expected filled to eight characters. The clicks are one for each key pressed, Enter
// included, whether or not the key changes the name.
struct NameCase {
  const char* what;
  std::string keys;
  std::string name;
  int clicks;
};

TEST(EnterHiScoreName, TakesUpToEightCharactersAsTyped) {
  // A ninth character clicks but is not stored, so the Backspace after it takes away H, not I. An
  // extended key is two bytes but one click: three of them, A and Enter make five. The literal
  // after byte 26 is split because b is a hex digit and would otherwise become part of the escape.
  const std::vector<NameCase> cases = {
      {"Enter at once", "\r", "        ", 1},
      {"lower case is kept", "tracy\r", "tracy   ", 6},
      {"eight characters", "ABCDEFGH\r", "ABCDEFGH", 9},
      {"a ninth is ignored but clicks", "ABCDEFGHI\r", "ABCDEFGH", 10},
      {"Backspace after the ninth removes the eighth", "ABCDEFGHI\b\r", "ABCDEFG ", 11},
      {"Backspace on an empty name", "\b\b\r", "        ", 3},
      {"Backspace in the middle", "AB\bC\r", "AC      ", 5},
      {"extended keys click and are ignored", Extended(72) + Extended(59) + "A" + Extended(30) + "\r", "A       ", 5},
      {"byte 26 cannot stand in a name", "a\x1a" "b\r", "ab      ", 4},
      {"control characters are kept", "\x1b\t!\r", "\x1b\t!     ", 4},
      {"digits, space and punctuation", "1 2.-?\r", "1 2.-?  ", 7},
      {"code page 437 letters as their bytes", "\x82\x81\xe1\x9c\x80\xff\r", "\x82\x81\xe1\x9c\x80\xff  ", 7},
  };
  for (const auto& c : cases) {
    // Clicks counts over the whole tone log, so the log must be empty before each case.
    scripted::Reset();
    scripted::PushKeys(c.keys);
    ShortString name = EnterHiScoreName(1, 123);
    EXPECT_EQ(std::string(name.CStr(), name.Length()), c.name) << c.what;
    EXPECT_EQ(Clicks(), c.clicks) << c.what;
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what;
  }
}

// A pad types by what the keys steer: a name while the screen waits for
// its keys, the menus after it, and each name anew.
TEST(EnterHiScoreName, TellsThatTheKeysTypeAName) {
  scripted::Reset();
  // Steering is state outside the screen; resetting it keeps what an earlier test told from
  // deciding the result.
  ResetSteering();
  std::vector<Steering> told;
  std::vector<uint32_t> times;
  // Each wait for a key notes what the keys steer at that moment. The first and third waits get A,
  // the second and fourth get Enter, so two names of one letter make four records.
  scripted::SetKeyFeeder([&] {
    told.push_back(CurrentSteering());
    times.push_back(SteeringTold());
    scripted::PushKey(told.size() % 2 == 0 ? 13 : 'A');
  });
  EnterHiScoreName(1, 100);
  EXPECT_EQ(CurrentSteering(), Steering::Menus);
  EnterHiScoreName(2, 100);
  scripted::SetKeyFeeder(nullptr);
  EXPECT_EQ(CurrentSteering(), Steering::Menus);
  EXPECT_EQ(told, std::vector<Steering>(4, Steering::Name));
  ASSERT_EQ(times.size(), 4u);
  // SteeringTold changes when steering is told again, even to the same value. Within one name it
  // stays the same; the second name must tell it anew, so that a pad can start afresh.
  EXPECT_EQ(times[0], times[1]);
  EXPECT_NE(times[2], times[1]) << "the second name told anew";
  EXPECT_EQ(times[2], times[3]);
}

// What the screen shows while it waits for the next key.
std::vector<uint8_t> ScreenAtKeyWait(const std::string& typed) {
  scripted::Reset();
  std::vector<uint8_t> shown;
  bool typedAll = false;
  // The first wait hands over all the typing at once. The second comes when those keys are used
  // up, so the picture taken then shows their full effect. It has to be taken before Enter, after
  // which the screen is black.
  scripted::SetKeyFeeder([&] {
    if (typedAll) {
      shown = support::Snapshot();
      scripted::PushKey(13);
    } else {
      scripted::PushKeys(typed);
      typedAll = true;
    }
  });
  // Seven digits, so that the picture also shows the zero filled in on the left: 01234567.
  EnterHiScoreName(2, 1234567);
  scripted::SetKeyFeeder(nullptr);
  return shown;
}

TEST(EnterHiScoreName, ShowsTheCongratulationAndTheNameInCapitals) {
  // The ninth character is ignored and Backspace removes the h, leaving AbCdEfG. The screen shows
  // capitals only, while the returned name keeps the case as typed.
  std::vector<uint8_t> shown = ScreenAtKeyWait("AbCdEfGhI\b");

  support::Picture expected(ScreenBytes, 0);
  support::Paint(expected, support::NameEntryLines(2, "01234567", "ABCDEFG"));
  EXPECT_EQ(support::Differences(shown, expected), "");
}

TEST(EnterHiScoreName, PlaysTheFanfareFirstAndLeavesABlackScreen) {
  scripted::Reset();
  // The screen is filled with another colour first, so the black at the end must come from
  // EnterHiScoreName itself.
  ClearScreen(9);
  scripted::PushKey(13);
  EnterHiScoreName(1, 0);
  const auto& tones = scripted::ToneLog();
  ASSERT_GE(tones.size(), 5u);
  // The fanfare takes the first four tones, from 100 up to 450, and then a stop. They stand at the
  // head of the log, before the click of the waiting Enter.
  EXPECT_EQ(tones[0].frequency, 100);
  EXPECT_EQ(tones[3].frequency, 450);
  EXPECT_EQ(tones[4].frequency, 0);
  for (int i = 0; i < ScreenBytes; ++i) ASSERT_EQ(Screen[i], 0) << i;
}

std::string Lines(const std::vector<std::string>& lines) { return support::CrLfLines(lines); }

// The default table's ten lines, for writing the tables expected after an entry.
const std::vector<std::string> DefaultLines = {"TRACY   00200000", "BOBBY   00180000", "LOUIS   00160000",
                                               "TRACY   00140000", "BOBBY   00120000", "LOUIS   00100000",
                                               "TRACY   00080000", "BOBBY   00060000", "LOUIS   00040000",
                                               "TRACY   00020000"};

// The place is handed over as given, not worked out from the score, and the keys end with the
// Enter that closes the name.
struct InsertCase {
  const char* what;
  std::string table;
  uint8_t place;
  int32_t score;
  std::string keys;
  std::string result;
};

// The rewrite gives ten lines of sixteen characters whatever was read: longer lines are cut,
// shorter ones filled with spaces, missing ones become blank, and what is pushed past the tenth is
// dropped.
TEST(InsertHiScore, PutsTheEntryAtItsPlaceAndMovesTheRestDown) {
  const std::vector<std::string>& d = DefaultLines;
  const std::string blank(16, ' ');
  const std::vector<InsertCase> cases = {
      {"place 1", DefaultTable(), 1, 300000, "New\r",
       Lines({"New     00300000", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]})},
      {"place 10", DefaultTable(), 10, 20001, "LAST ONE\r",
       Lines({d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], "LAST ONE00020001"})},
      {"place 5", DefaultTable(), 5, 130000, "\r",
       Lines({d[0], d[1], d[2], d[3], "        00130000", d[4], d[5], d[6], d[7], d[8]})},
      {"a score past the limit", DefaultTable(), 1, 123456789, "BIG\r",
       Lines({"BIG     99999999", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]})},
      {"short, long and missing lines become ten of sixteen",
       "LONG    00009000 and more\r\nSHORT\r\n\r\n", 3, 100, "X\r",
       Lines({"LONG    00009000", "SHORT           ", "X       00000100", blank, blank, blank, blank, blank,
              blank, blank})},
      {"lines after the tenth are dropped", DefaultTable() + "ELEVEN  00000001\r\n", 10, 30000, "Z\r",
       Lines({d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], "Z       00030000"})},
      {"code page 437 bytes in the name and the other lines stay as they are",
       "Gr\x81\xe1 \x82\xff 00000900\r\n\x80\xfe      00000800\r\n", 2, 850, "Zo\x89\r",
       Lines({"Gr\x81\xe1 \x82\xff 00000900", "Zo\x89     00000850", "\x80\xfe      00000800", blank, blank, blank, blank,
              blank, blank, blank})},
      {"content after byte 26 is gone", "A       00000900\r\n\x1a" "B       00000800\r\n", 1, 1000, "C\r",
       Lines({"C       00001000", "A       00000900", blank, blank, blank, blank, blank, blank, blank, blank})},
  };
  for (const auto& c : cases) {
    scripted::Reset();
    support::WorkFolder dir;
    dir.Write("top 10.dat", c.table);
    scripted::PushKeys(c.keys);
    InsertHiScore(c.place, 1, c.score);
    EXPECT_EQ(dir.Read("top 10.dat"), c.result) << c.what;
    // The file keeps its lower-case name, and nothing used for the rewrite is left in the folder.
    EXPECT_EQ(dir.List(), "top 10.dat\n") << c.what;
  }
}

TEST(InsertHiScore, LeavesTheTableWholeWhileTheNameIsTyped) {
  scripted::Reset();
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", DefaultTable());
  std::vector<std::string> seen;
  // The file is read at each wait for a key: before the first A, before the second, and before
  // Enter. A player who breaks off while typing therefore still has the old table.
  scripted::SetKeyFeeder([&] {
    seen.push_back(dir.Read("TOP 10.DAT"));
    scripted::PushKey(seen.size() < 3 ? 'A' : 13);
  });
  InsertHiScore(1, 1, 999999);
  scripted::SetKeyFeeder(nullptr);
  for (const auto& content : seen) EXPECT_EQ(content, DefaultTable());
  // One line is 18 bytes, so this is the new first place with its CR LF.
  EXPECT_EQ(dir.Read("TOP 10.DAT").substr(0, 18), "AA      00999999\r\n");
}

TEST(InsertHiScore, EqualScoresOfTwoPlayersStandInPlayerOrder) {
  scripted::Reset();
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", DefaultTable());
  // 150000 lies between place 3 with 160000 and place 4 with 140000, so player 1 gets place 4.
  // Player 2's search then meets that equal score, which is not lower, and goes on to place 5.
  // This needs player 1's entry written before player 2's place is looked up.
  for (uint8_t player : {1, 2}) {
    uint8_t place = 0;
    ASSERT_TRUE(HiScorePlace(150000, place));
    EXPECT_EQ(place, 3 + player) << "player " << int(player);
    scripted::PushKeys(player == 1 ? "ONE\r" : "TWO\r");
    InsertHiScore(place, player, 150000);
  }
  std::string table = dir.Read("TOP 10.DAT");
  EXPECT_EQ(table.substr(3 * 18, 36), "ONE     00150000\r\nTWO     00150000\r\n");
  EXPECT_EQ(table.substr(5 * 18, 18), "TRACY   00140000\r\n");
  EXPECT_EQ(table.size(), 180u);
}

TEST(InsertHiScore, Failures) {
  scripted::Reset();
  {
    support::WorkFolder dir;
    SetGraphicsMode();
    // No key is pushed, because the missing table must stop the game before the name is asked for.
    // The silent tone log confirms that not even the fanfare began.
    EXPECT_EQ(ExitCodeOf([] { InsertHiScore(1, 1, 5000); }), 1) << "no table";
    EXPECT_EQ(CurrentVideoMode(), TextMode);
    EXPECT_EQ(scripted::ConsoleText(), "File error: TOP 10.DAT\n");
    EXPECT_TRUE(scripted::ToneLog().empty()) << "nothing of the name-entry screen";
    EXPECT_FALSE(dir.Exists("TOP 10.DAT"));
  }
  // The second case needs a fresh start, as the first one left its message on the console.
  scripted::Reset();
  {
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", DefaultTable());
    // The table can still be read, so the entry gets as far as its name and the failure lies in
    // the writing. The old table must then still be whole, with no half-made file beside it.
    chmod((dir.Path() + "/TOP 10.DAT").c_str(), 0444);
    scripted::PushKeys("ME\r");
    EXPECT_NE(ExitCodeOf([] { InsertHiScore(1, 1, 500000); }), 0) << "a read-only table";
    EXPECT_EQ(dir.Read("TOP 10.DAT"), DefaultTable());
    EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
  }
}

// Another program rewrites the table while the name is typed (scorereset,
// or another game entering its score): the entry goes into the table as it
// stands when Enter is pressed, found at its place there.
TEST(InsertHiScore, ATableChangedWhileTheNameIsTypedIsReadAgain) {
  const std::vector<std::string>& d = DefaultLines;
  std::string low;
  // Scores from 9 down to 0, so both 5000 and 150000 are given place 1 before the change. Once the
  // default table stands there, that place is wrong for either of them.
  for (int p = 1; p <= 10; ++p) low += "LOW     0000000" + std::to_string(10 - p) + "\r\n";
  const std::string sameScore = Lines({d[0], d[1], d[2], "OTHER   00150000", d[3], d[4], d[5], d[6], d[7], d[8]});
  struct Case {
    const char* what;
    std::string before;
    int32_t score;
    const char* during;  // the table written while the name is typed; nullptr: deleted
    std::string after;
  };
  // After the reset, 5000 is below the default table's last score of 20000 and is not entered,
  // while 150000 moves from place 1 to place 4. With the other game's 150000 already at place 4,
  // the equal score goes to 5. If the file is gone there is nothing to read again, so the lines
  // read before the typing are used.
  const std::vector<Case> cases = {
      {"reset, and no longer good enough", low, 5000, "default", DefaultTable()},
      {"reset, and still good enough", low, 150000, "default",
       Lines({d[0], d[1], d[2], "ME      00150000", d[3], d[4], d[5], d[6], d[7], d[8]})},
      {"another game's equal score landed first", DefaultTable(), 150000, "same score",
       Lines({d[0], d[1], d[2], "OTHER   00150000", "ME      00150000", d[3], d[4], d[5], d[6], d[7]})},
      {"deleted: written anew from what was read", DefaultTable(), 150000, nullptr,
       Lines({d[0], d[1], d[2], "ME      00150000", d[3], d[4], d[5], d[6], d[7], d[8]})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scripted::Reset();
    support::WorkFolder dir;
    dir.Write("top 10.dat", c.before);
    uint8_t place = 0;
    // The place is looked up before the change, as the game does it, so InsertHiScore starts from
    // a place that may no longer hold.
    ASSERT_TRUE(HiScorePlace(c.score, place));
    bool changed = false;
    // The change is made at the first wait for a key, when the table has been read but the name is
    // not yet entered. The flag keeps a later wait from changing it a second time.
    scripted::SetKeyFeeder([&] {
      if (!changed) {
        if (c.during == nullptr) {
          std::remove((dir.Path() + "/top 10.dat").c_str());
        } else {
          dir.Write("top 10.dat", std::string(c.during) == "default" ? DefaultTable() : sameScore);
        }
        changed = true;
      }
      scripted::PushKeys("ME\r");
    });
    InsertHiScore(place, 1, c.score);
    scripted::SetKeyFeeder(nullptr);
    EXPECT_EQ(dir.Read("top 10.dat"), c.after);
    EXPECT_EQ(dir.List(), "top 10.dat\n");
  }
}

}  // namespace
