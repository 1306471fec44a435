#pragma once
// The text console: a cursor, a current attribute and the colours that
// were in force when the program started (the normal colours).
#include "base/short_string.h"

void ConsoleClear();                        // clears in the current colours, cursor home
void ConsoleWrite(const ShortString& text); // at the cursor, no line end
void ConsoleEndLine();
// 0 to 15; 16 and more sets the blink flag and keeps the low four bits.
void ConsoleForeground(int colour);
// The low three bits are kept.
void ConsoleBackground(int colour);
// Back to the colours found at program start, without blink.
void ConsoleNormalColours();
