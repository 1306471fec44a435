#pragma once
// The table screen under the changing TOP 10 letters.

void ShowHiScores();
