// Games played with virtual pads in the game's test build: the speed
// screen and the table, a one-player game started and steered with one
// pad (d-pad and stick) and a second, a name typed with a pad, two
// players on two pads from the title menu to the table, a pad unplugged and plugged again in play, a
// stick SDL cannot map, where the mappings come from, and a mapping file
// too big to hand SDL whole. Each turn is
// pressed while the game is paused, with the button that ends the pause,
// so the step right after it shows whether the turn was taken.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "harness.h"
#include "play_pictures.h"
#include "support/game_data.h"
#include "virtual_pads.h"

namespace {

using play::LowTable;
using play::Picture;

std::string Entry(const std::string& name, int32_t score) {
  std::string digits = std::to_string(score);
  return (name + "        ").substr(0, 8) + std::string(8 - digits.size(), '0') + digits + "\r\n";
}

// True when the pause's stop sign is up: its opaque pixels, found by
// drawing it over two different grounds.
bool Paused(const Picture& shot) {
  static const Picture onBlack = pictures::Drawn([] { DrawSprite("stop", 115, 83); });
  static const Picture onBoard = pictures::Drawn([] {
    FillBox(115, 83, 147, 116, 21);
    DrawSprite("stop", 115, 83);
  });
  if (shot.size() != onBlack.size()) return false;
  for (int y = 83; y <= 116; ++y)
    for (int x = 115; x <= 147; ++x) {
      const size_t at = static_cast<size_t>(x + 320 * y);
      if (onBlack[at] == onBoard[at] && shot[at] != onBlack[at]) return false;
    }
  return true;
}

struct Head {
  const char* sprite;
  int column = -1, row = -1;
};

class PlayPads : public harness::XTest {
 protected:
  std::string Start(const std::string& table, const std::vector<std::string>& environment = {},
                    const std::vector<std::string>& arguments = {}) {
    harness::CopyGameData(dir_);
    if (!table.empty()) dir_.Write("TOP 10.DAT", table);
    // Only the mappings a test gives count, never the machine's own.
    std::vector<std::string> env = {pads_.Environment(), "XDG_CONFIG_HOME=" + dir_.Path() + "/config",
                                    "SDL_GAMECONTROLLERCONFIG="};
    env.insert(env.end(), environment.begin(), environment.end());
    EXPECT_TRUE(game_.Start({VIRTUAL_PADS_BINARY, dir_.Path(), Display(), false, env, arguments}));
    if (game_.FindWindow().empty()) return "";
    harness::Sleep(0.5);  // the first window can be replaced while the renderer starts
    return game_.FindWindow();
  }
  bool Send(const std::string& batch) { return pads_.Send(game_, batch); }
  // The game's stderr once it holds the text (the game reads a plugged
  // pad a moment after the test build plugged it in), or after a while.
  std::string ErrorsOnceThey(const char*, const std::string& text) {
    for (double until = harness::Now() + 10; harness::Now() < until; harness::Sleep(0.02))
      if (game_.Errors().find(text) != std::string::npos) break;
    return game_.Errors();
  }
  void Expect(const std::string& window, const std::vector<Picture>& pictures, const char* what,
              bool maskLetters = false) {
    const Picture shot = play::WaitFor(game_, window, pictures, 10, maskLetters);
    EXPECT_TRUE(play::OneOf(shot, pictures)) << what << ": " << pictures::Differences(shot, pictures.front());
  }
  // Waits until the board shows every head (and the pause, if asked
  // for), and gives where they are.
  bool Until(const std::string& window, std::vector<Head*> heads, bool paused) {
    Picture shot;
    for (double until = harness::Now() + 10; harness::Now() < until; harness::Sleep(0.05)) {
      shot = play::Shot(game_, window);
      bool all = !paused || Paused(shot);
      for (Head* head : heads) all = all && play::FindSprite(shot, head->sprite, head->column, head->row);
      if (all) return true;
    }
    ADD_FAILURE() << (paused ? "no pause with" : "never") << " the heads " << heads.front()->sprite
                  << (heads.size() > 1 ? " and " + std::string(heads.back()->sprite) : "");
    return false;
  }
  bool PausedWith(const std::string& window, std::vector<Head*> heads) { return Until(window, heads, true); }
  // The game goes on and the worms turn; paused again once the turns show
  // (a pause pressed at once may come before the step).
  bool TurnAndPause(const std::string& window, const std::string& turn, const std::string& pause,
                    std::vector<Head*> heads) {
    return Send(turn) && Until(window, heads, false) && Send(pause) && PausedWith(window, heads);
  }
  // From the title menu with two pads: TRACY for player one, LOUIS for
  // player two, and on past the get-ready picture.
  bool TwoPlayersOnLevelOne(const std::string& window) {
    Expect(window, {pictures::TitleScreen()}, "title menu");
    if (!Send("plug 1") || !Send("plug 2") || !Send("press 1 y")) return false;
    Expect(window, {play::SelectionScreen(true)}, "player one chooses");
    if (!Send("press 1 x")) return false;
    Expect(window, {play::SelectionScreen(true, 1)}, "player two chooses");
    if (!Send("press 2 leftshoulder")) return false;
    const play::Player louis = {3, 7, 0};
    Expect(window, play::AttemptStarts(1, {1, 7, 0}, &louis), "TRACY and LOUIS on level 1");
    return Send("press 2 start");
  }
  // The table screen, left with the pad's A for the title menu, left
  // with its B: the game ends well.
  void LeaveTheTableAndQuit(const std::string& window, const std::vector<Picture>& tables, const char* what, int pad) {
    const std::string n = std::to_string(pad);
    Expect(window, tables, what, true);
    ASSERT_TRUE(Send("press " + n + " a"));
    Expect(window, {pictures::TitleScreen()}, "back on the title menu");
    ASSERT_TRUE(pads_.SendLast(game_, "press " + n + " b"));
    EXPECT_EQ(game_.Wait(), 0);
  }
  // The same with the name entered over the low table, at its top with
  // one of the scores.
  void LeaveTheTableWithTheName(const std::string& window, const std::string& name, const std::vector<int32_t>& scores,
                                int pad) {
    std::vector<Picture> tables;
    for (int32_t score : scores)
      tables.push_back(pictures::TableScreen(Entry(name, score) + LowTable().substr(0, 18 * 9)));
    LeaveTheTableAndQuit(window, tables, "the name in the table", pad);
  }
  // A game given up on the pause with no score entered, then out.
  void GiveUpAndQuit(const std::string& window, int pad) {
    const std::string n = std::to_string(pad);
    ASSERT_TRUE(Send("press " + n + " back"));
    ASSERT_TRUE(Send("press " + n + " b"));
    LeaveTheTableAndQuit(window, {pictures::TableScreen(support::DefaultTable())}, "table screen", pad);
  }

  // The odd stick plugged in with no mapping for it: ignored, named on
  // stderr by the GUID a mapping line for it takes.
  void OddStickIgnored(std::string& guid) {
    const std::string window = Start("");
    ASSERT_FALSE(window.empty());
    Expect(window, {pictures::TitleScreen()}, "title menu");
    ASSERT_TRUE(Send("plug 1 odd"));
    ASSERT_TRUE(Send("press 1 a"));  // nothing
    const std::string errors = ErrorsOnceThey("contain", "Odd stick 1");
    const std::string named = "glimbos: game pad \"Odd stick 1\" (";
    const size_t at = errors.find(named);
    ASSERT_NE(at, std::string::npos) << errors;
    guid = errors.substr(at + named.size(), 32);
    EXPECT_EQ(errors.substr(at + named.size() + 32), ") ignored: SDL has no mapping for it\n");
    game_.Key(window, "Escape");
    EXPECT_EQ(game_.Wait(), 0);
  }
  // A game of its own in dir with the player's mapping file (none when
  // empty) and SDL_GAMECONTROLLERCONFIG; window once it is up.
  void StartWithMappings(harness::Folder& dir, pads::Pads& pads, harness::Process& game, const std::string& file,
                         const std::string& variable, std::string& window) {
    harness::CopyGameData(dir);
    if (!file.empty()) {
      ASSERT_EQ(mkdir((dir.Path() + "/config").c_str(), 0700), 0);
      ASSERT_EQ(mkdir((dir.Path() + "/config/glimbos").c_str(), 0700), 0);
      dir.Write("config/glimbos/gamecontrollerdb.txt", file);
    }
    std::vector<std::string> env = {pads.Environment(), "XDG_CONFIG_HOME=" + dir.Path() + "/config",
                                    "SDL_GAMECONTROLLERCONFIG=" + variable};
    ASSERT_TRUE(game.Start({VIRTUAL_PADS_BINARY, dir.Path(), Display(), false, env, {}}));
    window = game.FindWindow();
    harness::Sleep(0.5);
    window = game.FindWindow();
    ASSERT_FALSE(window.empty());
  }

  harness::Folder dir_;
  pads::Pads pads_{dir_};
  harness::Process game_;
};

TEST_F(PlayPads, OnePadStartsAndSteersAOnePlayerGameEitherPadSteersIt) {
  const std::string window = Start(LowTable());
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");
  ASSERT_TRUE(Send("plug 1"));
  ASSERT_TRUE(Send("plug 3 odd"));
  ASSERT_TRUE(game_.Running());
  EXPECT_NE(ErrorsOnceThey("contain", "game pad \"Odd stick 3\"").find("Odd stick 3"), std::string::npos);

  ASSERT_TRUE(Send("press 1 x"));
  Expect(window, {play::SelectionScreen(false)}, "character selection");
  ASSERT_TRUE(Send("press 1 y"));
  Expect(window, play::AttemptStarts(1, {2, 7, 0}), "BOBBY on level 1");

  ASSERT_TRUE(Send("press 1 start"));
  ASSERT_TRUE(Send("press 1 back"));
  Head right{"bobbydirr"};
  ASSERT_TRUE(PausedWith(window, {&right}));

  // On, and down in the first step.
  Head down{"bobbydird"};
  ASSERT_TRUE(TurnAndPause(window, "press 1 back; press 1 down", "press 1 back", {&down}));
  EXPECT_EQ(down.column, right.column) << "turned in the step after the press";
  EXPECT_GT(down.row, right.row);

  // A second pad plugged in now steers the one worm too.
  ASSERT_TRUE(Send("plug 2"));
  Head again{"bobbydirr"};
  ASSERT_TRUE(TurnAndPause(window, "press 2 back; press 2 right", "press 2 back", {&again}));
  EXPECT_EQ(again.row, down.row) << "turned in the step after the press";
  EXPECT_GT(again.column, down.column);

  // The first pad's stick pushed down and held: one turn. (SDL reports
  // the second pad first, so its Back ends the pause before the stick is
  // read.)
  Head downAgain{"bobbydird"};
  ASSERT_TRUE(TurnAndPause(window, "press 2 back; stick 1 0 32767", "press 2 back", {&downAgain}));
  EXPECT_EQ(downAgain.column, again.column) << "turned in the step after the stick crossed its dead zone";
  EXPECT_GT(downAgain.row, again.row);
  ASSERT_TRUE(Send("stick 1 0 0"));

  // Giving up; the name is typed on the keyboard and stored with the pad.
  ASSERT_TRUE(Send("press 2 back"));
  ASSERT_TRUE(Send("press 1 b"));
  const std::vector<int32_t> scores = {0, 100, 300};
  Expect(window, play::NameEntry(1, scores), "name entry");
  game_.Type(window, "Ann");
  Expect(window, play::NameEntry(1, scores, "ANN"), "name typed");
  ASSERT_TRUE(Send("press 2 a"));
  LeaveTheTableWithTheName(window, "Ann", scores, 1);
}

// A name typed with the pad alone: up and down run through the
// characters, right moves on, left takes the last one back, A stores it;
// TOP 10.DAT holds it in the bytes the keyboard would have typed, and the
// game recorded checks as it was played: its keys are keys like any other.
TEST_F(PlayPads, ANameTypedWithThePadAlone) {
  const std::string window = Start(LowTable(), {}, {"--record", "game.rec"});
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");
  ASSERT_TRUE(Send("plug 1"));
  ASSERT_TRUE(Send("press 1 x"));
  Expect(window, {play::SelectionScreen(false)}, "character selection");
  ASSERT_TRUE(Send("press 1 y"));
  Expect(window, play::AttemptStarts(1, {2, 7, 0}), "BOBBY on level 1");
  ASSERT_TRUE(Send("press 1 start"));
  ASSERT_TRUE(Send("press 1 b"));
  const std::vector<int32_t> scores = {0, 100, 300};
  Expect(window, play::NameEntry(1, scores), "name entry");
  for (const char* move : {"up", "right", "up", "up", "right", "down", "down", "down"})
    ASSERT_TRUE(Send(std::string("press 1 ") + move));
  Expect(window, play::NameEntry(1, scores, "AB?"), "A, B, and down past the space to ?");
  for (const char* move : {"left", "up", "up", "up"}) ASSERT_TRUE(Send(std::string("press 1 ") + move));
  Expect(window, play::NameEntry(1, scores, "ABC"), "? taken back, C in its place");
  ASSERT_TRUE(Send("press 1 a"));
  LeaveTheTableWithTheName(window, "ABC", scores, 1);
  const std::string first = dir_.Read("TOP 10.DAT").substr(0, 18);
  EXPECT_TRUE(first == Entry("ABC", 0) || first == Entry("ABC", 100) || first == Entry("ABC", 300)) << first;
  harness::Process check;
  ASSERT_TRUE(check.Start({GLIMBOS_BINARY, dir_.Path(), "", false, {}, {"--check", "game.rec"}}));
  EXPECT_EQ(check.Wait(), 0) << check.Errors();
}

TEST_F(PlayPads, TwoPadsAloneFromTheTitleMenuToTheTable) {
  const std::string window = Start(LowTable());
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(TwoPlayersOnLevelOne(window));
  ASSERT_TRUE(Send("press 2 back"));
  Head one{"tracydirr"}, two{"louisdirl"};
  ASSERT_TRUE(PausedWith(window, {&one, &two}));

  // Both pads turn their worms in the step after the press. SDL reports
  // the pad plugged in last first, so the pause ends before the moves.
  Head oneDown{"tracydird"}, twoUp{"louisdiru"};
  ASSERT_TRUE(TurnAndPause(window, "press 2 back; press 2 up; press 1 down", "press 1 back", {&oneDown, &twoUp}));
  EXPECT_EQ(oneDown.column, one.column) << "worm one turned in the step after the press";
  EXPECT_EQ(twoUp.column, two.column) << "worm two turned in the step after the press";
  EXPECT_GT(oneDown.row, one.row);
  EXPECT_EQ(oneDown.row - one.row, two.row - twoUp.row) << "both went as many steps since the turn";

  // Esc ends the game for both; the confirm button stores each empty name.
  ASSERT_TRUE(Send("press 1 back"));
  ASSERT_TRUE(Send("press 2 b"));
  const std::vector<int32_t> scores = {0, 100};
  Expect(window, play::NameEntry(1, scores), "player one's name entry");
  ASSERT_TRUE(Send("press 1 a"));
  Expect(window, play::NameEntry(2, scores), "player two's name entry");
  ASSERT_TRUE(Send("press 2 a"));
  const std::string low = LowTable().substr(0, 18 * 8);
  std::vector<Picture> tables;
  for (int32_t first : scores)
    for (int32_t second : scores) tables.push_back(pictures::TableScreen(Entry("", first) + Entry("", second) + low));
  LeaveTheTableAndQuit(window, tables, "both empty names in the table", 2);
}

TEST_F(PlayPads, APadUnpluggedAndPluggedAgainInPlaySteersItsOwnWorm) {
  const std::string window = Start("");
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(TwoPlayersOnLevelOne(window));

  // Out and in again while the worms run: back in the first seat, so its
  // move gives the arrow that turns worm one.
  ASSERT_TRUE(Send("unplug 1"));
  ASSERT_TRUE(Send("plug 1"));
  ASSERT_TRUE(Send("press 2 back"));
  Head one{"tracydirr"}, two{"louisdirl"};
  ASSERT_TRUE(PausedWith(window, {&one, &two}));
  Head oneDown{"tracydird"}, twoUp{"louisdiru"};
  ASSERT_TRUE(TurnAndPause(window, "press 1 back; press 1 down; press 2 up", "press 2 back", {&oneDown, &twoUp}));
  EXPECT_EQ(oneDown.column, one.column);
  EXPECT_EQ(twoUp.column, two.column);
  GiveUpAndQuit(window, 1);
}

TEST_F(PlayPads, TheSpeedScreenAndTheTableWithAPad) {
  const std::string window = Start("");
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");
  ASSERT_TRUE(Send("plug 1"));
  ASSERT_TRUE(Send("press 1 leftshoulder"));
  Expect(window, {pictures::SpeedScreen(170)}, "the speed screen");
  ASSERT_TRUE(Send("press 1 righttrigger"));
  Expect(window, {pictures::SpeedScreen(171)}, "one faster");
  ASSERT_TRUE(Send("press 1 righttrigger"));
  Expect(window, {pictures::SpeedScreen(172)}, "two faster");
  ASSERT_TRUE(Send("press 1 lefttrigger"));
  Expect(window, {pictures::SpeedScreen(171)}, "one slower");
  ASSERT_TRUE(Send("press 1 a"));
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  EXPECT_EQ(dir_.Read("speed.dat"), "171");
  ASSERT_TRUE(Send("press 1 rightshoulder"));
  Expect(window, {pictures::TableScreen(support::DefaultTable())}, "the table", true);
  ASSERT_TRUE(Send("press 1 b"));
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  ASSERT_TRUE(pads_.SendLast(game_, "press 1 b"));
  EXPECT_EQ(game_.Wait(), 0);
}

// Where the mappings come from: a stick SDL has none for, mapped by the
// player's file, by SDL_GAMECONTROLLERCONFIG, and by both (the variable
// wins). Its first button is X (F1, one player) in the file and Y (F2,
// two players) in the variable. The mapping lines name it by the GUID the
// game gave when it ignored it.
TEST_F(PlayPads, MappingsFromThePlayersFileAndTheEnvironment) {
  std::string guid;
  ASSERT_NO_FATAL_FAILURE(OddStickIgnored(guid));
  struct Case {
    const char* what;
    bool file, variable;
    bool twoPlayers;
  };
  const Case cases[] = {
      {"the player's file", true, false, false},
      {"SDL_GAMECONTROLLERCONFIG", false, true, true},
      {"both: the variable wins", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Folder dir;
    pads::Pads pads(dir);
    harness::Process game;
    std::string window;
    ASSERT_NO_FATAL_FAILURE(StartWithMappings(
        dir, pads, game, c.file ? "# the player's own\n" + guid + ",Odd stick,x:b0,b:b1,platform:Linux,\n" : "",
        c.variable ? guid + ",Odd stick,y:b0,b:b1,platform:Linux," : "", window));
    play::WaitFor(game, window, {pictures::TitleScreen()});
    ASSERT_TRUE(pads.Send(game, "plug 1 odd"));
    ASSERT_TRUE(pads.Send(game, "press 1 a"));
    const Picture selection = play::SelectionScreen(c.twoPlayers);
    EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {selection}), {selection}));
    EXPECT_EQ(game.Errors(), "");
    // Back from the selection, past the table, out.
    ASSERT_TRUE(pads.Send(game, "press 1 b"));
    const Picture table = pictures::TableScreen(support::DefaultTable());
    EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {table}, 10, true), {table}));
    ASSERT_TRUE(pads.Send(game, "press 1 b"));
    EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {pictures::TitleScreen()}), {pictures::TitleScreen()}));
    ASSERT_TRUE(pads.SendLast(game, "press 1 b"));
    EXPECT_EQ(game.Wait(), 0);
  }
}

// A mapping file of 8 MiB, a line for each of many pads and the odd
// stick's last: the title answers its keys as it always does, and that
// last line still maps the stick when it is plugged in. (SDL takes a
// file whole by the square of its lines, minutes for this one.)
TEST_F(PlayPads, ABigMappingFileHoldsNothingUp) {
  std::string guid;
  ASSERT_NO_FATAL_FAILURE(OddStickIgnored(guid));
  std::string file = "# pads of every kind\n";
  for (unsigned n = 0; file.size() < (8u << 20); ++n) {
    char line[96];
    std::snprintf(line, sizeof line, "03000000%04x0000%04x0000%04x0000,Pad %u,a:b0,b:b1,platform:Linux,\n", n & 0xffff,
                  n >> 16, n % 977, n);
    file += line;
  }
  file += guid + ",Odd stick,x:b0,b:b1,platform:Linux,\n";
  harness::Folder dir;
  pads::Pads pads(dir);
  harness::Process game;
  std::string window;
  ASSERT_NO_FATAL_FAILURE(StartWithMappings(dir, pads, game, file, "", window));
  play::WaitFor(game, window, {pictures::TitleScreen()});
  game.Key(window, "F4");
  const Picture table = pictures::TableScreen(support::DefaultTable());
  EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {table}, 10, true), {table})) << "the title took F4";
  game.Key(window, "Escape");
  EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {pictures::TitleScreen()}), {pictures::TitleScreen()}));
  ASSERT_TRUE(pads.Send(game, "plug 1 odd"));
  ASSERT_TRUE(pads.Send(game, "press 1 a"));
  const Picture selection = play::SelectionScreen(false);
  EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {selection}), {selection})) << "the last line maps the stick";
  EXPECT_EQ(game.Errors(), "");
  ASSERT_TRUE(pads.Send(game, "press 1 b"));
  EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {table}, 10, true), {table}));
  ASSERT_TRUE(pads.Send(game, "press 1 b"));
  EXPECT_TRUE(play::OneOf(play::WaitFor(game, window, {pictures::TitleScreen()}), {pictures::TitleScreen()}));
  ASSERT_TRUE(pads.SendLast(game, "press 1 b"));
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
