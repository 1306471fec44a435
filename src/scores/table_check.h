#pragma once
// A table file as the game reads it, judged against what the game writes:
// ten lines, each a name of eight characters and a score's eight digits
// (ScoreText), each ending at its CR. The game reads any file as a table;
// this tells one it wrote (or scorereset did) from one it did not, for a
// table brought in from elsewhere.
#include <cstdint>

// The first line (1 to 10) of the named file that is not such a line, 0
// when all ten are, -1 when the file cannot be opened. What follows the
// tenth line is never read, as the game never reads it.
int TableProblemLine(const char* name);
