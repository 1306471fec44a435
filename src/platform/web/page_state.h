#pragma once
// The page back-end's state, all of it: one struct, put back as at
// start-up by one reset, as the scripted back-end keeps its own.
#include <cstdint>

#include "platform/devices.h"
#include "platform/surface.h"

struct PageState {
  // --- events (devices.cpp) ---
  int exitAsked = NoExit;
  // When the delay the game asked for last ends, on MonotonicNanoseconds'
  // clock (NoteDelay); the front's own deadline for it, unless the game
  // has stood still since.
  int64_t delayEnds = 0;
  // The game writes its text files only on the way from a key to its next
  // wait for one (and at start-up), so that wait is when they are kept.
  bool filesMayHaveChanged = true;
  // The tabs' turn at the stored files, held from the game's lock until
  // the browser next has its turn.
  bool holdingFilesTurn = false;
  // The two strings of a keydown, written here by the page.
  char keyFields[2][64] = {};
  // The text field for a name typed on a phone's keyboard (typing.cpp).
  bool nameFieldShown = false;

  // --- the console's colours (console.cpp); -1: the console's own ---
  struct Attribute {
    int foreground = -1;
    int background = -1;
    bool blink = false;
  } console;

  // --- the picture (picture.cpp) ---
  struct Picture {
    bool open = false;
    bool stale = false;  // just opened: painted whole
    // The surface through the VGA palette, as the canvas takes it.
    uint8_t rgba[ScreenBytes * 4] = {};
    uint8_t shown[ScreenBytes] = {};  // the surface it was made from
  } picture;

  // --- the tone (speaker.cpp) ---
  struct Sound {
    bool sounding = false;
    double ms = 0;  // since the sound began, by the game's delays
  } sound;
};
extern PageState Page;

// As at start-up; StartDevices begins with it.
void ResetPage();
