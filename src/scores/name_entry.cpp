#include "scores/name_entry.h"

#include "base/score_text.h"
#include "gfx/font.h"
#include "gfx/pixels.h"
#include "input/key_code.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/steering.h"
#include "scores/default_table.h"
#include "scores/hiscore_file.h"
#include "sound/effects.h"

namespace {

constexpr Colour EntryColour = 40;
// The byte that ends a text file's readable content cannot stand in a name.
constexpr uint8_t EndOfContent = 26;
// The imagined PC's error number for a file it may not replace: access denied.
constexpr int AccessDenied = 5;

void DrawName(const ShortString& name) {
  FillBox(80, 100, 158, 110, 0);
  DrawText(80, 100, EntryColour, name);
}

}  // namespace

ShortString EnterHiScoreName(uint8_t player, int32_t score) {
  SteeringNow(Steering::Name);
  PlayFanfare();
  ClearScreen(0);
  DrawText(80, 60, EntryColour, ShortString("PLAYER ") + DecimalText(player) + ",");
  DrawText(80, 70, EntryColour, ShortString("YOUR SCORE WAS ") + ScoreText(score) + ".");
  DrawText(80, 80, EntryColour, "NOW YOU ARE ONE OF THE TOP 10!");
  DrawText(80, 90, EntryColour, "ENTER YOUR NAME:");
  ShortString name;
  bool finished = false;
  while (!finished) {
    uint8_t key = ReadKey();
    PlayClick();
    if (key == 0) {
      ReadKey();  // an extended key's scan code is never part of a name
    } else if (key == KeyBackspace) {
      name.Truncate(name.Length() - 1);
    } else if (key == KeyEnter) {
      finished = true;
    } else if (key != EndOfContent && name.Length() < HiScoreNameWidth) {
      name.Append(static_cast<char>(key));
    }
    DrawName(name);
  }
  SteeringNow(Steering::Menus);
  while (name.Length() < HiScoreNameWidth) name.Append(' ');
  ClearScreen(0);
  return name;
}

namespace {

// Reads the ten rows of the open table and closes it.
void ReadRows(TextFile& file, ShortString (&rows)[HiScoreLines]) {
  for (ShortString& row : rows) row = HiScoreRow(ReadTextLine(file));
  CloseText(file);
}

// The place test's rule on rows in hand: the first row from the top with
// a lower score; an equal score does not displace.
bool PlaceAmong(const ShortString (&rows)[HiScoreLines], int32_t score, uint8_t& place) {
  for (uint8_t p = 1; p <= HiScoreLines; ++p) {
    if (ScoreValue(rows[p - 1].Sub(HiScoreNameWidth, HiScoreDigits)) < score) {
      place = p;
      return true;
    }
  }
  return false;
}

}  // namespace

void InsertHiScore(uint8_t place, uint8_t player, int32_t score) {
  if (place < 1) place = 1;
  if (place > HiScoreLines) place = HiScoreLines;
  // Read before the name is typed, so a table that is not there stops the
  // game before the screen shows; written only afterwards, so it stays
  // intact however long the player takes.
  ShortString rows[HiScoreLines];
  TextFile file;
  OpenHiScores(file);
  ReadRows(file, rows);

  ShortString entry = EnterHiScoreName(player, score) + ScoreText(score);

  // Meanwhile another game may have entered a score or scorereset put the
  // default back: read again under the lock, and where the table changed,
  // find the place in it as it stands now. A table that went away is
  // written anew from what was read before.
  LockTextFile(HiScoreFileName);
  ShortString now[HiScoreLines];
  if (OpenTextRead(file, HiScoreFileName)) {
    ReadRows(file, now);
    bool changed = false;
    for (int p = 0; p < HiScoreLines; ++p) changed = changed || now[p] != rows[p];
    if (changed) {
      for (int p = 0; p < HiScoreLines; ++p) rows[p] = now[p];
      if (!PlaceAmong(rows, score, place)) {
        UnlockTextFile();
        return;  // no longer good enough
      }
    }
  }

  if (!CreateText(file, HiScoreFileName)) RuntimeError(AccessDenied);
  for (int p = 1; p <= HiScoreLines; ++p) {
    if (p < place) {
      WriteText(file, rows[p - 1]);
    } else if (p == place) {
      WriteText(file, entry);
    } else {
      WriteText(file, rows[p - 2]);
    }
    WriteTextLineEnd(file);
  }
  CloseText(file);
  UnlockTextFile();
}
