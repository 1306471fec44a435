// What the browser's page asks of the game itself: whether a file brought
// in as the table is one the game would have written, by the game's own
// reading (scores/table_check.h). Only the browser build calls it.
#include "scores/table_check.h"

// The file the page puts a table to be loaded in, in the game's folder.
extern "C" int WebTableProblem() { return TableProblemLine("table to load"); }
