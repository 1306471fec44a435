/*
 * Walks the program's arguments one option per call, with the place kept in the CommandLine
 * between calls. NextOption goes on with an open group of letters first, then sorts the next word
 * into "--", a long option, a new group or a mistake. Each mistake leaves the walk past what
 * caused it, so calling again makes progress. NextProgramOption sits on top, answering help,
 * version and mistakes itself and handing the other options to its caller.
 */
#include "base/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/shown_text.h"
#include "base/version.h"

namespace {

// Words from the command line are quoted whole up to this length, so one
// mistake stays one line.
constexpr int QuotedLength = 200;

// An int, because the precision of "%.*s" is read as one.
int Quoted(size_t length) { return length < QuotedLength ? static_cast<int>(length) : QuotedLength; }

// The caller has already moved line.next past word, so line.next is where a separate value would
// stand.
int LongOption(CommandLine& line, const char* word, const CommandOption* options, int optionCount,
               char (&mistake)[256]) {
  const char* name = word + 2;
  const char* equals = std::strchr(name, '=');
  size_t length = equals ? static_cast<size_t>(equals - name) : std::strlen(name);
  int found = -1, matches = 0;
  for (int i = 0; i < optionCount; ++i) {
    if (std::strncmp(options[i].longName, name, length) != 0) continue;
    // A full name wins at once, even when it is also the start of a longer option's name, which
    // would otherwise make it ambiguous.
    if (options[i].longName[length] == '\0') {  // written out in full
      found = i;
      matches = 1;
      break;
    }
    found = i;
    ++matches;
  }
  if (matches == 0) {
    std::snprintf(mistake, sizeof mistake, "unrecognized option '--%.*s'", Quoted(length), name);
    return OptionMistake;
  }
  if (matches > 1) {
    int used = std::snprintf(mistake, sizeof mistake, "option '--%.*s' is ambiguous; possibilities:",
                             Quoted(length), name);
    // snprintf returns the length it wanted to write, so used can pass the buffer's size; the test
    // ends the loop before the room left would go negative.
    for (int i = 0; i < optionCount && used < static_cast<int>(sizeof mistake); ++i)
      if (std::strncmp(options[i].longName, name, length) == 0)
        used += std::snprintf(mistake + used, sizeof mistake - used, " '--%s'", options[i].longName);
    return OptionMistake;
  }
  if (!options[found].takesValue) {
    if (!equals) return found;
    std::snprintf(mistake, sizeof mistake, "option '--%s' doesn't allow an argument", options[found].longName);
    return OptionMistake;
  }
  // "--record=" gives an empty value, which counts as a value and doesn't take the next word.
  if (equals) {
    line.value = equals + 1;
  } else if (line.next < line.count) {
    // Taken whatever it looks like, even when it starts with a dash.
    line.value = line.arguments[line.next++];
  } else {
    std::snprintf(mistake, sizeof mistake, "option '--%s' requires an argument", options[found].longName);
    return OptionMistake;
  }
  return found;
}

}  // namespace

CommandLine StartCommandLine(int count, char** arguments) {
  CommandLine line;
  line.count = count;
  line.arguments = arguments;
  return line;
}

int NextOption(CommandLine& line, const CommandOption* options, int optionCount, char (&mistake)[256]) {
  mistake[0] = '\0';
  line.value = nullptr;
  if (line.letter > 0) {
    const char* group = line.arguments[line.next];
    char letter = group[line.letter];
    // For "-wu", the first call reads 'w' with rest at "u" and letter becomes 2; the second reads
    // 'u', finds rest empty and leaves the group.
    const char* rest = group + ++line.letter;
    // Done before the lookup, so that line.next already names the word after the group when the
    // last letter needs a value.
    if (*rest == '\0') {
      line.letter = 0;
      ++line.next;
    }
    for (int i = 0; i < optionCount; ++i) {
      if (options[i].letter == 0 || options[i].letter != letter) continue;
      if (!options[i].takesValue) return i;
      if (*rest != '\0') {  // the rest of the group is the value
        line.letter = 0;
        ++line.next;
        line.value = rest;
      } else if (line.next < line.count) {
        line.value = line.arguments[line.next++];
      } else {
        std::snprintf(mistake, sizeof mistake, "option requires an argument -- '%c'", letter);
        return OptionMistake;
      }
      return i;
    }
    std::snprintf(mistake, sizeof mistake, "invalid option -- '%c'", letter);
    return OptionMistake;
  }
  if (line.next >= line.count) return NoMoreOptions;
  const char* word = line.arguments[line.next];
  // The call below goes one deep at most, as optionsEnded is now set; every word after "--" ends
  // up as an extra operand.
  if (!line.optionsEnded && std::strcmp(word, "--") == 0) {
    line.optionsEnded = true;
    ++line.next;
    return NextOption(line, options, optionCount, mistake);
  }
  if (!line.optionsEnded && word[0] == '-' && word[1] == '-') {
    ++line.next;
    return LongOption(line, word, options, optionCount, mistake);
  }
  // A lone "-" is not an option and falls through to the extra operand.
  if (!line.optionsEnded && word[0] == '-' && word[1] != '\0') {
    line.letter = 1;
    return NextOption(line, options, optionCount, mistake);
  }
  std::snprintf(mistake, sizeof mistake, "extra operand '%.*s'", Quoted(std::strlen(word)), word);
  ++line.next;
  return OptionMistake;
}

int NextProgramOption(CommandLine& line, const ProgramOptions& program, int& exitCode) {
  char mistake[256];
  int option = NextOption(line, program.options, program.optionCount, mistake);
  if (option == OptionMistake) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.name, Shown(mistake).text,
                 program.name);
    std::fflush(stderr);
    exitCode = 2;
    return ProgramEnds;
  }
  if (option != program.helpOption && option != program.versionOption) return option;
  char version[64];
  std::snprintf(version, sizeof version, "%s (GLIMBOS) %s\n", program.name, GlimbosVersion);
  // Cleared so that a failure that sets no errno is not blamed on an older error. The flush is
  // part of the test because fputs may only fill the buffer, and a full disk then shows up when it
  // is written out.
  errno = 0;
  if (std::fputs(option == program.helpOption ? program.help : version, stdout) >= 0 && std::fflush(stdout) == 0) {
    exitCode = 0;
  } else {
    int error = errno;
    std::fprintf(stderr, "%s: write error%s%s\n", program.name, error ? ": " : "", error ? std::strerror(error) : "");
    exitCode = 1;
  }
  return ProgramEnds;
}
