/*
 * Carries the window's place from one run to the next as a short text file in the state folder.
 * KeepWindowPlace writes the text and RecallWindowPlace parses it, so their two format strings
 * must change together. OpeningPlace starts from the defaults and takes over the kept place only
 * when its display exists and its size is plausible, fitted to that display. It asks SDL about
 * displays, so video must have started by then.
 */
#include "platform/sdl/window_memory.h"

#include <SDL.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/files/files_whole.h"
#include "platform/files/regular_file.h"
#include "platform/player_settings.h"
#include "platform/posix/player_folders.h"
#include "platform/surface.h"

namespace {

constexpr char FileName[] = "window";
// Far more than the four lines take; a longer file is not this one's.
constexpr int MostBytes = 200;
constexpr int LargestSide = 16384;

}  // namespace

bool RecallWindowPlace(WindowPlace& place) {
  char folder[PATH_MAX], path[PATH_MAX + 16];
  if (!StateFolder(folder, false) || std::snprintf(path, sizeof path, "%s/%s", folder, FileName) >= int(sizeof path))
    return false;
  struct stat info;
  int handle = OpenRegular(AT_FDCWD, path, O_RDONLY, info);
  if (handle < 0) return false;
  char text[MostBytes + 1];
  // Room for one byte beyond MostBytes lets an overlong file show itself as length 201 and be
  // refused, not cut short.
  ssize_t length = read(handle, text, sizeof text);
  close(handle);
  if (length <= 0 || length > MostBytes) return false;
  text[length] = '\0';
  WindowPlace read;
  int fullScreen = -1, used = 0;
  // The %n is not among the six counted fields; it leaves in used how far the scan got, so other
  // text after the last number fails the comparison with length.
  if (std::sscanf(text, "display %d\nplace %d %d\nsize %d %d\nfull-screen %d\n%n", &read.display, &read.x, &read.y,
                  &read.width, &read.height, &fullScreen, &used) != 6 ||
      used != length || (fullScreen != 0 && fullScreen != 1))
    return false;
  read.fullScreen = fullScreen == 1;
  // Assigned only after every check, so a failed recall leaves the caller's place untouched.
  place = read;
  return true;
}

void KeepWindowPlace(const WindowPlace& place) {
  char path[PATH_MAX];
  if (!StateFolder(path, true)) return;
  int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  char text[MostBytes];
  int length = std::snprintf(text, sizeof text, "display %d\nplace %d %d\nsize %d %d\nfull-screen %d\n", place.display,
                             place.x, place.y, place.width, place.height, place.fullScreen ? 1 : 0);
  // Whole or not at all: the next start finds the old place or the new.
  if (length > 0 && length < MostBytes)
    WriteWholeFile({folder, FileName, 0600, Existing::Replaced}, text, static_cast<size_t>(length));
  close(folder);
}

WindowPlace OpeningPlace(int defaultWidth, int defaultHeight) {
  WindowPlace place;
  place.x = place.y = SDL_WINDOWPOS_CENTERED;
  place.width = defaultWidth;
  place.height = defaultHeight;
  place.fullScreen = StartFullScreen;
  WindowPlace kept;
  SDL_Rect bounds;
  if (!RecallWindowPlace(kept) || kept.display < 0 || kept.display >= SDL_GetNumVideoDisplays() ||
      kept.width < 1 || kept.height < 1 || kept.width > LargestSide || kept.height > LargestSide ||
      SDL_GetDisplayBounds(kept.display, &bounds) != 0)
    return place;
  place.display = kept.display;
  // What can be seen: at least one screen pixel a picture pixel, at most
  // the display, and wholly on it.
  place.width = SDL_min(SDL_max(kept.width, ScreenWidth), bounds.w);
  place.height = SDL_min(SDL_max(kept.height, ScreenHeight), bounds.h);
  const SDL_Point corner{kept.x, kept.y};
  if (SDL_PointInRect(&corner, &bounds)) {
    // Pulls the window back from the far edge: on a display 1920 wide at 0, a kept x of 1500 with
    // width 960 becomes 960. The width is already at most the display's, so this cannot pass the
    // near edge.
    place.x = SDL_min(kept.x, bounds.x + bounds.w - place.width);
    place.y = SDL_min(kept.y, bounds.y + bounds.h - place.height);
  } else {
    place.x = place.y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(kept.display));
  }
  if (!FullScreenChosen) place.fullScreen = kept.fullScreen;
  return place;
}
