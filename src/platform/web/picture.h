#pragma once
// The canvas's picture, as the page's other pieces need to know it.

// True when no frame waits to be shown: the canvas shows the surface as it
// is now, or the picture is closed.
bool PictureCurrent();
