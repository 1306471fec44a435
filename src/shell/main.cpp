/*
 * Applies the command line first, then runs the game, which never returns.
 */
#include "shell/options.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  ReadGameOptions(argc, argv);
  RunGame();
}
