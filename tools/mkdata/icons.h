#pragma once
// The desktop icon: a worm of the game's own tiles, TRACY turning towards a
// cherry, on a see-through ground.
#include <string>
#include <vector>

#include "sprite_source.h"

// Writes FOLDER/NxN/apps/NAME.png for N = 16, 32, 48, 64, 128 and 256, the
// 16 x 16 art enlarged by whole pixels. False (with an error reported)
// when one cannot be written.
bool WriteIcons(const std::string& folder, const std::string& name, const std::vector<SpriteArt>& art);
// The same icon for the page's manifest: FOLDER/icon-192.png and
// FOLDER/icon-512.png.
bool WritePageIcons(const std::string& folder, const std::vector<SpriteArt>& art);
