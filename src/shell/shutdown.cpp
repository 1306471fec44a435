/*
 * Ends the program: the screen goes back to text mode, the credits are printed and Halt is called
 * with exit code 0. The order matters, since the credits are console output and need the text
 * screen.
 */
#include "shell/shutdown.h"

#include "gfx/pixels.h"
#include "platform/console.h"
#include "platform/halt.h"

namespace {

constexpr const char* NameA = "Horatio Glimbersnatch";
constexpr const char* NameB = "Winnie Loopwhistle";

constexpr int HeadingColour = 10;
constexpr int NameColour = 15;
constexpr int FreewareLineColour = 14;
constexpr int BlinkingRed = 4 + 16;

// Every heading is 14 characters, so the names line up in column 15.
void PrintRole(const char* heading, const char* name) {
  // Sets both colours itself, so a line looks the same whatever was printed before it.
  ConsoleForeground(HeadingColour);
  ConsoleWrite(heading);
  ConsoleForeground(NameColour);
  ConsoleWrite(name);
  ConsoleEndLine();
}

}  // namespace

void PrintCredits() {
  PrintRole("PROGRAMMING:  ", NameA);
  ConsoleEndLine();
  PrintRole("GRAPHICS:     ", NameA);
  ConsoleEndLine();
  PrintRole("SOUNDS (?!):  ", NameA);
  ConsoleEndLine();
  PrintRole("LEVEL DESIGN: ", NameA);
  // Fourteen spaces take the place of a heading, so this name stands under the one above, still in
  // the name colour.
  ConsoleWrite(ShortString("              ") + NameB);
  ConsoleEndLine();
  ConsoleEndLine();

  ConsoleForeground(FreewareLineColour);
  ConsoleWrite("GLIMBOS is ");
  ConsoleForeground(BlinkingRed);
  ConsoleWrite("FREEWARE");
  ConsoleForeground(FreewareLineColour);
  ConsoleWrite(": pass it on to anyone who likes worms.");
  ConsoleEndLine();
  // Back to normal before the last line, so the credits' colours do not stay on the console.
  ConsoleNormalColours();
  ConsoleWrite("Thank you for playing!");
  ConsoleEndLine();
}

void ShutDown() {
  SetTextMode();
  PrintCredits();
  Halt(0);
}
