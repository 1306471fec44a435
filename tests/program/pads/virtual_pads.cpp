// Test build only: virtual game pads inside the real game, driven from a
// FIFO the test names in GLIMBOS_VIRTUAL_PADS. Linked into the game's
// own objects for the pad tests; the shipped game has none of it.
//
// One line is one batch, applied at once (no joystick update sees half
// of it), commands separated by ';':
//
//   plug N            a pad SDL maps (SDL's game-controller layout)
//   plug N odd        a stick of two axes and three buttons SDL cannot map
//   unplug N
//   press N BUTTON    a b x y back guide start up down left right
//                     leftshoulder rightshoulder lefttrigger righttrigger;
//                     let go once the game has seen it
//   stick N X Y       the left stick to X, Y (-32768 to 32767)
//
// After each line "pads: done" and the line's number on stdout.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int MostPads = 4;
// SDL's game-controller layer reads a trigger's whole joystick axis as
// 0 to 32767.
constexpr Sint16 TriggerLetGo = -32768;

struct VirtualPad {
  SDL_JoystickID id = -1;
  SDL_Joystick* joystick = nullptr;
};
VirtualPad pads[MostPads + 1];

struct Held {
  SDL_Joystick* joystick;
  bool axis;
  int index;
};

int ButtonNamed(const std::string& name) {
  static const char* const names[] = {"a",
                                      "b",
                                      "x",
                                      "y",
                                      "back",
                                      "guide",
                                      "start",
                                      "leftstick",
                                      "rightstick",
                                      "leftshoulder",
                                      "rightshoulder",
                                      "up",
                                      "down",
                                      "left",
                                      "right"};
  for (int i = 0; i < static_cast<int>(sizeof names / sizeof names[0]); ++i)
    if (name == names[i]) return i;
  return -1;
}

int DeviceIndexOf(SDL_JoystickID id) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  return -1;
}

void Plug(int n, bool odd) {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  static std::string names[MostPads + 1];
  if (odd) {
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 3;
    names[n] = "Odd stick " + std::to_string(n);
  } else {
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    names[n] = "Virtual pad " + std::to_string(n);
  }
  desc.name = names[n].c_str();
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return;
  // Opened here first, so SDL keeps the pads in the order they came.
  pads[n].joystick = SDL_JoystickOpen(index);
  pads[n].id = SDL_JoystickGetDeviceInstanceID(index);
  // A joystick's axes rest in the middle, a trigger at the low end.
  if (!odd) {
    SDL_JoystickSetVirtualAxis(pads[n].joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerLetGo);
    SDL_JoystickSetVirtualAxis(pads[n].joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerLetGo);
  }
}

void Unplug(int n) {
  if (pads[n].joystick == nullptr) return;
  SDL_JoystickClose(pads[n].joystick);
  const int index = DeviceIndexOf(pads[n].id);
  if (index >= 0) SDL_JoystickDetachVirtual(index);
  pads[n] = VirtualPad{};
}

// Applies one command; what it holds down goes to held, what it plugs in
// to plugged.
void Apply(const std::string& command, std::vector<Held>& held, std::vector<SDL_JoystickID>& plugged) {
  std::istringstream words(command);
  std::string verb, what;
  int n = 0;
  words >> verb >> n >> what;
  if (n < 1 || n > MostPads) return;
  if (verb == "plug") {
    Plug(n, what == "odd");
    plugged.push_back(pads[n].id);
    return;
  }
  if (verb == "unplug") return Unplug(n);
  SDL_Joystick* joystick = pads[n].joystick;
  if (joystick == nullptr) return;
  if (verb == "press") {
    if (what == "lefttrigger" || what == "righttrigger") {
      const int axis = what == "lefttrigger" ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      SDL_JoystickSetVirtualAxis(joystick, axis, 32767);
      held.push_back({joystick, true, axis});
    } else if (ButtonNamed(what) >= 0) {
      SDL_JoystickSetVirtualButton(joystick, ButtonNamed(what), 1);
      held.push_back({joystick, false, ButtonNamed(what)});
    }
  } else if (verb == "stick") {
    const int x = std::atoi(what.c_str());
    int y = 0;
    words >> y;
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  }
}

bool Down(const Held& h) {
  return h.axis ? SDL_JoystickGetAxis(h.joystick, h.index) > 0 : SDL_JoystickGetButton(h.joystick, h.index) != 0;
}

void WaitUntilSeen(const std::vector<Held>& held, bool down) {
  for (int tries = 0; tries < 2000; ++tries) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;  // the game is ending
    bool all = true;
    SDL_LockJoysticks();
    for (const Held& h : held) all = all && Down(h) == down;
    SDL_UnlockJoysticks();
    if (all) return;
    SDL_Delay(1);
  }
}

// Until the game has taken the news of the pads just plugged in (it
// gives the pad SDL the player's mappings for it then, and opens it when
// SDL can map it, before it looks at the devices again), so their first
// presses find it listening.
void WaitUntilOpened(const std::vector<SDL_JoystickID>& plugged) {
  for (int tries = 0; tries < 2000; ++tries) {
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEADDED) <= 0) break;
    SDL_Delay(1);
  }
  for (SDL_JoystickID id : plugged)
    for (int tries = 0; tries < 2000; ++tries) {
      SDL_LockJoysticks();
      const int index = DeviceIndexOf(id);
      const bool waits = index >= 0 && SDL_IsGameController(index) && SDL_GameControllerFromInstanceID(id) == nullptr;
      SDL_UnlockJoysticks();
      if (!waits) break;
      SDL_Delay(1);
    }
}

void RunBatch(const std::string& line) {
  std::vector<Held> held;
  std::vector<SDL_JoystickID> plugged;
  SDL_LockJoysticks();
  std::string command;
  std::istringstream commands(line);
  while (std::getline(commands, command, ';')) Apply(command, held, plugged);
  SDL_UnlockJoysticks();
  WaitUntilOpened(plugged);
  // Let go once a joystick update has taken the presses in (SDL reports a
  // button's state, so a press let go before that would never be seen).
  WaitUntilSeen(held, true);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  SDL_LockJoysticks();
  for (const Held& h : held) {
    if (h.axis) {
      SDL_JoystickSetVirtualAxis(h.joystick, h.index, TriggerLetGo);
    } else {
      SDL_JoystickSetVirtualButton(h.joystick, h.index, 0);
    }
  }
  SDL_UnlockJoysticks();
  // And done once the letting go is seen, so the next press is news.
  WaitUntilSeen(held, false);
}

void Run(std::string path) {
  FILE* commands = std::fopen(path.c_str(), "r");  // waits for the test to open its end
  if (commands == nullptr) return;
  char line[512];
  int done = 0;
  while (std::fgets(line, sizeof line, commands) != nullptr) {
    line[std::strcspn(line, "\n")] = '\0';
    // The game starts its pads once its first frame is up.
    while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_Delay(5);
    RunBatch(line);
    std::printf("pads: done %d\n", ++done);
    std::fflush(stdout);
  }
}

struct Starter {
  Starter() {
    const char* path = std::getenv("GLIMBOS_VIRTUAL_PADS");
    if (path != nullptr) std::thread(Run, std::string(path)).detach();
  }
} starter;

}  // namespace
