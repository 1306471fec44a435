#pragma once
// What ties the window to the game's desktop entry: its class (the
// entry's id, org.glimbos.glimbos, also its StartupWMClass) and the
// game's 64-pixel icon, drawn by tools/mkdata and built into the program.
struct SDL_Window;

// Names the class for every window SDL opens; before the video starts.
void NameWindowClass();
// Gives the window the icon; nothing when it cannot be made.
void SetWindowIcon(SDL_Window* window);
