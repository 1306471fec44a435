#pragma once
// --check of a recording's text on the scripted platform, in a fresh work
// folder that holds the built SPRITES.DAT and LEVELS.DAT: the exit code,
// and what it said on stderr.
#include <string>

int CheckOnScripted(const std::string& text, std::string& said);
