#include "platform/sdl/pads.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "base/shown_text.h"
#include "platform/key_buffer.h"
#include "platform/posix/player_folders.h"
#include "platform/files/regular_file.h"
#include "platform/sdl/pad_rules.h"
#include "platform/sdl/sdl_session.h"
#include "platform/steering.h"

namespace {

constexpr int Seats = 2;

struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  Stick stick;
  Trigger left, right;
};
Pad pads[Seats];
bool started = false;

static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "pad_rules.h lists SDL's buttons in SDL's order");

Pad* SeatOf(SDL_JoystickID id, int& seat) {
  for (seat = 0; seat < Seats; ++seat)
    if (pads[seat].controller != nullptr && pads[seat].id == id) return &pads[seat];
  return nullptr;
}

void Post(PadKey key) { PostKey(key.character, key.scanCode); }

void Steer(int seat, Direction direction) {
  if (direction == Direction::None) return;
  PadKey keys[2];
  const int count = SteeringKeys(seat, direction, CurrentSteering(), keys);
  for (int i = 0; i < count; ++i) Post(keys[i]);
}

void Press(int seat, PadButton button) {
  PadKey key;
  if (ButtonKey(button, key)) {
    Post(key);
  } else {
    Steer(seat, DpadDirection(button));
  }
}

// The player's own mappings, if there are any. Only a regular file is
// read, so a FIFO cannot hold the game up; SDL goes on with its own list
// when the file is missing or holds nothing it takes.
void AddPlayerMappings() {
  constexpr long LargestFile = 16L << 20;
  char path[PATH_MAX];
  if (!ConfigFile("gamecontrollerdb.txt", path)) return;
  struct stat info;
  const int file = OpenRegular(AT_FDCWD, path, O_RDONLY, info);
  if (file < 0) return;
  if (info.st_size > 0 && info.st_size <= LargestFile) {
    std::unique_ptr<char[]> text(new char[static_cast<size_t>(info.st_size)]);
    ssize_t got = 0, part;
    while (got < info.st_size && (part = read(file, text.get() + got, static_cast<size_t>(info.st_size - got))) > 0)
      got += part;
    if (got > 0) SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.get(), static_cast<int>(got)), 1);
  }
  close(file);
}

void Plugged(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) {
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    // As a mapping line names it: without the name's checksum (bytes 2
    // and 3), which SDL does not match.
    SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(deviceIndex);
    id.data[2] = id.data[3] = 0;
    char guid[33];
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    std::fprintf(stderr, "glimbos: game pad \"%s\" (%s) ignored: SDL has no mapping for it\n",
                 Shown(name != nullptr ? name : "").text, guid);
    return;
  }
  int seat;
  if (SeatOf(SDL_JoystickGetDeviceInstanceID(deviceIndex), seat) != nullptr) return;
  for (seat = 0; seat < Seats && pads[seat].controller != nullptr; ++seat) {
  }
  if (seat == Seats) return;  // both seats taken: this one waits for a new plug
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  pads[seat] = Pad{};
  pads[seat].controller = controller;
  pads[seat].id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

void Unplugged(SDL_JoystickID id) {
  int seat;
  Pad* pad = SeatOf(id, seat);
  if (pad == nullptr) return;
  SDL_GameControllerClose(pad->controller);
  *pad = Pad{};
}

void Moved(int seat, Pad& pad, uint8_t axis, int16_t value) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: Steer(seat, StickMoved(pad.stick, value, pad.stick.y)); break;
    case SDL_CONTROLLER_AXIS_LEFTY: Steer(seat, StickMoved(pad.stick, pad.stick.x, value)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      if (TriggerPressed(pad.left, value)) Press(seat, PadButton::LeftTrigger);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      if (TriggerPressed(pad.right, value)) Press(seat, PadButton::RightTrigger);
      break;
    default: break;
  }
}

}  // namespace

void StartPads() {
  if (started) return;
  started = true;
  // SDL reads SDL_GAMECONTROLLERCONFIG as it starts; those lines stay
  // over the player's file, which comes over SDL's own list.
  if (!StartSdl(SDL_INIT_GAMECONTROLLER)) return;
  AddPlayerMappings();
}

bool JoysticksPlugged() { return started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_NumJoysticks() > 0; }

void PadEvent(const SDL_Event& event) {
  int seat;
  Pad* pad;
  switch (event.type) {
    case SDL_JOYDEVICEADDED: Plugged(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: Unplugged(event.jdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      pad = SeatOf(event.cbutton.which, seat);
      if (pad != nullptr && event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        Press(seat, static_cast<PadButton>(event.cbutton.button));
      break;
    case SDL_CONTROLLERAXISMOTION:
      pad = SeatOf(event.caxis.which, seat);
      if (pad != nullptr) Moved(seat, *pad, event.caxis.axis, event.caxis.value);
      break;
    default: break;
  }
}
