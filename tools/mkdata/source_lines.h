#pragma once
// A text source split into lines, with the conventions shared by every data
// file: CR LF or LF line ends, ';' starts a comment, trailing blanks are
// dropped.
#include <string>
#include <vector>

struct SourceLine {
  int number;        // counted from 1
  std::string text;  // without comment and trailing blanks
};

// False (with an error reported) when the file cannot be read.
bool ReadSourceLines(const std::string& path, std::vector<SourceLine>& lines);

// Splits at blanks and tabs.
std::vector<std::string> Words(const std::string& text);

// "1 row", "7 rows".
std::string Rows(int count);

// A whole number 0 to limit written in decimal; false for anything else.
bool ParseNumber(const std::string& word, int limit, int& value);
