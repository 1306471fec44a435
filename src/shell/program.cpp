#include "shell/program.h"

#include "engine/game_speed.h"
#include "scores/hiscore_file.h"
#include "scores/hiscore_view.h"
#include "scores/name_entry.h"
#include "scores/speed_file.h"
#include "scores/speed_menu.h"
#include "shell/duo_game.h"
#include "shell/main_menu.h"
#include "shell/solo_game.h"

char MenuChoice = 0;
int32_t ScorePlayerOne = 0;
int32_t ScorePlayerTwo = 0;
uint8_t TablePlace = 0;

void ResetMainLoop() {
  MenuChoice = 0;
  ScorePlayerOne = 0;
  ScorePlayerTwo = 0;
  TablePlace = 0;
}

namespace {

void EnterTable(uint8_t player, int32_t score) {
  if (HiScorePlace(score, TablePlace)) InsertHiScore(TablePlace, player, score);
}

}  // namespace

void MainLoop() {
  do {
    MenuChoice = MainMenu();
    if (MenuChoice == '1') {
      ScorePlayerOne = OnePlayerGame();
      EnterTable(1, ScorePlayerOne);
      ShowHiScores();
    }
    if (MenuChoice == '2') {
      TwoPlayerGame(ScorePlayerOne, ScorePlayerTwo);
      // Player two is measured against the table that already holds
      // player one's entry.
      EnterTable(1, ScorePlayerOne);
      EnterTable(2, ScorePlayerTwo);
      ShowHiScores();
    }
    if (MenuChoice == '3') {
      // Written and applied even without a change: that also undoes a
      // speed raise left by a game.
      GameSpeedSetting = SpeedMenu(GameSpeedSetting);
      WriteSpeed(GameSpeedSetting);
      SetGameSpeed(GameSpeedSetting);
    }
    if (MenuChoice == '4') ShowHiScores();
  } while (MenuChoice != '5');
}

void RunGame() {
  StartUp();
  MainLoop();
  ShutDown();
}
