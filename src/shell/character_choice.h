#pragma once
// The character selection, shared by both games: the three choice lines,
// the "ESC" line and the portraits under the title block.
#include <cstdint>

void DrawCharacterChoices();
// The cross over the chosen character's portrait.
void MarkCharacter(uint8_t character);
// Waits for a selection key other than the taken character's (0: none
// taken), clicks and marks it; 0 for ESC. Refused keys make no sound.
uint8_t ChooseCharacter(uint8_t taken);
