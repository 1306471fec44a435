/*
 * Writes each error straight to stderr and raises a private counter that is not set back between
 * calls.
 */
#include "diagnostics.h"

#include <cstdio>

namespace {
int errors = 0;
}

void ReportError(const Place& place, const std::string& text) {
  if (place.line > 0)
    std::fprintf(stderr, "%s:%d: error: %s\n", place.file.c_str(), place.line, text.c_str());
  else
    std::fprintf(stderr, "%s: error: %s\n", place.file.c_str(), text.c_str());
  ++errors;
}

int ErrorCount() { return errors; }
