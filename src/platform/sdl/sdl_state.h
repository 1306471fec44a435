#pragma once
// The real back-end's state, all of it but the text side's (posix/, which
// scorereset shares): one struct, put back as at start-up by one reset, as
// the scripted and the page's back-ends keep theirs. Each part belongs to
// one file, which alone reads and writes it; the others never look.
#include <SDL.h>

#include <cstdint>

#include "platform/devices.h"
#include "platform/pads/pad_seats.h"
#include "platform/pc_keys.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/window_memory.h"

struct SdlState {
  // sdl_session.cpp: SDL started.
  struct Session {
    bool started = false;
  } session;

  // window.cpp: the window and how it is drawn.
  struct Window {
    enum class Path { Software, Accelerated };
    SDL_Window* window = nullptr;
    Path path = Path::Software;
    bool videoStarted = false;
    bool fullScreen = true;
    bool needsRedraw = true;
    bool firstFrameShown = false;
    int64_t frameTime = 1'000'000'000 / 60;
    WindowPlace place;  // its display, and its place and size as a window
    int connection = -1;
    int64_t displayCalls = 0;
    // The window's title: the game's name, and the note after it.
    char title[80] = "GLIMBOS";
    // Why the last window could not be had, as SDL says; told on stderr
    // beside the game's own line, which names no cause.
    char whyNoWindow[256] = {};
  } window;

  // accelerated_view.cpp: the renderer on the graphics card.
  struct Renderer {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* surface = nullptr;   // 320 x 200, the palette applied
    SDL_Texture* enlarged = nullptr;  // whole multiples of it, nearest neighbour
    int enlargedWidth = 0, enlargedHeight = 0;
    uint32_t colours[256] = {};
  } gpu;

  // software_view.cpp: the window's own pixels.
  struct Framebuffer {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's, as it was last drawn into
    int width = 0, height = 0;
    uint32_t format = 0;
    PictureFit fit;
    uint32_t colours[256] = {};  // the palette in the framebuffer's pixel format
  } framebuffer;

  // attention.cpp: whether the player looks at the window.
  struct Attention {
    bool hadFocus = false;
    bool focused = false;
    bool minimised = false;
  } attention;

  // events.cpp
  struct Events {
    int windowExit = NoExit;  // the exit code the window asked for
    int64_t callsWhenLooked = -1;  // the display calls made up to the last look
  } events;

  // key_input.cpp
  struct Keys {
    // Text that follows a key press already given as a code (Alt+X gives
    // 45, not "x") is dropped.
    bool dropText = false;
    // Right Alt is AltGr on many layouts: Right Alt with a key is Alt+key
    // only when its text is that very key's own; any other text (AltGr+q
    // types "@" on a German layout) is a typed character.
    struct PendingAlt {
      bool waiting = false;
      PcCode code = {PcCode::Nothing, {}};
      SDL_Keycode key = SDLK_UNKNOWN;
    } pendingAlt;
  } keys;

  // pads.cpp
  struct Pads {
    SDL_GameController* controllers[PadSeats] = {};  // the one SDL opened for the pad in each seat
    bool started = false;
  } pads;

  // screenshot.cpp: the next number to try.
  struct Screenshots {
    int nextNumber = 0;
  } screenshots;

  // speaker.cpp
  struct Speaker {
    static constexpr float FullVolume = 0.15f;  // at --volume 100
    struct Change {
      int64_t at;        // monotonic ns
      double frequency;  // 0 for off
    };
    static constexpr int QueueSize = 64;
    struct Voice {
      // Shared with the callback under voiceLock.
      Change queue[QueueSize];
      int first = 0, count = 0;
      bool closing = false;  // the device is about to close: no more sleep
      bool held = false;     // held silent: the stream runs on, silent
      // The callback's own.
      bool anchored = false;
      int64_t anchorTime = 0;  // the stamp that maps to anchorSample
      int64_t anchorSample = 0;
      int64_t rendered = 0;  // samples produced so far
      double frequency = 0;  // what is asked for now
      double sounding = 0;   // what sounds, kept through the fade-out
      double phase = 0;      // 0 to 1, continuous across pitch changes
      float gain = 0;
      float volume = FullVolume;  // the player's share of it, set as the device opens
      int64_t silentSamples = 0;  // rendered since the voice last sounded
    } voice;
    SDL_AudioDeviceID device = 0;
    // The callback sleeps on wake holding SDL's device lock, so the voice
    // has a lock of its own rather than that one.
    SDL_mutex* voiceLock = nullptr;
    SDL_cond* wake = nullptr;
    bool triedToOpen = false;
    // What the game last asked for (0 for silence), and whether the
    // speaker is held silent meanwhile.
    double asked = 0;
    bool held = false;
  } speaker;
};
extern SdlState Sdl;

// As at start-up; StartDevices begins with it, before SDL is started.
void ResetSdl();
