#pragma once
// What the real programs say and write, as their tests expect it: the
// game's start-up report on a pipe, line by line, the table it creates,
// and what scorereset answers.
#include <string>

#include "shell/main_menu.h"
#include "support/game_data.h"

namespace report {

inline const std::string Title = "  GLIMBOS  V1.18  \n" + std::string(NoticeLine) + "\n\n";
inline const std::string Created = "Looking for TOP 10.DAT... NOT found! Creating a new one.\n";
inline const std::string Loaded = "Calculating Sprites...\nCalculating Levels...\n";
// How a run without a display ends, once the data is loaded.
inline const std::string NoGraphics = "Graphics error: VGA or MCGA required.\n";
inline const std::string LoadedNoGraphics = Loaded + NoGraphics;
// The cause given on stderr beside it when no display is named at all.
inline const std::string NoDisplayCause =
    "glimbos: no display: DISPLAY and WAYLAND_DISPLAY are unset, and no console video (KMSDRM) is here\n";

// The table a game creates when it finds none, and scorereset writes.
inline const std::string DefaultTable = support::DefaultTable();
inline const std::string Done = "HiScores have been reset.\n\n";
inline const std::string NotDone = "HiScores have NOT been reset.\n\n";

}  // namespace report
