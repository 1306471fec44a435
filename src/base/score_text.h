#pragma once
// A score as it is shown on the panel and kept in the high-score table.
#include <cstdint>

#include "base/short_string.h"

constexpr int ScoreDigits = 8;
constexpr int32_t HighestScore = 99999999;

// Eight digits with leading zeros; a score above HighestScore shows as it.
ShortString ScoreText(int32_t score);
