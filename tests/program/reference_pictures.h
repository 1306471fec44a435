#pragma once
// The reviewed reference pictures in tests/program/reference/, which
// screenshots of the real game are held against pixel for pixel, and the
// pictures derived from them with the text art where only a text differs.
//
// To redraw them after a change that is meant to change a screen:
//
//   scripts/redraw-references
//
// which runs the ReferencePictures tests with GLIMBOS_REDRAW_REFERENCES=1:
// each screenshot is then written over its reference instead of being
// compared. Look at every redrawn picture before committing it.
#include <string>
#include <vector>

#include "harness.h"
#include "support/pictures.h"

namespace reference {

using support::Picture;

// True while the references are being redrawn.
bool Redrawing();

// The reference picture of that name ("title" for reference/title.png);
// an empty picture and a test failure when it cannot be read.
Picture Load(const std::string& name);

// Holds a screenshot against the reference, or writes it as the new
// reference while redrawing. maskLetters: the TOP 10 letters, which change
// all the time, are left out of the comparison.
void Check(const harness::Png& shot, const std::string& name, bool maskLetters = false);

// The speed screen showing another speed: the reference with only the
// "SPEED: nnn" line painted anew.
Picture SpeedScreen(int speed);
// The table screen for another TOP 10.DAT: the reference with its ten
// lines painted anew, and the letters left black.
Picture TableScreen(const std::string& table);
// Level 1 under the get-ready picture as the reference shows it, once for
// each of the twelve wall tiles the walls may have been given.
std::vector<Picture> LevelOneGetReady();

// The 8 x 8 tile of the built sprite sheet at its place there, and the
// twelve wall tiles in the order of the wall pick; 64 bytes each.
Picture SheetTile(int sheetX, int sheetY);
std::vector<Picture> WallTiles();

// A picture of the built sprite sheet, where it lies there, as it stands
// on the screen at (x, y): its colour 21 lets the screen through.
struct Sprite {
  int sheetX, sheetY, width, height;
};
constexpr Sprite Stop = {0, 0, 33, 34}, Cross = {195, 0, 21, 12};
constexpr Sprite Portraits[3] = {{159, 79, 24, 8}, {159, 88, 24, 8}, {159, 97, 24, 8}};
// The stop sign's place in the pause.
constexpr int StopX = 115, StopY = 83;
void PaintSprite(Picture& picture, const Sprite& sprite, int x, int y);
// True where the sprite at (x, y) puts a pixel of its own.
bool SpriteCovers(const Sprite& sprite, int x, int y, int screenX, int screenY);

// The pause at the first step of level 1, as reference/pause.png shows
// it: the walls of any of the twelve tiles, and the item, which the
// reference leaves out, any of the ten on any one free cell, under the
// stop sign where the two meet.
bool PauseOverLevelOne(const Picture& shot);

}  // namespace reference
