#pragma once
// Error messages of the data build: "file:line: error: text" on stderr,
// counted so the tool can end with a failure after reporting them all.
#include <string>

struct Place {
  std::string file;
  int line = 0;  // 0: the file as a whole
};

void ReportError(const Place& place, const std::string& text);
int ErrorCount();
