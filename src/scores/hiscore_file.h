#pragma once
// TOP 10.DAT: the test for it at start-up, its default, one entry, and the
// score read back from its eight-digit text.
#include <cstdint>

#include "base/short_string.h"
#include "platform/files.h"

bool HiScoreFileExists();
void CreateDefaultHiScores();  // "Cannot create TOP 10.DAT!" and exit 1 on failure
int32_t ScoreValue(const ShortString& text);
// Characters 1 to 8 and 9 to 16 of the line at the place, padded with
// spaces when the line is missing or short.
void ReadHiScoreEntry(uint8_t place, ShortString& name, ShortString& scoreText);
bool HiScorePlace(int32_t score, uint8_t& place);

// Opens the table for reading; when it cannot be opened: text mode,
// "File error: TOP 10.DAT", exit code 1.
void OpenHiScores(TextFile& file);
// Columns 1 to 16 of a table line: longer lines are cut, shorter ones and
// missing ones filled with spaces.
ShortString HiScoreRow(const ShortString& line);
