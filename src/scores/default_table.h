#pragma once
// The high-score table's file format and its default content, shared by
// the game and the reset tool.
#include "base/score_text.h"

constexpr int HiScoreLines = 10;
constexpr int HiScoreNameWidth = 8;
constexpr int HiScoreDigits = ScoreDigits;  // the score column holds a score's text exactly
constexpr int HiScoreLineWidth = HiScoreNameWidth + HiScoreDigits;

// The file as it is opened; names are matched without regard to case.
constexpr const char* HiScoreFileName = "top 10.dat";

// The ten default lines, best first, without line ends.
extern const char* const DefaultHiScores[HiScoreLines];

// Writes the default table (ten lines, each with CR LF). False when the
// file cannot be created; the old file is then left untouched.
bool WriteDefaultHiScores();
