#pragma once
// Command-line options the GNU way: long names (--window, or any
// abbreviation that names one option only), single letters (-w, several
// after one dash: -wu), and "--" to end the options. An option may take a
// value: "--record FILE" or "--record=FILE" (-r FILE or -rFILE). The
// programs take no other arguments, so every word that is neither an
// option nor an option's value is a mistake.

struct CommandOption {
  const char* longName;  // without the dashes
  char letter;           // 0 for none
  bool takesValue = false;
};

// Where the walk through the arguments stands.
struct CommandLine {
  int count = 0;
  char** arguments = nullptr;  // arguments[0] is the program
  int next = 1;                // the argument to look at next
  int letter = 0;              // inside a group of letters: the next one's place
  bool optionsEnded = false;   // "--" was met
  const char* value = nullptr;  // the value of the option just found, if it takes one
};

constexpr int NoMoreOptions = -1;
constexpr int OptionMistake = -2;

CommandLine StartCommandLine(int count, char** arguments);

// The next option, as its place in options; NoMoreOptions after the last
// argument; OptionMistake with a one-line description in mistake (no
// program name, no line end) for an unknown, ambiguous or misused option
// or a word that is not one. An option that takes a value and has none
// (the line ends) is a mistake too.
int NextOption(CommandLine& line, const CommandOption* options, int optionCount, char (&mistake)[256]);

// A program's options and what it answers to --help and --version.
struct ProgramOptions {
  const char* name;  // as messages name it: "glimbos"
  const char* help;  // the whole --help text
  const CommandOption* options;
  int optionCount;
  int helpOption;  // the places of --help and --version in options
  int versionOption;
};

constexpr int ProgramEnds = -3;

// The next option other than --help and --version, or NoMoreOptions. Gives
// ProgramEnds with the exit code to end with after answering:
// --help and --version print the help, or "name (GLIMBOS) version", on
// stdout (0; 1 with "name: write error" on stderr when stdout takes not
// all of it); a mistake prints "name: mistake" and the hint to ask for
// --help on stderr (2).
int NextProgramOption(CommandLine& line, const ProgramOptions& program, int& exitCode);
