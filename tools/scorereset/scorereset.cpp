// Puts TOP 10.DAT back to the default table. No questions; the outcome
// is one white line and an empty line, exit code 0.
#include "options.h"
#include "platform/console.h"
#include "platform/halt.h"
#include "scores/default_table.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  try {
    StartTextProgram();
    ReadResetOptions(argc, argv);
    const char* message = WriteDefaultHiScores() ? "HiScores have been reset." : "HiScores have NOT been reset.";
    ConsoleForeground(15);
    ConsoleWrite(message);
    ConsoleEndLine();
    ConsoleNormalColours();
    ConsoleEndLine();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  return EndTextProgram(exitCode);
}
