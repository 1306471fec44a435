// The whole-table check the whole-game target and the soak make after
// every run: it must refuse every table that is not ten whole lines, or a
// broken rewrite passes unseen.
#include "support/whole_files.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_data.h"

namespace {

// The default table with one change made to its bytes.
std::string Changed(size_t at, size_t count, const std::string& with) {
  return support::DefaultTable().replace(at, count, with);
}

TEST(WholeTable, TenLinesOfSixteenCharactersWithCrLfAndNothingElse) {
  const struct {
    const char* what;
    std::string table;
    bool whole;
  } cases[] = {
      {"the default table", support::DefaultTable(), true},
      {"the table everyone enters", support::EveryoneEnters(), true},
      {"a line feed in a name", Changed(2, 1, "\n"), true},
      {"the last line end missing", support::DefaultTable().substr(0, 178), false},
      {"the last LF missing", support::DefaultTable().substr(0, 179), false},
      {"a byte after the tenth line", support::DefaultTable() + "x", false},
      {"an eleventh line", support::DefaultTable() + "TRACY   00010000\r\n", false},
      {"a CR in a name", Changed(3 * 18 + 5, 1, "\r"), false},
      {"a byte 26 in the first name", Changed(0, 1, "\x1a"), false},
      {"a byte 26 in the last score", Changed(9 * 18 + 15, 1, "\x1a"), false},
      {"a line end of LF CR", Changed(4 * 18 + 16, 2, "\n\r"), false},
      {"a line one short and the next one long", Changed(18 + 15, 1, "").insert(2 * 18 + 3, "x"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(support::TableIsWhole(c.table), c.whole) << c.what;
}

}  // namespace
