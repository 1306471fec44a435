#pragma once
// What the real game should show during play, drawn with the game's own
// code on the scripted surface from the built data files, for holding
// screenshots of the real window against.
#include <cstdint>
#include <string>
#include <vector>

#include "harness.h"
#include "menu_pictures.h"

namespace play {

using pictures::Picture;

// The character selection under the title block, as the game opens it
// (two players: with the "PLAYER ONE:" label); with two players and a
// first choice, as player two sees it.
Picture SelectionScreen(bool twoPlayers, uint8_t firstChoice = 0);

// A TOP 10.DAT whose every entry lies below any score of 0 or more, so
// every player of a game enters it.
std::string LowTable();

struct Player {
  uint8_t character;
  uint8_t lives;
  int32_t score;
};

// The start of an attempt of a level, under the get-ready picture, once for
// each of the twelve wall tiles the level may have been given. With one
// player that player sits in seat one; with two, second is player two.
std::vector<Picture> AttemptStarts(uint8_t level, Player first, const Player* second = nullptr);

// The name entry for a player, once for each score the player may have
// ended with, showing the name typed so far (as the font shows it).
std::vector<Picture> NameEntry(int player, const std::vector<int32_t>& scores, const std::string& name = "");

// True when the shot is one of the pictures.
bool OneOf(const Picture& shot, const std::vector<Picture>& candidates);

// The board cell (column, row) showing exactly the 8 x 8 sprite, if any.
bool FindSprite(const Picture& shot, const char* sprite, int& column, int& row);

// The pause's stop sign shows over the board: each pixel the sprite puts.
bool StopSignShows(const Picture& shot);

// One screenshot of a game's window; empty when none came.
Picture Shot(harness::Process& game, const std::string& window);
// Screenshots until one is among the pictures (the game may still be
// busy with the last key) and gives it; the last one otherwise, empty when
// none came. maskLetters: compared, and given, without the TOP 10 letters.
Picture WaitFor(harness::Process& game, const std::string& window, const std::vector<Picture>& pictures,
                double seconds = 10, bool maskLetters = false);

// Fixture: the real game in a fresh folder with the built data, and
// screenshots waited for until they show an expected picture.
class PlayTest : public harness::XTest {
 protected:
  // Starts the game (with a TOP 10.DAT when given); gives its window.
  std::string Start(const std::string& table = "");
  // Shot and WaitFor above, on this fixture's game.
  Picture Shot(const std::string& window) { return play::Shot(game_, window); }
  Picture WaitFor(const std::string& window, const std::vector<Picture>& pictures, double seconds = 10,
                  bool maskLetters = false) {
    return play::WaitFor(game_, window, pictures, seconds, maskLetters);
  }
  void Expect(const std::string& window, const std::vector<Picture>& pictures, const char* what,
              double seconds = 10, bool maskLetters = false);

  harness::Folder dir_;
  harness::Process game_;
};

}  // namespace play
