#include "scores/table_check.h"

#include "platform/files.h"
#include "scores/default_table.h"
#include "scores/hiscore_file.h"

int TableProblemLine(const char* name) {
  TextFile file;
  if (!OpenTextRead(file, name)) return -1;
  int problem = 0;
  for (int line = 1; line <= HiScoreLines && problem == 0; ++line) {
    const ShortString text = ReadTextLine(file);
    const ShortString score = text.Sub(HiScoreNameWidth, HiScoreDigits);
    // A line missing is read as empty, which is no line of a table either.
    if (text.Length() != HiScoreLineWidth || ScoreText(ScoreValue(score)) != score) problem = line;
  }
  CloseText(file);
  return problem;
}
