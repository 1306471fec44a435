/*
 * Runs start-up, options and game in order; a thrown ProgramEnd still passes through EndProgram
 * with its code.
 */
#include "platform/halt.h"
#include "platform/way_out.h"
#include "shell/options.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  try {
    StartProgram();
    ReadGameOptions(argc, argv);
    RunGame();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  return EndProgram(exitCode);
}
