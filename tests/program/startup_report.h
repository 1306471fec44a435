#pragma once
// The game's start-up report on a pipe, line by line, as the tests of the
// real binary expect it.
#include <string>

#include "shell/main_menu.h"

namespace report {

inline const std::string Title = "  GLIMBOS  V1.18  \n" + std::string(NoticeLine) + "\n\n";
inline const std::string Created = "Looking for TOP 10.DAT... NOT found! Creating a new one.\n";
inline const std::string Loaded = "Calculating Sprites...\nCalculating Levels...\n";
// How a run without a display ends, once the data is loaded.
inline const std::string NoGraphics = "Graphics error: VGA or MCGA required.\n";

}  // namespace report
