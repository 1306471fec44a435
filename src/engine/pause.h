#pragma once
// The pause: the stop picture over the board until the pause key comes
// again, then the screen under it is put back.
#include <cstdint>

constexpr uint8_t KeyPause = 'p';

void PauseGame();
// The pixels kept under the picture all 0, as at program start.
void ResetPause();
