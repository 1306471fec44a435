/*
 * Reads the command line of the score reset tool and, when asked to, changes to the player's own
 * folder. The table describes the options, and the loop acts on what NextProgramOption returns.
 */
#include "options.h"

#include "base/command_line.h"
#include "platform/folders.h"
#include "platform/halt.h"

namespace {

enum Option { UserFolder, Help, Version, OptionCount };
// Listed in the order of the enum, whose last value gives the length; a new option goes into both
// at the same place.
const CommandOption Options[OptionCount] = {{"user-folder", 'u'}, {"help", 'h'}, {"version", 'V'}};

constexpr char HelpText[] =
    "Usage: scorereset [OPTION]...\n"
    "Put the GLIMBOS high-score table, TOP 10.DAT in the current folder, back\n"
    "to its ten default entries. Asks nothing first.\n"
    "\n"
    "  -u, --user-folder   reset the table in your own folder instead,\n"
    "                        $XDG_DATA_HOME/glimbos (~/.local/share/glimbos),\n"
    "                        the one 'glimbos --user-folder' uses\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Files:\n"
    "  TOP 10.DAT   the high-score table; made when missing\n";

const ProgramOptions Tool = {"scorereset", HelpText, Options, OptionCount, Help, Version};

}  // namespace

void ReadResetOptions(int argc, char** argv) {
  CommandLine line = StartCommandLine(argc, argv);
  bool userFolder = false;
  for (int option, exitCode; (option = NextProgramOption(line, Tool, exitCode)) != NoMoreOptions;) {
    // exitCode has no starting value and is read only in this case.
    if (option == ProgramEnds) Halt(exitCode);
    if (option == UserFolder) userFolder = true;
  }
  // Done after the loop, so an option later on the line that ends the program reaches Halt first.
  if (userFolder) EnterPlayerFolder(Tool.name);
}
