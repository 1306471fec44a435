// The soak: the whole program, again and again, on the scripted machine,
// played by a bot with random keys mixed in: one- and two-player games
// over all fourteen levels and every speed raise, the name entry, the
// table, the speed screen and quitting. Build it with the sanitizers
// (-DGLIMBOS_SANITIZE=ON) so that AddressSanitizer, UndefinedBehavior-
// Sanitizer and LeakSanitizer watch every step; then
//
//   scripted_soak [ATTEMPTS] [DATA FOLDER]    (10000; the built run folder)
//
// plays at least ATTEMPTS level attempts in a private folder with the
// folder's SPRITES.DAT and LEVELS.DAT and prints what was played and the
// memory it took. It ends with 1 when anything went wrong: an exit code
// other than quitting's 0, a bot left without a key to press, a table or
// speed file that is not whole.
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/board.h"
#include "engine/game_speed.h"
#include "engine/side_panel.h"
#include "engine/worms.h"
#include "gfx/font.h"
#include "gfx/sprite_table.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "levels/start_cells.h"
#include "support/file_bytes.h"
#include "support/folder.h"
#include "support/fresh_state.h"
#include "support/screens.h"
#include "support/whole_files.h"

namespace {

struct Direction {
  int dx, dy;
  uint8_t arrow;   // scan code
  char letter;
};
const Direction Directions[4] = {{1, 0, 77, 'd'}, {-1, 0, 75, 'a'}, {0, 1, 80, 's'}, {0, -1, 72, 'w'}};

// --- what was played ---

struct Figures {
  long runs = 0, games[3] = {}, attempts = 0, soloAttempts = 0, duoAttempts = 0, seatTwoAttempts = 0;
  long levelsFinished = 0, tableEntries = 0, speedScreens = 0, randomKeys = 0, escapes = 0;
  std::map<int, long> levels;           // level -> attempts
  // For each speed a game started at, the longest run of speeds its passes
  // were played at: every raise the game made.
  std::map<int, std::vector<int>> raises;
  int longestGame = 0;                  // levels played in one game
  long rssFirst = 0, rssPeak = 0, rssLast = 0;
  std::string failure;
} figures;

long ResidentKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, std::string(field).size(), field) == 0) return std::atol(line.c_str() + std::string(field).size());
  return -1;
}

// --- the board as the bot sees it ---

bool Open(int column, int row, int blocked) {
  if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows) return false;
  const int cell = column + BoardColumns * row;
  return cell != blocked && Board[cell] != BoardSolid;
}

// Breadth-first from a cell: the distance to the item (-1: none reachable)
// and the number of open cells reachable, up to a limit.
void Survey(int column, int row, int blocked, int limit, int& toItem, int& room) {
  static int seen[BoardCells];
  static int mark = 0;
  ++mark;
  std::deque<std::pair<int, int>> queue{{column + BoardColumns * row, 0}};
  seen[queue.front().first] = mark;
  toItem = -1;
  room = 0;
  while (!queue.empty() && (room < limit || toItem < 0)) {
    auto [cell, distance] = queue.front();
    queue.pop_front();
    ++room;
    if (Board[cell] == BoardItem && toItem < 0) toItem = distance;
    for (const Direction& d : Directions) {
      const int c = cell % BoardColumns + d.dx, r = cell / BoardColumns + d.dy;
      if (Open(c, r, blocked) && seen[c + BoardColumns * r] != mark) {
        seen[c + BoardColumns * r] = mark;
        queue.push_back({c + BoardColumns * r, distance + 1});
      }
    }
  }
}

// The heading for the worm's next step: the shortest way to the item that
// leaves room enough behind it, else the most room. -1 when boxed in.
int Choose(const Worm& worm, int blocked) {
  const int need = worm.Length + 6;
  int best = -1, bestDistance = 1 << 30, bestRoom = -1;
  bool bestSafe = false;
  for (int i = 0; i < 4; ++i) {
    const Direction& d = Directions[i];
    if (d.dx == -worm.DeltaX && d.dy == -worm.DeltaY) continue;  // no reversing
    const int c = worm.Head.column + d.dx, r = worm.Head.row + d.dy;
    if (!Open(c, r, blocked)) continue;
    int toItem, room;
    Survey(c, r, blocked, need, toItem, room);
    const bool safe = room >= need;
    const int distance = toItem < 0 ? 1 << 29 : toItem;
    const bool better = safe != bestSafe ? safe
                        : safe          ? distance < bestDistance || (distance == bestDistance && room > bestRoom)
                                        : room > bestRoom;
    if (best < 0 || better) best = i, bestDistance = distance, bestRoom = room, bestSafe = safe;
  }
  return best;
}

void Steer(const Worm& worm, int choice, bool arrows, bool letters) {
  if (choice < 0) return;
  const Direction& d = Directions[choice];
  if (d.dx == worm.DeltaX && d.dy == worm.DeltaY) return;
  if (arrows) scripted::PushExtended(d.arrow);
  if (letters) scripted::PushKey(static_cast<uint8_t>(d.letter));
}

// --- what is on the screen ---

// The pixels the panel's "SCORE:" sets, relative to where it is drawn.
std::vector<int> ScoreLabel;

void LearnScoreLabel() {
  std::vector<uint8_t> saved(Screen, Screen + ScreenBytes);
  std::fill(Screen, Screen + ScreenBytes, 0);
  DrawText(0, 0, 1, "SCORE:");
  ScoreLabel.clear();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 48; ++x)
      if (scripted::PixelAt(x, y) != 0) ScoreLabel.push_back(x + ScreenWidth * y);
  std::copy(saved.begin(), saved.end(), Screen);
}

// A panel block at its top: "SCORE:" in one of the characters' colours.
bool PanelBlockAt(int panelTop) {
  const int origin = 274 + ScreenWidth * (panelTop + 20);
  const uint8_t colour = Screen[origin + ScoreLabel.front()];
  if (colour != 13 && colour != 2 && colour != 32) return false;
  for (int offset : ScoreLabel)
    if (Screen[origin + offset] != colour) return false;
  return true;
}

// The sheet picture drawn at (x, y): every pixel it does not see through.
bool PictureAt(const char* name, int x, int y) {
  int offset = 0;
  for (const SpriteInfo& info : SheetSprites) {
    if (std::string(info.name) != name) {
      offset += info.width * info.height;
      continue;
    }
    for (int r = 0; r < info.height; ++r)
      for (int c = 0; c < info.width; ++c) {
        const uint8_t colour = SpriteBank[offset + c + info.width * r];
        if (!(info.seeThrough && colour == BoardBackground) && scripted::PixelAt(x + c, y + r) != colour) return false;
      }
    return true;
  }
  return false;
}

// The level whose walls the board shows.
int LevelOnBoard() {
  int best = 0, fewest = BoardCells + 1;
  for (int k = 1; k <= LevelCount; ++k) {
    int differences = 0;
    for (int cell = 0; cell < BoardCells; ++cell)
      differences += (LevelMaps[k - 1].cells[cell] == CellWall) != (Board[cell] == BoardSolid);
    if (differences < fewest) fewest = differences, best = k;
  }
  return best;
}

bool AtStart(const Worm& worm, int level, Seat seat) {
  const bool one = seat == Seat::PlayerOne;
  const int column = one ? StartColumnOne(static_cast<uint8_t>(level)) : StartColumnTwo(static_cast<uint8_t>(level));
  const int row = one ? StartRowOne(static_cast<uint8_t>(level)) : StartRowTwo(static_cast<uint8_t>(level));
  return worm.Length == 1 && worm.Head.column == column && worm.Head.row == row && worm.DeltaX == (one ? 1 : -1);
}

// --- the bot ---

struct Bot {
  std::mt19937 random;
  long wanted;
  Bot(uint32_t seed, long attempts) : random(seed), wanted(attempts) {}
  Bot& operator=(const Bot&) = default;

  int Below(int bound) { return static_cast<int>(random() % static_cast<uint32_t>(bound)); }

  // The logs are cleared now and then; these count what was cleared.
  size_t delaysCleared = 0, tonesCleared = 0;
  size_t Delays() const { return delaysCleared + scripted::DelayLog().size(); }
  size_t Tones() const { return tonesCleared + scripted::ToneLog().size(); }
  // The key poll last served, so each poll gets one set of keys.
  size_t pollDelays = 0, pollTones = 0;
  bool polled = false, readyPassed = false;
  // Keys for the screens that wait: a round that every screen can leave by.
  int turn = 0;
  // The game in progress.
  int gameAttempts = 0, gameLimit = 0, lastLevel = 0, levelsInGame = 0, attemptSteps = 0;
  std::vector<int> passSpeeds;
  int weakWorm = 0;
  // Once enough attempts are played: give up the game and quit.
  bool windingDown = false;

  void operator()() {
    if (PictureAt("stop", 115, 83)) {
      scripted::PushKey('p');
    } else if (PictureAt("getready", 80, 89)) {
      scripted::PushKey(' ');
      readyPassed = true;
    } else if (PanelBlockAt(PanelTopOne)) {
      // Still the poll served last when nothing but clicks (a tone, its end
      // and 10 ms each: a pause) happened since; a new cycle has its delay.
      const size_t delays = Delays() - pollDelays, tones = Tones() - pollTones;
      if (!polled || tones != 2 * delays) Play();
    } else {
      Wait();
    }
  }

  void Play() {
    if (readyPassed) NewAttempt();
    readyPassed = false;
    turn = 0;
    const bool duo = PanelBlockAt(PanelTopTwo);
    if (gameAttempts > gameLimit || windingDown) {
      scripted::PushKey(27);  // enough of this game
      ++figures.escapes;
    } else if (Below(400) == 0) {
      uint8_t key = static_cast<uint8_t>(Below(256));
      if (key == 27) key = 'p';
      scripted::PushKey(key);
      if (key == 0) scripted::PushKey(static_cast<uint8_t>(Below(256)));
      ++figures.randomKeys;
    } else if (++attemptSteps < 5000) {  // past that, straight on into a wall
      const int one = Choose(WormOne, -1);
      if (duo) {
        int ahead = -1;
        if (one >= 0)
          ahead = WormOne.Head.column + Directions[one].dx + BoardColumns * (WormOne.Head.row + Directions[one].dy);
        const bool slip = Below(12) == 0;
        if (!(slip && weakWorm == 1)) Steer(WormOne, one, true, false);
        if (!(slip && weakWorm == 2)) Steer(WormTwo, Choose(WormTwo, ahead), false, true);
      } else {
        // The worm of a one-player level answers to the arrows or to the
        // letters, by its seat; the other set is ignored.
        Steer(WormOne, one, true, true);
      }
    }
    // The logs would grow for ever.
    if (scripted::DelayLog().size() > 4096) {
      delaysCleared += scripted::DelayLog().size();
      tonesCleared += scripted::ToneLog().size();
      scripted::ClearDelayLog();
      scripted::ClearToneLog();
    }
    polled = true;
    pollDelays = Delays();
    pollTones = Tones();
  }

  void NewAttempt() {
    const int level = LevelOnBoard();
    const bool duo = PanelBlockAt(PanelTopTwo);
    // Only a game's first attempt has seven lives and no points at level 1
    // (for both players with two, and never for player two alone).
    if (WormOne.Lives == 7 && WormOne.Score == 0 && level == 1 &&
        (duo ? WormTwo.Lives == 7 && WormTwo.Score == 0 : !AtStart(WormOne, level, Seat::PlayerTwo))) {
      // A game starts: a short one, or one long enough for every speed raise.
      gameAttempts = 0;
      gameLimit = Below(2) ? 5 + Below(60) : 200 + Below(400);
      passSpeeds = {CurrentGameSpeed()};
      levelsInGame = 0;
      lastLevel = 0;
      // With two players one of them plays worse, so that either may be
      // the first out and the other play on alone.
      weakWorm = 1 + Below(2);
      ++figures.games[duo ? 2 : 1];
    }
    if (level != lastLevel) {
      if (level < lastLevel) {
        passSpeeds.push_back(CurrentGameSpeed());
        std::vector<int>& longest = figures.raises[passSpeeds.front()];
        if (passSpeeds.size() > longest.size()) longest = passSpeeds;
      }
      ++levelsInGame;
      if (levelsInGame > figures.longestGame) figures.longestGame = levelsInGame;
    }
    lastLevel = level;
    attemptSteps = 0;
    ++gameAttempts;
    ++figures.attempts;
    windingDown = figures.attempts >= wanted;
    ++(duo ? figures.duoAttempts : figures.soloAttempts);
    if (!duo && AtStart(WormOne, level, Seat::PlayerTwo)) ++figures.seatTwoAttempts;
    ++figures.levels[level];
    if (figures.attempts % 500 == 0) {
      figures.rssLast = ResidentKb("VmRSS:");
      if (figures.rssFirst == 0) figures.rssFirst = figures.rssLast;
      std::printf("%8ld attempts  rss %6ld kB\n", figures.attempts, figures.rssLast);
      std::fflush(stdout);
    }
  }

  // Menus, selections, the speed screen, the name entry and the table.
  // The table reads every waiting key between two paintings of its
  // letters: it gets one key for every other look, so that it gets to
  // paint and to act on the key.
  bool tableLook = false;
  void Wait() {
    polled = false;
    if (support::OnTableScreen() && (tableLook = !tableLook)) return;
    if (Below(25) == 0) {
      uint8_t key = static_cast<uint8_t>(Below(256));
      if (key == 27 || key == '5') key = ' ';  // quitting is the round's business
      scripted::PushKey(key);
      if (key == 0) scripted::PushKey(static_cast<uint8_t>(Below(256)));
      ++figures.randomKeys;
      return;
    }
    switch (turn++ % 5) {
      case 0: scripted::PushKey(13); break;  // name entry, table, speed screen
      case 1: {
        const int pick = Below(100);
        if (pick < 3 && !windingDown) {
          scripted::PushKey('3');
          ++figures.speedScreens;
        } else {
          scripted::PushKey(windingDown || pick < 8 ? '5' : pick < 11 ? '4' : pick < 55 ? '1' : '2');
        }
        break;
      }
      case 2:
      case 3: scripted::PushExtended(static_cast<uint8_t>(59 + Below(3))); break;  // F1 to F3
      default: scripted::PushKey(Below(2) ? '+' : '-'); break;
    }
  }
};

// The name in the folder that matches without regard to case, as the game matches it.
std::string Spelling(const std::string& name) {
  for (auto& entry : std::filesystem::directory_iterator("."))
    if (strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) return entry.path().filename().string();
  return name;
}

// The folder's names in lower case, sorted, one per line.
std::string LowerCaseListing() {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

}  // namespace

int main(int argc, char** argv) {
  const long wanted = argc > 1 ? std::atol(argv[1]) : 10000;
  const std::string data = argc > 2 ? argv[2] : ".";
  const std::string sprites = support::ReadBytes(data + "/SPRITES.DAT"),
                    levels = support::ReadBytes(data + "/LEVELS.DAT");
  if (sprites.empty() || levels.empty()) {
    std::fprintf(stderr, "scripted_soak: no SPRITES.DAT and LEVELS.DAT in %s\n", data.c_str());
    return 2;
  }
  support::WorkFolder folder;
  folder.Write("SPRITES.DAT", sprites);
  folder.Write("LEVELS.DAT", levels);
  Bot bot(20261222, wanted);
  LearnScoreLabel();

  while (figures.attempts < wanted && figures.failure.empty()) {
    support::FreshGame();
    ++figures.runs;
    // Each run starts from a speed of its own; some without a speed file.
    if (bot.Below(8) == 0)
      std::remove(Spelling("SPEED.DAT").c_str());
    else
      folder.Write(Spelling("SPEED.DAT"), std::to_string(bot.Below(301)));
    const std::string tableBefore = support::ReadBytes(Spelling("TOP 10.DAT"));
    scripted::SetKeyFeeder(std::ref(bot));
    bot = Bot(bot.random(), wanted);
    try {
      RunGame();
    } catch (const scripted::HaltCalled& halt) {
      if (halt.exitCode != 0) figures.failure = "the program ended with exit code " + std::to_string(halt.exitCode);
    } catch (const scripted::OutOfKeys&) {
      figures.failure = "the bot had no key for a screen";
    }
    scripted::SetKeyFeeder(nullptr);
    const std::string table = support::ReadBytes(Spelling("TOP 10.DAT"));
    if (!support::TableIsWhole(table)) figures.failure = "TOP 10.DAT is not ten whole lines";
    if (table != tableBefore) ++figures.tableEntries;
    const std::string speed = support::ReadBytes(Spelling("SPEED.DAT"));
    if (!support::SpeedAsWritten(speed)) figures.failure = "SPEED.DAT holds \"" + speed + "\"";
    if (LowerCaseListing() != "levels.dat\nspeed.dat\nsprites.dat\ntop 10.dat\n")
      figures.failure = "the folder holds other files:\n" + folder.List();
  }
  figures.rssLast = ResidentKb("VmRSS:");
  figures.rssPeak = ResidentKb("VmHWM:");

  std::printf("program runs        %ld (each ended by quitting from the menu)\n", figures.runs);
  std::printf("games               %ld one-player, %ld two-player; longest %d levels\n", figures.games[1],
              figures.games[2], figures.longestGame);
  std::printf("level attempts      %ld (%ld one worm, %ld of them seat two; %ld two worms)\n", figures.attempts,
              figures.soloAttempts, figures.seatTwoAttempts, figures.duoAttempts);
  std::printf("attempts per level ");
  for (auto& [level, count] : figures.levels) std::printf(" %d:%ld", level, count);
  std::printf("\nspeeds of the passes, by the speed a game started at (longest game):\n");
  for (auto& [start, speeds] : figures.raises) {
    std::printf("   ");
    for (int speed : speeds) std::printf(" %d", speed);
    std::printf("\n");
  }
  std::printf("random keys         %ld; games given up with Esc %ld; speed screens %ld; runs that changed the table %ld\n",
              figures.randomKeys, figures.escapes, figures.speedScreens, figures.tableEntries);
  if (figures.rssFirst != 0) std::printf("memory              rss %ld kB at attempt 500,", figures.rssFirst);
  else std::printf("memory             ");
  std::printf(" %ld kB at the end, peak %ld kB\n", figures.rssLast, figures.rssPeak);
  if (!figures.failure.empty()) {
    std::printf("FAILED: %s\n", figures.failure.c_str());
    return 1;
  }
  return 0;
}
