#pragma once
// The benchmarks' bot for worm one: a breadth-first path to the item, and
// when there is none (or it leads where the worm would not fit), the move
// that leaves the most room. It reads the Board and the worm record.
#include <cstdint>
#include <deque>

#include "engine/board.h"
#include "engine/worms.h"

namespace bot {

struct Direction {
  int dx, dy;
  uint8_t scanCode;
};
constexpr Direction Directions[4] = {{1, 0, 77}, {-1, 0, 75}, {0, 1, 80}, {0, -1, 72}};

inline bool Open(int column, int row) {
  if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows) return false;
  return Board[column + BoardColumns * row] != BoardSolid;
}

// The number of open cells reachable from a cell, up to a limit.
inline int Room(int column, int row, int limit) {
  static int seen[BoardCells];
  static int mark = 0;
  ++mark;
  std::deque<int> queue{column + BoardColumns * row};
  seen[queue.front()] = mark;
  int count = 0;
  while (!queue.empty() && count < limit) {
    int cell = queue.front();
    queue.pop_front();
    ++count;
    for (const Direction& d : Directions) {
      int c = cell % BoardColumns + d.dx, r = cell / BoardColumns + d.dy;
      if (Open(c, r) && seen[c + BoardColumns * r] != mark) {
        seen[c + BoardColumns * r] = mark;
        queue.push_back(c + BoardColumns * r);
      }
    }
  }
  return count;
}

// The first move of a shortest path to the item, or -1.
inline int TowardsItem(int column, int row) {
  static int from[BoardCells];
  for (int& f : from) f = -2;
  std::deque<int> queue;
  for (int i = 0; i < 4; ++i) {
    int c = column + Directions[i].dx, r = row + Directions[i].dy;
    if (Open(c, r)) {
      from[c + BoardColumns * r] = i;
      queue.push_back(c + BoardColumns * r);
    }
  }
  while (!queue.empty()) {
    int cell = queue.front();
    queue.pop_front();
    if (Board[cell] == BoardItem) return from[cell];
    for (const Direction& d : Directions) {
      int c = cell % BoardColumns + d.dx, r = cell / BoardColumns + d.dy;
      if (Open(c, r) && from[c + BoardColumns * r] == -2) {
        from[c + BoardColumns * r] = from[cell];
        queue.push_back(c + BoardColumns * r);
      }
    }
  }
  return -1;
}

inline bool ItemOnBoard() {
  for (uint8_t code : Board)
    if (code == BoardItem) return true;
  return false;
}

// The scan code of the arrow to press this step, or 0 to go straight on.
inline uint8_t SoloBotTurn() {
  const int column = WormOne.Head.column, row = WormOne.Head.row;
  const int need = WormOne.Length + 3;
  int choice = TowardsItem(column, row);
  if (choice >= 0 && Room(column + Directions[choice].dx, row + Directions[choice].dy, need) < need) choice = -1;
  if (choice < 0) {
    int best = -1;
    for (int i = 0; i < 4; ++i) {
      int c = column + Directions[i].dx, r = row + Directions[i].dy;
      if (!Open(c, r)) continue;
      int room = Room(c, r, BoardCells);
      if (room > best) {
        best = room;
        choice = i;
      }
    }
  }
  if (choice < 0) return 0;  // boxed in: straight on into the crash
  const Direction& d = Directions[choice];
  if (d.dx == WormOne.DeltaX && d.dy == WormOne.DeltaY) return 0;
  return d.scanCode;
}

}  // namespace bot
