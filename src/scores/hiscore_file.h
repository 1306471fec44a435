#pragma once
// TOP 10.DAT: the test for it at start-up, its default, one entry, and the
// score's eight-digit text.
#include <cstdint>

#include "base/short_string.h"

bool HiScoreFileExists();
void CreateDefaultHiScores();  // "Cannot create TOP 10.DAT!" and exit 1 on failure
ShortString ScoreText(int32_t score);
int32_t ScoreValue(const ShortString& text);
// Characters 1 to 8 and 9 to 16 of the line at the place, padded with
// spaces when the line is missing or short.
void ReadHiScoreEntry(uint8_t place, ShortString& name, ShortString& scoreText);
bool HiScorePlace(int32_t score, uint8_t& place);
