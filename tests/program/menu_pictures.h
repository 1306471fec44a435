#pragma once
// The screens the real game should show, drawn by the game's own drawing
// code on the scripted surface from the built SPRITES.DAT, so a screenshot
// of the real window can be held against them byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

using Picture = std::vector<uint8_t>;  // 320 x 200 palette indices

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

// The first few differences, for a failure message; "" when equal.
std::string Differences(const Picture& shot, const Picture& expected);

}  // namespace pictures
