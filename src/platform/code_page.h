#pragma once
// Typed text as the PC's characters: code page 437, one byte each.
#include <cstdint>

// The byte of a Unicode character in code page 437, or 0 when the page
// has no such character. Only the printable ones are given (32 to 126 and
// 128 to 255): the page's pictures for 1 to 31 and 127 share their codes
// with control keys (27 is Esc), so "←" never reads as Esc.
uint8_t CodePage437Byte(uint32_t codePoint);
// The other way: the Unicode character a byte shows as. Bytes below 128
// are left as they are.
uint32_t CodePage437Character(uint8_t byte);

// Decodes the UTF-8 character at text and moves text past it; gives
// its code point, or 0xFFFFFFFF for a malformed or overlong sequence
// (which moves text by one byte, so the next character stays whole).
uint32_t NextCodePoint(const char*& text);
// Writes the code point (at most 0x10FFFF) as UTF-8, one to four bytes,
// and gives how many.
int PutUtf8(uint32_t codePoint, char* out);
