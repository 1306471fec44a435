/*
 * Translates between Unicode code points, their UTF-8 bytes and the single bytes of code page 437.
 * One table serves both directions of the page: indexed by byte to get a character, searched by
 * character to get a byte. The UTF-8 half uses no table, and the functions keep no state between
 * calls.
 */
#include "platform/code_page.h"

namespace {

// Above 0x10FFFF, so no decoded character can equal it.
constexpr uint32_t Malformed = 0xFFFFFFFF;

// The characters of bytes 128 to 255.
constexpr uint16_t UpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

bool Continuation(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

}  // namespace

uint8_t CodePage437Byte(uint32_t codePoint) {
  if (codePoint >= 32 && codePoint <= 126) return static_cast<uint8_t>(codePoint);
  // No entry of the table is 0 or below 128, so control codes and 127 find no match and fall
  // through to 0.
  for (int i = 0; i < 128; ++i)
    if (UpperHalf[i] == codePoint) return static_cast<uint8_t>(128 + i);
  return 0;
}

uint32_t CodePage437Character(uint8_t byte) { return byte < 128 ? byte : UpperHalf[byte - 128]; }

uint32_t NextCodePoint(const char*& text) {
  const uint8_t lead = static_cast<uint8_t>(*text++);
  if (lead < 0x80) return lead;
  int more;
  uint32_t codePoint, least;
  // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of characters
  // below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    codePoint = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    codePoint = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    codePoint = lead & 0x07;
    least = 0x10000;
  } else {
    return Malformed;
  }
  // Reads ahead on a copy, so a failure leaves text just past the lead byte. A terminating zero is
  // no continuation byte, so a sequence cut short by the string's end stops there.
  const char* next = text;
  for (; more > 0; --more, ++next) {
    if (!Continuation(*next)) return Malformed;
    codePoint = codePoint << 6 | (static_cast<uint8_t>(*next) & 0x3F);
  }
  // Catches what the lead byte alone cannot: E0 80 80 gives 0, below its least of 0x800.
  // Surrogates are refused too.
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return Malformed;
  text = next;
  return codePoint;
}

// Writes no terminating zero; out needs room for up to four bytes.
int PutUtf8(uint32_t codePoint, char* out) {
  if (codePoint < 0x80) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  // The lead byte's marks, and how many bytes of six bits follow it.
  const int more = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  const uint32_t lead[] = {0, 0xC0, 0xE0, 0xF0};
  // For 0x2591 more is 2: the lead is 0xE0 | 2 = E2, then 96 and 91 follow.
  out[0] = static_cast<char>(lead[more] | codePoint >> (6 * more));
  for (int i = 1; i <= more; ++i) out[i] = static_cast<char>(0x80 | (codePoint >> (6 * (more - i)) & 0x3F));
  return more + 1;
}
