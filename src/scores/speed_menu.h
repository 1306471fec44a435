#pragma once
// The speed screen under the title block.
#include <cstdint>

#include "base/short_string.h"

// The speed as the screen shows it, three digits with leading zeros.
ShortString ThreeDigitText(int16_t number);
// + and - step the speed within its range, Enter returns it.
int16_t SpeedMenu(int16_t speed);
