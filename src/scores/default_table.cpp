#include "scores/default_table.h"

#include "platform/files.h"

// Names cycle through the three worms, scores fall by 20000 from 200000.
const char* const DefaultHiScores[HiScoreLines] = {
    "TRACY   00200000", "BOBBY   00180000", "LOUIS   00160000", "TRACY   00140000",
    "BOBBY   00120000", "LOUIS   00100000", "TRACY   00080000", "BOBBY   00060000",
    "LOUIS   00040000", "TRACY   00020000",
};

// Under the lock the game takes for its own rewrites, so a reset never
// lands in the middle of one and a game never writes back a table it read
// before the reset.
bool WriteDefaultHiScores() {
  TextFile file;
  LockTextFile(HiScoreFileName);
  bool created = CreateText(file, HiScoreFileName);
  if (created) {
    for (const char* line : DefaultHiScores) {
      WriteText(file, line);
      WriteTextLineEnd(file);
    }
    CloseText(file);
  }
  UnlockTextFile();
  return created;
}
