#pragma once
// Pictures for reviewing the data by eye.
#include <string>
#include <vector>

#include "level_source.h"
#include "sprite_source.h"

// Every sprite enlarged with its name, under a strip that shows them at
// their real size on the board and on black, as the game puts them.
bool WriteContactSheet(const std::string& path, const std::vector<SpriteArt>& art);

// The fourteen levels at their real size, each with its walls and both
// worms at their starts.
bool WriteLevelsPicture(const std::string& path, const std::vector<SpriteArt>& art,
                        const std::vector<LevelSource>& levels);
