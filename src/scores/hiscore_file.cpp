/*
 * Finds a score's place in the high-score table by reading the file anew for each place, cutting
 * its line into name and score columns. A table that cannot be opened or created ends the program.
 */
#include "scores/hiscore_file.h"

#include "platform/console.h"
#include "platform/halt.h"
#include "scores/default_table.h"
#include "scores/file_checks.h"
#include "scores/whole_number.h"

bool HiScoreFileExists() { return TextFileExists(HiScoreFileName); }

void CreateDefaultHiScores() {
  if (WriteDefaultHiScores()) return;
  ConsoleWrite("Cannot create TOP 10.DAT!");
  ConsoleEndLine();
  Halt(1);
}

int32_t ScoreValue(const ShortString& text) { return WholeNumberValue(text); }

void OpenHiScores(TextFile& file) {
  if (!OpenTextRead(file, HiScoreFileName)) StopWithFileError("TOP 10.DAT");
}

ShortString HiScoreRow(const ShortString& line) {
  // Padding a short or empty line lets both columns be cut at fixed positions.
  ShortString row = line.Sub(0, HiScoreLineWidth);
  while (row.Length() < HiScoreLineWidth) row.Append(' ');
  return row;
}

void ReadHiScoreEntry(uint8_t place, ShortString& name, ShortString& scoreText) {
  TextFile file;
  OpenHiScores(file);
  ShortString line;
  // Place 3 takes three reads, the last one kept.
  for (int p = 1; p <= place; ++p) line = ReadTextLine(file);
  CloseText(file);
  ShortString row = HiScoreRow(line);
  name = row.Sub(0, HiScoreNameWidth);
  scoreText = row.Sub(HiScoreNameWidth, HiScoreDigits);
}

bool HiScorePlace(int32_t score, uint8_t& place) {
  for (uint8_t p = 1; p <= HiScoreLines; ++p) {
    ShortString name, scoreText;
    ReadHiScoreEntry(p, name, scoreText);
    // Strictly less, so a tie ranks below the older entry: against the default table 180000 gets
    // place 3, and 20000 none, leaving place untouched.
    if (ScoreValue(scoreText) < score) {
      place = p;
      return true;
    }
  }
  return false;
}
