/*
 * Plays one level with both worms on one board, as attempts inside a level. An attempt runs until
 * a worm loses a life or enough items are eaten; the level ends when either worm has no lives left
 * or the items are done. Lives and scores are copied into the global worms at the start and back
 * to the caller at the end.
 */
#include "engine/duo_level.h"

#include "engine/characters.h"
#include "engine/controls.h"
#include "engine/game_speed.h"
#include "engine/get_ready.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/wall_sprite.h"
#include "engine/worm_drawing.h"
#include "engine/worm_step.h"
#include "engine/worms.h"
#include "gfx/pixels.h"
#include "platform/steering.h"
#include "platform/timer.h"

namespace {

// Measured against the count taken when the attempt began, so an extra life won on the way is not
// a loss.
bool LostLife(const Worm& worm) { return worm.Lives < worm.LivesAtStart; }

}  // namespace

void StepDuo(Colour colourOne, Colour colourTwo) {
  // Worm two sees the Board as worm one's step left it.
  StepWorm(WormOne, colourOne, PanelTopOne, Seat::PlayerOne);
  StepWorm(WormTwo, colourTwo, PanelTopTwo, Seat::PlayerTwo);
}

void PlayDuoLevel(uint8_t level, uint8_t& livesOne, uint8_t& livesTwo, int32_t& scoreOne,
                  int32_t& scoreTwo, uint8_t characterOne, uint8_t characterTwo) {
  WormOne.Character = characterOne;
  WormOne.Lives = livesOne;
  WormOne.Score = scoreOne;
  WormTwo.Character = characterTwo;
  WormTwo.Lives = livesTwo;
  WormTwo.Score = scoreTwo;
  WallSprite = PickWallSprite();
  const Colour colourOne = CharacterColour(characterOne);
  const Colour colourTwo = CharacterColour(characterTwo);
  SteeringNow(Steering::TwoWorms);
  do {
    // Items don't carry over: a lost life means eating the full number again.
    ItemsEaten = 0;
    WormOne.LivesAtStart = WormOne.Lives;
    WormTwo.LivesAtStart = WormTwo.Lives;
    ClearScreen(0);
    DrawLevel(level, WallSprite);
    DrawPanelBlock(PanelTopOne, colourOne, WormOne);
    DrawPanelBlock(PanelTopTwo, colourTwo, WormTwo);
    PlaceWormAtStart(WormOne, level, Seat::PlayerOne);
    PlaceWormAtStart(WormTwo, level, Seat::PlayerTwo);
    DrawWorm(WormOne);
    DrawWorm(WormTwo);
    GetReady();
    PlaceItem();
    do {
      Delay(StepDelay);
      // Turn refuses a worm whose flag is set, so without this reset before the poll each worm
      // could turn only once.
      WormOne.TurnTaken = 0;
      WormTwo.TurnTaken = 0;
      // Escape sets both worms' lives to 0 here, yet the step below still runs before the loop
      // tests them.
      PollDuoKeys();
      StepDuo(colourOne, colourTwo);
    } while (!LostLife(WormOne) && !LostLife(WormTwo) && ItemsEaten < ItemsPerAttempt);
  } while (WormOne.Lives > 0 && WormTwo.Lives > 0 && ItemsEaten < ItemsPerAttempt);
  SteeringNow(Steering::Menus);
  livesOne = WormOne.Lives;
  livesTwo = WormTwo.Lives;
  scoreOne = WormOne.Score;
  scoreTwo = WormTwo.Score;
}
