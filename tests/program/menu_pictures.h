#pragma once
// The screens the real game should show, for holding screenshots of the
// real window against byte for byte: the menus and the table from the
// reviewed reference pictures, other pictures drawn by the game's own code
// on the scripted surface from the built data files.
#include <cstdint>
#include <functional>
#include <string>

#include "support/pictures.h"

namespace pictures {

using support::Differences;
using support::Picture;

// What the drawing leaves on the scripted surface, drawn in a folder that
// holds the built data files (and the table, when given).
Picture Drawn(const std::function<void()>& draw, const std::string& table = "");

Picture TitleScreen();
// The speed screen under the title, showing the speed.
Picture SpeedScreen(int16_t speed);
// The table screen for a TOP 10.DAT content, with the area of the TOP 10
// letters left black (the letters change all the time).
Picture TableScreen(const std::string& table);

// Whether (x, y) lies in a cell of the TOP 10 letters.
bool InTopTenLetters(int x, int y);
// The picture with the cells of the TOP 10 letters made black.
Picture WithoutLetters(Picture picture);
// True when every cell of the letters holds a whole wall tile.
bool LettersAreWallTiles(const Picture& shot, std::string* why);

}  // namespace pictures
