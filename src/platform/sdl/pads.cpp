#include "platform/sdl/pads.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/shown_text.h"
#include "platform/files/regular_file.h"
#include "platform/pads/pad_seats.h"
#include "platform/posix/player_folders.h"
#include "platform/sdl/pad_mappings.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_state.h"

namespace {

// The controller SDL opened for the pad in each seat.
SDL_GameController* (&controllers)[PadSeats] = Sdl.pads.controllers;
bool& started = Sdl.pads.started;

static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
              "pad_rules.h lists SDL's buttons in SDL's order");
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
              "pad_rules.h lists SDL's axes in SDL's order");

// The player's own mapping file, whole; empty when there is none. Only a
// regular file is read, so a FIFO cannot hold the game up.
std::string PlayerMappings() {
  constexpr off_t LargestFile = 16L << 20;
  std::string text;
  char path[PATH_MAX];
  if (!ConfigFile("gamecontrollerdb.txt", path)) return text;
  struct stat info;
  const int file = OpenRegular(AT_FDCWD, path, O_RDONLY, info);
  if (file < 0) return text;
  if (info.st_size > 0 && info.st_size <= LargestFile) {
    text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    for (ssize_t part; got < text.size() && (part = read(file, &text[got], text.size() - got)) > 0;)
      got += static_cast<size_t>(part);
    text.resize(got);
  }
  close(file);
  return text;
}

// Lines of the player's file given to SDL, which goes on with its own
// list when they hold nothing it takes.
void AddMappings(const std::string& lines) {
  if (!lines.empty())
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(lines.data(), static_cast<int>(lines.size())), 1);
}

// The player's lines for a pad just plugged in, before SDL is asked
// whether it knows the pad.
void AddPlayerMappingsFor(int deviceIndex) {
  const std::string text = PlayerMappings();
  if (text.empty()) return;
  const SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(deviceIndex);
  AddMappings(MappingLinesFor(text.data(), text.size(), guid.data));
}

void Plugged(int deviceIndex) {
  AddPlayerMappingsFor(deviceIndex);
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
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (PadSeatOf(id) >= 0) return;
  const int seat = PadPlugged(id);
  if (seat < 0) return;
  controllers[seat] = SDL_GameControllerOpen(deviceIndex);
  if (controllers[seat] == nullptr) PadUnplugged(id);
}

void Unplugged(SDL_JoystickID id) {
  const int seat = PadSeatOf(id);
  if (seat < 0) return;
  SDL_GameControllerClose(controllers[seat]);
  controllers[seat] = nullptr;
  PadUnplugged(id);
}

}  // namespace

void StartPads() {
  if (started) return;
  started = true;
  // SDL reads SDL_GAMECONTROLLERCONFIG as it starts; those lines stay
  // over the player's file, which comes over SDL's own list.
  if (!StartSdl(SDL_INIT_GAMECONTROLLER)) return;
  const std::string text = PlayerMappings();
  AddMappings(GeneralMappingLines(text.data(), text.size()));
}

bool JoysticksPlugged() { return started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_NumJoysticks() > 0; }

void PadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED: Plugged(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: Unplugged(event.jdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        PadButtonDown(PadSeatOf(event.cbutton.which), static_cast<PadButton>(event.cbutton.button));
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis <= SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        PadAxisMoved(PadSeatOf(event.caxis.which), static_cast<PadAxis>(event.caxis.axis), event.caxis.value);
      break;
    default: break;
  }
}
