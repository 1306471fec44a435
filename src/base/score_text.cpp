/*
 * Caps the score, then pads its decimal text: 170 gives "00000170".
 */
#include "base/score_text.h"

ShortString ScoreText(int32_t score) {
  if (score > HighestScore) score = HighestScore;
  return ZeroPadded(DecimalText(score), ScoreDigits);
}
