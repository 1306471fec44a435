#pragma once
// The canvas that shows the surface in video mode 13h.

void OpenPicture();
void ClosePicture();
