#pragma once
// A 3 x 5 pixel font for the names on the review pictures: lower-case
// letters (drawn as capitals), digits and a few signs.
#include <cstdint>
#include <string>

#include "picture.h"

constexpr int LabelAdvance = 4;  // glyph width and one blank column
constexpr int LabelHeight = 5;

// Draws the text with its top-left at (x, y), each font pixel scale x scale.
void DrawLabel(Picture& picture, int x, int y, const std::string& text, uint8_t colour, int scale = 1);
int LabelWidth(const std::string& text, int scale = 1);
