#include "shell/startup.h"

#include "engine/game_speed.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "platform/console.h"
#include "scores/hiscore_file.h"
#include "scores/speed_file.h"
#include "shell/main_menu.h"

int16_t GameSpeedSetting = 0;

void ResetGameSpeedSetting() { GameSpeedSetting = 0; }

void StartUp() {
  ConsoleClear();
  ConsoleForeground(15);
  ConsoleBackground(12);
  ConsoleWrite("  GLIMBOS  V1.18  ");
  ConsoleNormalColours();  // before the line end, so only the title stands on red
  ConsoleEndLine();
  ConsoleForeground(15);
  ConsoleWrite(NoticeLine);
  ConsoleEndLine();
  ConsoleNormalColours();
  ConsoleEndLine();

  // Each status line is ended only once its work is done, so a failure
  // message continues it.
  ConsoleWrite("Looking for TOP 10.DAT...");
  if (HiScoreFileExists()) {
    ConsoleWrite(" found!");
    ConsoleEndLine();
  } else {
    ConsoleWrite(" NOT found! Creating a new one.");
    ConsoleEndLine();
    CreateDefaultHiScores();
  }
  ConsoleWrite("Calculating Sprites...");
  LoadSprites();
  ConsoleEndLine();
  ConsoleWrite("Calculating Levels...");
  LoadLevels();
  ConsoleEndLine();

  SetGraphicsMode();
  if (!SpeedFileExists()) WriteSpeed(DefaultGameSpeed);
  GameSpeedSetting = ReadSpeed();
  SetGameSpeed(GameSpeedSetting);
}
