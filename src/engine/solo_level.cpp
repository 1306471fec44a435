/*
 * Plays a level with one worm: the outer loop sets up each attempt, the inner one steps the worm
 * until its lives drop below the attempt's starting count or enough items are eaten. Lives and
 * score are copied back to the caller only at the end.
 */
#include "engine/solo_level.h"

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

void PlaySoloLevel(uint8_t level, uint8_t& lives, int32_t& score, uint8_t character, Seat seat) {
  WormOne.Character = character;
  WormOne.Lives = lives;
  WormOne.Score = score;
  WallSprite = PickWallSprite();
  const Colour colour = CharacterColour(character);
  SteeringNow(Steering::OneWorm);
  do {
    // A retry counts items from 0 again; the score and wall tile carry over.
    ItemsEaten = 0;
    WormOne.LivesAtStart = WormOne.Lives;
    ClearScreen(0);
    // Rebuilds the Board, so it must precede DrawWorm, which marks the worm's cells there.
    DrawLevel(level, WallSprite);
    DrawPanelBlock(PanelTopOne, colour, WormOne);
    PlaceWormAtStart(WormOne, level, seat);
    DrawWorm(WormOne);
    GetReady();
    PlaceItem();
    do {
      // A delay of 0 or less returns at once but still lets the window breathe.
      Delay(StepDelay);
      WormOne.TurnTaken = 0;
      if (seat == Seat::PlayerOne)
        PollArrowKeys();
      else
        PollLetterKeys();
      StepSolo(colour, seat);
    } while (WormOne.Lives >= WormOne.LivesAtStart && ItemsEaten < ItemsPerAttempt);
  } while (WormOne.Lives != 0 && ItemsEaten < ItemsPerAttempt);
  SteeringNow(Steering::Menus);
  lives = WormOne.Lives;
  score = WormOne.Score;
}
