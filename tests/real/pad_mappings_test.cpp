// Which lines of the player's mapping file SDL is given: for a pad as it
// is plugged in, those whose GUID can be its own; at start, those for no
// single pad. The GUIDs are written out here as SDL writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sdl/pad_mappings.h"

namespace {

// A USB pad, vendor 045e, product 028e, version 0114, with the name's
// checksum 3412 in bytes 2 and 3.
const uint8_t Pad[16] = {0x03, 0x00, 0x12, 0x34, 0x5e, 0x04, 0x00, 0x00,
                         0x8e, 0x02, 0x00, 0x00, 0x14, 0x01, 0x00, 0x00};

// The length goes along with the pointer, so text after a NUL byte still reaches the function; a C
// string would end there and the NUL case would test nothing.
std::string For(const std::string& text) { return MappingLinesFor(text.data(), text.size(), Pad); }

TEST(PadMappings, TheLinesThatCanBeThePads) {
  struct Case {
    const char* what;
    std::string text, lines;
  };
  // Pad's sixteen bytes as hex in memory order, so vendor 045e reads 5e04 and the checksum bytes
  // read 1234.
  const std::string exact = "030012345e0400008e02000014010000,Exact,a:b0,platform:Linux,";
  // Bytes 2 and 3 are zero here, and the line must still be taken although Pad has a checksum.
  const std::string noChecksum = "030000005e0400008e02000014010000,No checksum,a:b0,platform:Linux,";
  // Version 0110 against Pad's 0114: the version does not decide.
  const std::string otherVersion = "030000005e0400008e02000010010000,Other version,a:b0,platform:Linux,";
  const std::string capitals = "030000005E0400008E02000014010000,Capitals,a:b0,platform:Linux,";
  // One digit off in the product, 028f for 028e, is enough to turn a line away; the next one
  // differs in the first byte alone, 05 for 03.
  const std::string otherProduct = "030000005e0400008f02000014010000,Other product,a:b0,platform:Linux,";
  const std::string otherBus = "050000005e0400008e02000014010000,Bluetooth,a:b0,platform:Linux,";
  // Lines come back as they were written, capitals and CR included. The one thing added is a line
  // feed after a last line that has none.
  const Case cases[] = {
      {"none", "", ""},
      {"the same GUID", exact + "\n", exact + "\n"},
      {"without the checksum", noChecksum + "\n", noChecksum + "\n"},
      {"another version", otherVersion + "\n", otherVersion + "\n"},
      {"hex digits in capitals", capitals + "\n", capitals + "\n"},
      {"another product, another bus", otherProduct + "\n" + otherBus + "\n", ""},
      {"in the file's order, among others", otherProduct + "\n" + noChecksum + "\n" + otherBus + "\n" + exact + "\n",
       noChecksum + "\n" + exact + "\n"},
      {"the last line without its end", otherBus + "\n" + exact, exact + "\n"},
      {"a line end of CR LF kept for SDL", exact + "\r\n", exact + "\r\n"},
      {"comments and blank lines", "# 030012345e0400008e02000014010000\n\n" + exact + "\n", exact + "\n"},
      {"a line without a comma", "030012345e0400008e02000014010000\n", ""},
      {"a line with a NUL byte, which SDL reads no further than", exact + std::string(1, '\0') + "x\n" + noChecksum,
       noChecksum + "\n"},
      {"a GUID cut short: zeros after it", "030012345e040000,Short,a:b0,\n", ""},
      {"for no single pad: not here", "default,Any,a:b0,platform:Linux,\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole text is compared, so the order of the lines and their ends count as much as which
    // lines were picked.
    EXPECT_EQ(For(c.text), c.lines);
  }
}

// A hundred lines with one GUID, of which the last MostLinesForAPad are expected, still in the
// file's order. The limit must stay below 100, or no line would be left out and the test would
// prove nothing.
TEST(PadMappings, OnlyTheLastLinesForOnePad) {
  std::string text, last;
  for (int i = 0; i < 100; ++i) {
    const std::string line = "030000005e0400008e02000014010000,Pad " + std::to_string(i) + ",a:b0,\n";
    text += line;
    if (i >= 100 - MostLinesForAPad) last += line;
  }
  EXPECT_EQ(For(text), last);
}

TEST(PadMappings, TheLastLineForNoSinglePadOfEachKindInTheFilesOrder) {
  // The kind is matched whole and in either case: "Default" replaces "default", while "defaults"
  // is no kind. A kept line holds its own place, not that of the line it replaces, so hidapi comes
  // before xinput although XInput stood first.
  const std::string text =
      "default,First,a:b0,platform:Linux,\n"
      "030000005e0400008e02000014010000,A pad,a:b0,platform:Linux,\n"
      "XInput,First,a:b0,platform:Linux,\n"
      "Default,Second,a:b1,platform:Linux,\n"
      "hidapi,Only,a:b0,platform:Linux,\n"
      "defaults,Not one,a:b0,platform:Linux,\n"
      "xinput,Second,a:b1,platform:Linux,";
  EXPECT_EQ(GeneralMappingLines(text.data(), text.size()),
            "Default,Second,a:b1,platform:Linux,\n"
            "hidapi,Only,a:b0,platform:Linux,\n"
            "xinput,Second,a:b1,platform:Linux,\n");
  // No bytes give no lines, not a lone line end.
  EXPECT_EQ(GeneralMappingLines("", 0), "");
}

}  // namespace
