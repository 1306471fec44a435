/*
 * Tests for a text file by opening and closing it, and ends the program on a file error.
 */
#include "scores/file_checks.h"

#include "gfx/pixels.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/halt.h"

bool TextFileExists(const char* name) {
  TextFile file;
  if (!OpenTextRead(file, name)) return false;
  CloseText(file);
  return true;
}

void StopWithFileError(const ShortString& fileName) {
  // Text mode comes first: leaving the picture can clear the console, message included.
  SetTextMode();
  ConsoleWrite(ShortString("File error: ") + fileName);
  ConsoleEndLine();
  Halt(1);
}
