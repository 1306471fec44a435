#pragma once
// The start-up report on the text console, the data files, the graphics
// mode and the speed.
#include <cstdint>

// The game speed as read from and written to SPEED.DAT, 0 to 300.
extern int16_t GameSpeedSetting;
// GameSpeedSetting 0, as at program start.
void ResetGameSpeedSetting();

void StartUp();
