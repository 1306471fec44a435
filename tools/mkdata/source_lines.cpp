/*
 * Loads a text file whole and cuts it into numbered lines without comments, and offers the small
 * parsers for words and numbers. Lines left empty stay in the list, so a reader can use them as
 * separators.
 */
#include "source_lines.h"

#include <fstream>
#include <sstream>

#include "diagnostics.h"

bool ReadSourceLines(const std::string& path, std::vector<SourceLine>& lines) {
  // Binary mode keeps every CR on all platforms; the trimming below removes those at line ends.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportError({path, 0}, "cannot be read");
    return false;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string bytes = whole.str();
  lines.clear();
  size_t start = 0;
  for (int number = 1; start < bytes.size(); ++number) {
    size_t end = bytes.find('\n', start);
    // The last line may lack its newline. A file that ends in one gets no extra empty line, as
    // start then equals the size.
    if (end == std::string::npos) end = bytes.size();
    std::string text = bytes.substr(start, end - start);
    const size_t comment = text.find(';');
    if (comment != std::string::npos) text.erase(comment);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
    lines.push_back({number, text});
    start = end + 1;
  }
  return true;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

bool ParseNumber(const std::string& word, int limit, int& value) {
  // Six digits at most keep the result at 999999 or less, so the sum cannot overflow. value is
  // left alone on failure.
  if (word.empty() || word.size() > 6) return false;
  int result = 0;
  for (char ch : word) {
    if (ch < '0' || ch > '9') return false;
    result = result * 10 + (ch - '0');
  }
  if (result > limit) return false;
  value = result;
  return true;
}

std::string Rows(int count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }
