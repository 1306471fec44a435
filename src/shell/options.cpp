/*
 * Turns the command line into start-up settings before the game runs. One pass over the options
 * keeps each choice in a local, so a mistake late in the line ends the program before any setting
 * is changed here. After that the settings file is read, the tape and the folder are chosen, and
 * the command line's choices are laid over the file's. Help, version, mistakes and the key listing
 * all end through Halt, so the caller gets control back only when play is to go on.
 */
#include "shell/options.h"

#include <cstdio>

#include "base/command_line.h"
#include "base/shown_text.h"
#include "platform/display.h"
#include "platform/folders.h"
#include "platform/halt.h"
#include "platform/player_settings.h"
#include "platform/replay/tape.h"

namespace {

// These numbers are also the positions in Options, so both lists must keep the same order;
// OptionCount stays last because it sizes the table.
enum Option {
  Window, FullScreen, UserFolder, IntegerScale, Volume, NoSleep, Record, Replay, Check, Keys, Help, Version,
  OptionCount
};
// The third field marks an option that takes a value, which the loop finds in line.value. A 0 for
// the letter leaves only the long name. A row too few would still compile and leave an empty entry
// at the end.
const CommandOption Options[OptionCount] = {
    {"window", 'w'},     {"full-screen", 'f'}, {"user-folder", 'u'}, {"integer-scale", 'i'},
    {"volume", 0, true}, {"no-sleep", 0},      {"record", 0, true},  {"replay", 0, true},
    {"check", 0, true},  {"keys", 0},          {"help", 'h'},        {"version", 'V'},
};

// Written by hand and not built from Options, so a changed option or volume range has to be
// changed here as well.
constexpr char HelpText[] =
    "Usage: glimbos [OPTION]...\n"
    "GLIMBOS, a worm game for one or two players.\n"
    "\n"
    "  -w, --window        start in a window\n"
    "  -f, --full-screen   start on the whole screen (the default, unless the\n"
    "                        game was last closed in a window)\n"
    "  -u, --user-folder   start in your own folder, $XDG_DATA_HOME/glimbos\n"
    "                        (~/.local/share/glimbos), made when missing,\n"
    "                        instead of the current folder; screenshots go\n"
    "                        to your pictures folder\n"
    "  -i, --integer-scale every picture pixel the same whole number of\n"
    "                        screen pixels, the rest black; by default the\n"
    "                        picture fills the window in 4:3\n"
    "      --volume N      sound at N percent, 0 (silent) to 100 (the default)\n"
    "      --no-sleep      play on while the window is not looked at; by\n"
    "                        default the game stands still then\n"
    "      --record FILE   play, and write the whole game to FILE\n"
    "      --replay FILE   play the game recorded in FILE again, in the window\n"
    "      --check FILE    play it again with no window, no sound and no\n"
    "                        waiting: exit 0 when everything came out as\n"
    "                        recorded, 1 when not, 2 when FILE is no recording\n"
    "      --keys          show the keys in force and where each came from\n"
    "  -h, --help          show this help and exit\n"
    "  -V, --version       show the version and exit\n"
    "\n"
    "Keys:\n"
    "  title menu    F1 one player, F2 two players, F3 game speed,\n"
    "                F4 high scores, Esc quit (or the digits 1 to 5)\n"
    "  selection     F1 TRACY, F2 BOBBY, F3 LOUIS, Esc back\n"
    "  get ready     Space\n"
    "  player one    arrow keys\n"
    "  player two    w a s d\n"
    "  in play       p pause and go on, Esc give up the game\n"
    "  Caps Lock     on, it makes w a s d and p capitals: they steer no\n"
    "                worm and p no longer pauses, while P, H, K and M\n"
    "                turn worm one down, up, left and right (as Shift does)\n"
    "  your own      one-up ... two-right and pause in the settings file\n"
    "  game speed    + faster, - slower, Enter done\n"
    "  high scores   Enter or Esc\n"
    "  --replay      p pause and go on, + and - the speed (1x to 8x and as\n"
    "                fast as it goes), Esc stop\n"
    "  any time      Alt+Enter full screen or window,\n"
    "                PrintScreen saves the picture as GLIMBnnn.PNG,\n"
    "                Alt+F4 ends the game at once, without the credits\n"
    "\n"
    "Game pads:\n"
    "  A               Enter  confirm; stores the name typed so far\n"
    "  B               Esc    back, quit, give up the game\n"
    "  Start           Space  start from get ready\n"
    "  Back            p      pause and go on\n"
    "  X               F1     one player, TRACY\n"
    "  Y               F2     two players, BOBBY\n"
    "  left shoulder   F3     game speed, LOUIS\n"
    "  right shoulder  F4     high scores\n"
    "  left trigger    -      slower\n"
    "  right trigger   +      faster\n"
    "  d-pad, left stick      steer: the first pad plugged in player one,\n"
    "                         the second player two; one worm, either pad;\n"
    "                         a name: up and down change the character,\n"
    "                         right moves on, left takes one back\n"
    "  mappings        SDL's own, $XDG_CONFIG_HOME/glimbos/gamecontrollerdb.txt\n"
    "                    (~/.config/glimbos), SDL_GAMECONTROLLERCONFIG\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/glimbos/glimbos.conf (~/.config/glimbos)\n"
    "                            your settings, \"name = value\" lines: the long\n"
    "                            options' names and the keys; written with\n"
    "                            every setting at its default when missing\n"
    "  SPEED.DAT, TOP 10.DAT     the game speed and the high scores, in the\n"
    "                            current folder; made when missing\n"
    "  SPRITES.DAT, LEVELS.DAT   the pictures and the levels, looked for in\n"
    "                            the current folder, then in ../share/glimbos\n"
    "                            from the program's folder, then in glimbos/\n"
    "                            in each folder of $XDG_DATA_DIRS (by default\n"
    "                            /usr/local/share:/usr/share)\n";

// Help and Version are handed over by number because the option loop has no branch for them; they
// come back to it as ProgramEnds with an exit code.
const ProgramOptions Game = {"glimbos", HelpText, Options, OptionCount, Help, Version};

// A mistake the command-line reader cannot see, told the way it tells its own.
[[noreturn]] void Mistake(const char* what) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", Game.name, Shown(what).text, Game.name);
  // 2 for a wrong command line, apart from the 1 that a failed key listing gives.
  Halt(2);
}

// --keys: each binding in force and where it came from, on stdout.
[[noreturn]] void ShowKeys() {
  // Turns false at the first row that fails and stays so, though the remaining rows are still
  // tried.
  bool written = true;
  for (int action = 0; action < KeyActions; ++action) {
    char key[24], from[4200];
    BoundKeyText(action, key);
    // A binding of the PC's own has no settings line to name, so the line number is read only for
    // the others.
    if (KeyBindings[action].way == BoundKey::Own) {
      std::snprintf(from, sizeof from, "the PC's own");
    } else {
      std::snprintf(from, sizeof from, "%s, line %d", Shown(SettingsPath).text, KeyBindings[action].line);
    }
    // The print stands before the && so that it runs even after an earlier failure.
    written = std::printf("%-10s %-14s %s\n", ActionName(action), Shown(key).text, from) > 0 && written;
  }
  // Output may sit in the buffer until now, so a full disk can first show in the flush; without it
  // the listing could be lost and still exit 0.
  if (std::fflush(stdout) != 0 || !written) {
    std::fprintf(stderr, "%s: write error\n", Game.name);
    Halt(1);
  }
  Halt(0);
}

}  // namespace

// Must run after start-up and before the game, as main does. It may not return: Halt ends it for
// help, version, a mistake or the key listing.
void ReadGameOptions(int argc, char** argv) {
  CommandLine line = StartCommandLine(argc, argv);
  // fullScreen counts only together with shapeChosen, which tells a given -f from no choice at
  // all; otherwise the default here would override the settings file.
  bool fullScreen = true, shapeChosen = false, userFolder = false, wholePixels = false, noSleep = false, keys = false;
  // -1 means not given, since 0 is a volume the player can ask for.
  int volume = -1;
  // Holds Record, Replay or Check once one is met; -1 is no option's number.
  int tape = -1;
  const char* tapeFile = nullptr;
  for (int option, exitCode; (option = NextProgramOption(line, Game, exitCode)) != NoMoreOptions;) {
    // Tested before all else, as exitCode has a meaning only with this answer.
    if (option == ProgramEnds) Halt(exitCode);
    if (option == Window || option == FullScreen) {
      // With "-f -w" this ends false, a window.
      fullScreen = option == FullScreen;  // the last one counts
      shapeChosen = true;
    }
    if (option == UserFolder) userFolder = true;
    if (option == IntegerScale) wholePixels = true;
    if (option == NoSleep) noSleep = true;
    if (option == Keys) keys = true;
    if (option == Volume && !ReadVolume(line.value, volume)) {
      char what[256];
      // The value is cut at 180 characters so the closing quote still fits: 49 before it, 180, the
      // quote and the final zero make 231 of the 256 bytes.
      std::snprintf(what, sizeof what, "the volume is a whole number from 0 to 100, not '%.180s'", line.value);
      Mistake(what);
    }
    // Below this line only the three tape options remain.
    if (option != Record && option != Replay && option != Check) continue;
    // Catches a repeat as well as a mix: in "--record a --record b" the second finds tape already
    // set.
    if (tape >= 0) Mistake("--record, --replay and --check go one at a time, once");
    tape = option;
    tapeFile = line.value;
  }
  // Only once the whole line is known to be right. A check plays from the
  // recording alone; a replay and --keys write nothing.
  if (tape != Check) ReadSettingsFile(tape != Replay && !keys);
  // After the settings are read, so that the player's own keys are listed, and before a tape or
  // folder is touched, since it does not return.
  if (keys) ShowKeys();
  if (tape == Record) ChooseRecording(tapeFile);
  // Both play a recording; the second argument is true for a check.
  if (tape == Replay || tape == Check) ChooseReplay(tapeFile, tape == Check);
  if (userFolder) EnterPlayerFolder(Game.name);
  // The command line wins over the settings file.
  if (shapeChosen) {
    // Set after the settings file was read; the other order would let the file overwrite the
    // player's choice.
    StartFullScreen = fullScreen;
    FullScreenChosen = true;
  }
  // The options for scale and sleep work one way only: leaving them out keeps what the settings
  // file said.
  if (wholePixels) WholePixelScale = true;
  // 0 passes this test, so "--volume 0" does silence the game.
  if (volume >= 0) SpeakerVolume = volume;
  if (noSleep) SleepWhenAway = false;
  // Last, when tape, folder and settings are all decided; it is called without a tape option too.
  StartTape();
}
