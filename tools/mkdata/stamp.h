#pragma once
// Draws a sprite's art onto a review picture, as the game would draw it.
#include <string>
#include <vector>

#include "picture.h"
#include "sprite_source.h"

// The art of the named sheet sprite; the name must be in the table.
const SpriteArt& ArtNamed(const std::vector<SpriteArt>& art, const std::string& name);

// At (x, y), each pixel scale x scale; large sprites skip their see-through
// pixels unless opaque is set. gap leaves that many pixels of each enlarged
// pixel undrawn on its right and bottom, as a grid.
void Stamp(Picture& picture, const std::vector<SpriteArt>& art, const std::string& name, int x, int y,
           int scale = 1, bool opaque = false, int gap = 0);
