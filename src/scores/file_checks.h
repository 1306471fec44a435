#pragma once
// The two text files of this subsystem: the test for one at start-up, and
// the stop when one cannot be opened or created.
#include "base/short_string.h"

// True when the named file can be opened for reading; nothing is read.
bool TextFileExists(const char* name);

// Back to text mode, "File error: " and the name, exit code 1.
[[noreturn]] void StopWithFileError(const ShortString& fileName);
