// The command-line walk: what each word becomes, in order, for a small
// table of options like the programs' own.
#include "base/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const CommandOption Options[] = {
    {"window", 'w'}, {"full-screen", 'f'}, {"folder", 0}, {"help", 'h'}, {"record", 'r', true}, {"check", 0, true}};
constexpr int OptionCount = 6;

// Each option found by its long name (with "=value" when it took one),
// each mistake as its text, in order.
std::vector<std::string> Walk(std::vector<std::string> words) {
  words.insert(words.begin(), "glimbos");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(&word[0]);
  arguments.push_back(nullptr);
  CommandLine line = StartCommandLine(static_cast<int>(words.size()), arguments.data());
  std::vector<std::string> found;
  char mistake[256];
  for (int option; (option = NextOption(line, Options, OptionCount, mistake)) != NoMoreOptions;) {
    if (option == OptionMistake) {
      found.push_back(std::string("! ") + mistake);
    } else {
      EXPECT_EQ(mistake[0], '\0');
      found.push_back(std::string(Options[option].longName) + (line.value ? std::string("=") + line.value : ""));
      EXPECT_EQ(line.value != nullptr, Options[option].takesValue);
    }
    if (found.size() > 20) break;  // a walk that never ends
  }
  return found;
}

struct WalkCase {
  std::vector<std::string> words;
  std::vector<std::string> found;
};

TEST(CommandLine, EachWordIsAnOptionOrOneMistake) {
  const std::vector<WalkCase> cases = {
      {{}, {}},
      {{"--window"}, {"window"}},
      {{"-w", "--full-screen", "-h"}, {"window", "full-screen", "help"}},
      // letters after one dash
      {{"-wfh"}, {"window", "full-screen", "help"}},
      {{"-wx"}, {"window", "! invalid option -- 'x'"}},
      {{"-x", "-w"}, {"! invalid option -- 'x'", "window"}},
      // abbreviations that name one option only
      {{"--win", "--fu", "--h"}, {"window", "full-screen", "help"}},
      {{"--f"}, {"! option '--f' is ambiguous; possibilities: '--full-screen' '--folder'"}},
      {{"--fo"}, {"folder"}},
      {{"--folder"}, {"folder"}},
      {{"--windows"}, {"! unrecognized option '--windows'"}},
      {{"--"}, {}},
      {{"--", "--window"}, {"! extra operand '--window'"}},
      {{"--window", "--"}, {"window"}},
      {{"--help=yes"}, {"! option '--help' doesn't allow an argument"}},
      {{"--nothing=yes"}, {"! unrecognized option '--nothing'"}},
      // no program takes other words
      {{"level1"}, {"! extra operand 'level1'"}},
      {{"-"}, {"! extra operand '-'"}},
      {{""}, {"! extra operand ''"}},
      {{"---"}, {"! unrecognized option '---'"}},
      {{"-w", "top", "-f"}, {"window", "! extra operand 'top'", "full-screen"}},
      // a letter that is no option, unprintable
      {{"-\x01"}, {"! invalid option -- '\x01'"}},
      // values: the next word, after '=', or the rest of a group of letters
      {{"--record", "game.rec", "-w"}, {"record=game.rec", "window"}},
      {{"--rec=game.rec"}, {"record=game.rec"}},
      {{"--record="}, {"record="}},
      {{"--record", "--window"}, {"record=--window"}},
      {{"--check", "-"}, {"check=-"}},
      {{"-r", "a", "-wrb"}, {"record=a", "window", "record=b"}},
      {{"-rwf"}, {"record=wf"}},
      {{"--", "--record", "x"}, {"! extra operand '--record'", "! extra operand 'x'"}},
      {{"--record"}, {"! option '--record' requires an argument"}},
      {{"-w", "-r"}, {"window", "! option requires an argument -- 'r'"}},
      {{"-wr"}, {"window", "! option requires an argument -- 'r'"}},
  };
  for (const WalkCase& c : cases) {
    std::string words;
    for (const std::string& word : c.words) words += "[" + word + "]";
    EXPECT_EQ(Walk(c.words), c.found) << words;
  }
}

TEST(CommandLine, AVeryLongWordStaysOneLine) {
  std::string word = "--" + std::string(1000, 'z');
  std::vector<std::string> found = Walk({word});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "! unrecognized option '--" + std::string(200, 'z') + "'");
}

}  // namespace
