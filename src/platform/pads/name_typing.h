#pragma once
// A name for the table typed with a pad, through the keys the name entry
// already takes: d-pad (or stick) up and down change the character at
// the place the name has reached, each change given as Backspace and the
// new character so the name shows it as it stands; right moves on to the
// next place (past one where nothing was typed, leaving a space); left
// takes the last character back. Enter (A) stores the name, as always.
#include <cstdint>

#include "platform/pads/pad_rules.h"

// The characters up runs through from A (down from the space, back the
// other way): those of a name the table shows.
constexpr char NameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"$%&()*+,-./:;=?\\ ";
constexpr int NameCharacterCount = sizeof NameCharacters - 1;
// The name entry takes eight characters and drops more.
constexpr int NameLength = 8;

// How the name stands by the keys the pads gave it.
struct NameTyping {
  uint8_t length = 0;     // its characters
  int8_t candidate = -1;  // the last one's place in NameCharacters while up and down change it; -1 once moved on
};

// The keys a move gives (Backspace 8, a character); how many it wrote.
int NameMove(NameTyping& name, Direction direction, BiosKey (&keys)[2]);
// A pad's button gave this key: the name goes on after it as the name
// entry takes it (a character moves on a place).
void NameKeyGiven(NameTyping& name, BiosKey key);
// Another source (the keyboard) put keys in: the pads' next character
// goes after them rather than in place of the last.
void NameTypedElsewhere(NameTyping& name);
