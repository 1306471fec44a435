#pragma once
// The two ways the window shows the surface. The software view scales it
// in one pass straight into the window's own pixels (SDL's window
// framebuffer, framebuffer acceleration off), so no GL library and no
// rasteriser threads are loaded; the accelerated view draws it through an
// SDL renderer on the graphics card. Both apply the palette once per
// frame shown and keep the picture 4:3, centred between black bars.
#include <SDL.h>

#include <cstdint>

// False when the window has no framebuffer of a kind it can write.
bool StartSoftwareView(SDL_Window* window);
void StopSoftwareView();
// Shows the surface; previous is what the window shows now, so only the
// blocks that changed are drawn, or nullptr to paint the window anew.
// False when the window's pixels cannot be had.
bool ShowSoftware(const uint8_t* screen, const uint8_t* previous);

// False when SDL offers no accelerated renderer, or (unless anyRenderer)
// when its renderer is GL drawn on the processor by a software rasteriser.
bool StartAcceleratedView(SDL_Window* window, bool anyRenderer);
void StopAcceleratedView();
void ShowAccelerated(const uint8_t* screen);
void AcceleratedTargetsLost();
