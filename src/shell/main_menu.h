#pragma once
// The title screen; returns '1' to '5'.

char MainMenu();
void DrawTitleBlock();  // the tiled border and the block title, rows 0 to 71

// The line under the title on the console and at the foot of the menu.
extern const char* const NoticeLine;
