// Text from outside as a terminal is shown it: control bytes and broken
// UTF-8 escaped, everything printable kept.
#include "base/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
  std::string raw;
  std::string shown;
};

TEST(ShownText, ControlBytesAndBrokenUtf8AreEscaped) {
  const ShownCase cases[] = {
      {"plain name.rec", "plain name.rec"},
      {"", ""},
      {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
      {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
      {"line\nnext\r\t", "line\\x0Anext\\x0D\\x09"},
      {"del\x7f", "del\\x7F"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x9b", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x9b"},  // é € 🐛
      {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},      // U+009B, the C1 control sequence introducer
      {"\x9b" "31m", "\\x9B31m"},               // the same, as one raw byte
      {"\xc3", "\\xC3"},                        // cut short
      {"\xc0\xaf", "\\xC0\\xAF"},               // overlong '/'
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},      // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xff\xfe", "\\xFF\\xFE"},
      {"back\\slash", "back\\slash"},
  };
  for (const ShownCase& c : cases) EXPECT_EQ(Shown(c.raw.c_str()).text, c.shown) << c.raw;
}

TEST(ShownText, AZeroByteInsideALengthIsEscaped) {
  EXPECT_STREQ(Shown("a\0b", 3).text, "a\\x00b");
}

TEST(ShownText, ALongTextEndsInDotsAndStaysInItsBuffer) {
  const std::string shown = Shown(std::string(5000, 'x').c_str()).text;
  EXPECT_EQ(shown, std::string(ShownText::Size - 4, 'x') + "...");
  const std::string escapes = Shown(std::string(5000, '\x01').c_str()).text;
  ASSERT_LT(escapes.size(), ShownText::Size);
  EXPECT_EQ(escapes.substr(escapes.size() - 3), "...");
  EXPECT_EQ(escapes.substr(0, 8), "\\x01\\x01");
  EXPECT_EQ((escapes.size() - 3) % 4, 0u) << "no escape is cut in half";
}

}  // namespace
