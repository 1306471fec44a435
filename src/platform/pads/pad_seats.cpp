/*
 * Turns pad reports into posted keys, with the seats, their stick and trigger states and the name
 * being typed all held in one pads object. Button and axis events and whole readings alike go
 * through Press, Pull or Steer, which follow the name rules or the steering rules as TypingName
 * decides, and then Post. A pad must be given a seat by PadPlugged first; reports for an empty or
 * unknown seat post nothing.
 */
#include "platform/pads/pad_seats.h"

#include "platform/key_buffer.h"
#include "platform/pads/name_typing.h"
#include "platform/steering.h"

namespace {

struct Seat {
  bool taken = false;
  int32_t id = 0;
  Stick stick;
  Trigger left, right;
  uint32_t held = 0;  // the browser's: the buttons held at the last reading
};

struct Pads {
  Seat seats[PadSeats];
  // The name being typed, shared by both pads; the game's telling it
  // began, and the keys posted after the pads' last.
  NameTyping name;
  uint32_t nameTold = 0, posted = 0;
};
Pads pads;

bool Seated(int seat) { return seat >= 0 && seat < PadSeats && pads.seats[seat].taken; }

// Notes KeysPosted after each key, so TypingName can tell the pads' own keys from another
// source's. Gives 1 for the callers' sums.
int Post(BiosKey key) {
  PostKey(key);
  pads.posted = KeysPosted();
  return 1;
}

// While a name is typed: it stands as the pads last left it, unless the
// game began a new one or the keyboard typed since.
bool TypingName() {
  if (CurrentSteering() != Steering::Name) return false;
  // This test comes first: a new name starts from nothing, whatever was posted since the last one.
  if (SteeringTold() != pads.nameTold) {
    pads.nameTold = SteeringTold();
    pads.name = NameTyping{};
  } else if (KeysPosted() != pads.posted) {
    NameTypedElsewhere(pads.name);
  }
  return true;
}

int Steer(int seat, Direction direction) {
  BiosKey keys[2];
  const int count =
      TypingName() ? NameMove(pads.name, direction, keys) : SteeringKeys(seat, direction, CurrentSteering(), keys);
  for (int i = 0; i < count; ++i) Post(keys[i]);
  return count;
}

int Press(int seat, PadButton button) {
  BiosKey key;
  // ButtonKey refuses the d-pad, which steers, and also Guide and the stick presses, for which
  // DpadDirection gives None and nothing is posted.
  if (!ButtonKey(button, key)) return Steer(seat, DpadDirection(button));
  if (TypingName()) NameKeyGiven(pads.name, key);
  return Post(key);
}

int Pull(int seat, Trigger& trigger, PadButton button, int16_t value) {
  return TriggerPressed(trigger, value) ? Press(seat, button) : 0;
}

}  // namespace

int PadSeatOf(int32_t id) {
  for (int seat = 0; seat < PadSeats; ++seat)
    if (pads.seats[seat].taken && pads.seats[seat].id == id) return seat;
  return -1;
}

int PadPlugged(int32_t id) {
  int seat = PadSeatOf(id);
  if (seat >= 0) return seat;
  for (seat = 0; seat < PadSeats; ++seat) {
    if (pads.seats[seat].taken) continue;
    pads.seats[seat] = Seat{};
    pads.seats[seat].taken = true;
    pads.seats[seat].id = id;
    return seat;
  }
  return -1;  // both seats taken: this one waits for a new plug
}

void PadUnplugged(int32_t id) {
  const int seat = PadSeatOf(id);
  if (seat >= 0) pads.seats[seat] = Seat{};
}

int PadButtonDown(int seat, PadButton button) { return Seated(seat) ? Press(seat, button) : 0; }

int PadAxisMoved(int seat, PadAxis axis, int16_t value) {
  if (!Seated(seat)) return 0;
  Seat& pad = pads.seats[seat];
  switch (axis) {
    // One axis arrives at a time, so the other keeps the value stored in the stick.
    case PadAxis::LeftX: return Steer(seat, StickMoved(pad.stick, value, pad.stick.y));
    case PadAxis::LeftY: return Steer(seat, StickMoved(pad.stick, pad.stick.x, value));
    case PadAxis::LeftTrigger: return Pull(seat, pad.left, PadButton::LeftTrigger, value);
    case PadAxis::RightTrigger: return Pull(seat, pad.right, PadButton::RightTrigger, value);
    default: return 0;
  }
}

int PadRead(int seat, uint32_t held, int16_t stickX, int16_t stickY, int16_t leftTrigger, int16_t rightTrigger) {
  if (!Seated(seat)) return 0;
  Seat& pad = pads.seats[seat];
  // Only the newly held bits: binary 0101 after 0001 leaves 0100, index 2.
  const uint32_t pressed = held & ~pad.held;
  pad.held = held;
  int posted = 0;
  PadButton button;
  // Bits from 17 up have no StandardButton and are passed over. The trigger bits are too, since
  // the Pull calls below give those keys from the travel.
  for (int index = 0; index < 32; ++index)
    if ((pressed >> index & 1) != 0 && StandardButton(index, button) && button != PadButton::LeftTrigger &&
        button != PadButton::RightTrigger)
      posted += Press(seat, button);
  posted += Steer(seat, StickMoved(pad.stick, stickX, stickY));
  posted += Pull(seat, pad.left, PadButton::LeftTrigger, leftTrigger);
  posted += Pull(seat, pad.right, PadButton::RightTrigger, rightTrigger);
  return posted;
}

void ResetPads() { pads = Pads{}; }
