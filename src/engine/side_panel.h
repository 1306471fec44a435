#pragma once
// The side panel right of the board: one block per player.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"
#include "engine/worms.h"

constexpr int16_t PanelTopOne = 0;
constexpr int16_t PanelTopTwo = 100;

// Two digits, at most 99.
ShortString LivesText(uint8_t lives);

// Draws a player's whole panel block: name, "SCORE:", score, "LIVES:", lives.
void DrawPanelBlock(int16_t panelTop, Colour colour, const Worm& worm);
// Redraws only the score or the lives of a panel block.
void DrawPanelScore(int16_t panelTop, Colour colour, int32_t score);
void DrawPanelLives(int16_t panelTop, Colour colour, uint8_t lives);
