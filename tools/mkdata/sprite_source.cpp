/*
 * Turns the sprite text files into one pixel array per sheet table entry. ReadSpriteSources reads
 * the shared legend first, then gives each other file its own FileReader; all readers share the
 * art, the claims and the global legend. Take passes each line to StartSprite, AddColour or
 * AddRow, which build up the single open sprite, and Close stores it. A sprite found faulty gets
 * index -1, so its remaining rows are still consumed but never stored.
 */
#include "sprite_source.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "gfx/sprite_table.h"
#include "source_lines.h"

namespace {

struct LegendEntry {
  int colour;
  // Kept so that a second definition can name the line of the first.
  int line;
};
using Legend = std::map<char, LegendEntry>;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

int TableIndex(const std::string& name) {
  for (int i = 0; i < SheetSpriteCount; ++i)
    if (name == SheetSprites[i].name) return i;
  return -1;
}

// The sprite being read, from its "sprite" line to the blank line,
// the next sprite or the end of the file.
struct OpenSprite {
  bool open = false;
  // Set by the first row. From then on the sprite takes no more colour lines, and a blank line
  // ends it.
  bool rowsBegun = false;
  int index = -1;  // -1: a name that is not in the table
  std::string name;
  Place place;
  Legend legend;
  std::vector<uint8_t> pixels;
  int rows = 0;
};

class FileReader {
 public:
  FileReader(const std::string& path, Legend& global, bool isLegendFile, std::vector<SpriteArt>& art,
             std::vector<std::string>& claims)
      : path_(path), global_(global), isLegendFile_(isLegendFile), art_(art), claims_(claims) {}

  void Read() {
    std::vector<SourceLine> lines;
    if (!ReadSourceLines(path_, lines)) return;
    for (const SourceLine& line : lines) Take(line);
    // The last sprite may run to the end of the file with no blank line after it.
    Close();
  }

 private:
  Place At(int line) const { return {path_, line}; }

  void Take(const SourceLine& line) {
    if (line.text.empty()) {
      // Blank lines between the sprite line and its first row are allowed. A line with only a
      // comment arrives here empty as well, so among the rows it ends the sprite.
      if (sprite_.rowsBegun) Close();
      return;
    }
    const std::vector<std::string> words = Words(line.text);
    // The text is not empty and has no trailing blanks, so there is at least one word.
    if (words[0] == "sprite") return StartSprite(line.number, words);
    if (words[0] == "colour") return AddColour(line.number, words);
    // Blanks separate words and are trimmed at line ends, so they cannot stand for pixels. The
    // leading blank is tested by itself because Words would drop it without a trace.
    if (words.size() > 1 || line.text[0] == ' ' || line.text[0] == '\t') {
      ReportError(At(line.number),
                  "cannot read this line: expected \"sprite NAME\", \"colour C N\" or a row of pixels");
      return;
    }
    AddRow(line.number, line.text);
  }

  void StartSprite(int number, const std::vector<std::string>& words) {
    // A new sprite line also ends the one before, with or without a blank line between them.
    Close();
    // Set even when the line turns out faulty, so that colour lines further down are not taken for
    // the file's own legend.
    seenSprite_ = true;
    if (words.size() != 2) {
      ReportError(At(number), "a sprite line is \"sprite NAME\"");
      sprite_.open = true;  // keep its rows from being taken as strays
      sprite_.place = At(number);
      return;
    }
    sprite_.open = true;
    sprite_.name = words[1];
    sprite_.place = At(number);
    sprite_.index = TableIndex(words[1]);
    if (sprite_.index < 0) {
      if (words[1] == "block")
        ReportError(At(number), "sprite \"block\" is a plain board cell and is not taken from the sheet");
      else
        ReportError(At(number), "unknown sprite " + Quoted(words[1]) + " (names are matched with case)");
      return;
    }
    std::string& claim = claims_[sprite_.index];
    if (!claim.empty()) {
      ReportError(At(number), "sprite " + Quoted(words[1]) + " is already defined at " + claim);
      // The first definition keeps the claim; this one stays open only to take in its rows.
      sprite_.index = -1;
      return;
    }
    // Claimed by name before any row is read, so a sprite that later fails on its rows is not also
    // reported as missing.
    claim = path_ + ":" + std::to_string(number);
  }

  void AddColour(int number, const std::vector<std::string>& words) {
    int colour = 0;
    if (words.size() != 3 || words[1].size() != 1 || !ParseNumber(words[2], 255, colour)) {
      ReportError(At(number), "a colour line is \"colour C N\": one character C and a palette index N, 0 to 255");
      return;
    }
    // The place decides the scope: right after a sprite line it is that sprite's, before the first
    // sprite it is the file's, or everyone's in the legend file. Anywhere else there is no scope.
    Legend* scope = nullptr;
    if (sprite_.open && !sprite_.rowsBegun)
      scope = &sprite_.legend;
    else if (!seenSprite_)
      scope = isLegendFile_ ? &global_ : &fileLegend_;
    if (scope == nullptr) {
      ReportError(At(number), "a colour line belongs at the top of a file or right after a sprite line");
      return;
    }
    const char key = words[1][0];
    auto found = scope->find(key);
    // Only the same scope is searched, so a sprite may give a new meaning to a character of its
    // file or of the shared legend.
    if (found != scope->end()) {
      ReportError(At(number), std::string("colour '") + key + "' is already given on line " +
                                  std::to_string(found->second.line));
      return;
    }
    (*scope)[key] = {colour, number};
  }

  bool Lookup(char key, int& colour) const {
    // The narrowest scope comes first and wins. The cast gives all three pointers one type, which
    // the braced list needs, since global_ is not const here.
    for (const Legend* scope : {&sprite_.legend, &fileLegend_, static_cast<const Legend*>(&global_)}) {
      auto found = scope->find(key);
      if (found != scope->end()) {
        colour = found->second.colour;
        return true;
      }
    }
    return false;
  }

  void AddRow(int number, const std::string& text) {
    if (!sprite_.open) {
      ReportError(At(number), "a row of pixels outside any sprite (begin one with \"sprite NAME\")");
      return;
    }
    sprite_.rowsBegun = true;
    ++sprite_.rows;
    for (size_t column = 0; column < text.size(); ++column) {
      int colour = 0;
      if (!Lookup(text[column], colour)) {
        ReportError(At(number), "sprite " + Quoted(sprite_.name) + ": character '" + text[column] + "' (column " +
                                    std::to_string(column + 1) + ") is not in the legend");
        sprite_.index = -1;  // reported; the sprite is not used
        return;
      }
      sprite_.pixels.push_back(static_cast<uint8_t>(colour));
    }
    // Without a table entry there is no size to compare with.
    if (sprite_.index < 0) return;
    const SpriteInfo& info = SheetSprites[sprite_.index];
    // Every row is held to the exact width, so the right number of rows in Close also means the
    // right number of pixels.
    if (static_cast<int>(text.size()) != info.width) {
      ReportError(At(number), "sprite " + Quoted(sprite_.name) + ": row " + std::to_string(sprite_.rows) + " is " +
                                  std::to_string(text.size()) + " pixels wide, it must be " +
                                  std::to_string(info.width));
      sprite_.index = -1;
    } else if (sprite_.rows > info.height) {
      // Reported at the first row too many: with a height of 8, that is the ninth.
      ReportError(At(number), "sprite " + Quoted(sprite_.name) + " has more than " + std::to_string(info.height) +
                                  " rows");
      sprite_.index = -1;
    }
  }

  void Close() {
    // Makes a second call harmless, for instance when a blank line is followed by a new sprite
    // line.
    if (!sprite_.open) return;
    if (sprite_.index >= 0) {
      const SpriteInfo& info = SheetSprites[sprite_.index];
      // Rows beyond the height were caught in AddRow, so this finds sprites with too few,
      // including none at all.
      if (sprite_.rows != info.height) {
        ReportError(sprite_.place, "sprite " + Quoted(sprite_.name) + " has " + Rows(sprite_.rows) +
                                       ", it must have " + std::to_string(info.height));
      } else {
        SpriteArt& art = art_[sprite_.index];
        art.defined = true;
        art.place = sprite_.place;
        art.pixels = sprite_.pixels;
      }
    }
    // Clears the sprite's legend and pixels as well, so nothing carries over into the next one.
    sprite_ = OpenSprite();
  }

  std::string path_;
  Legend& global_;
  bool isLegendFile_;
  std::vector<SpriteArt>& art_;
  std::vector<std::string>& claims_;  // where each sprite was first given, "" while it was not
  Legend fileLegend_;
  OpenSprite sprite_;
  bool seenSprite_ = false;
};

}  // namespace

std::vector<SpriteArt> ReadSpriteSources(const std::string& folder) {
  std::vector<SpriteArt> art(SheetSpriteCount);
  std::vector<std::string> claims(SheetSpriteCount);

  namespace fs = std::filesystem;
  const std::string legendPath = (fs::path(folder) / "legend.txt").string();
  std::vector<std::string> others;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and is reported below.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".txt" && path.filename() != "legend.txt") others.push_back(path.string());
  }
  if (error) {
    ReportError({folder, 0}, "cannot be listed: " + error.message());
    // Leaves before the check for missing sprites, which would otherwise report every one of them.
    return art;
  }
  // The order also settles which of two definitions counts as the first.
  std::sort(others.begin(), others.end());  // the same order on every machine

  Legend global;
  // Has to run before the other files, because their lookups fall back on the colours it puts in
  // global.
  FileReader(legendPath, global, true, art, claims).Read();
  // A new reader for each file, so the colours at the top of one file do not reach the next.
  for (const std::string& path : others) FileReader(path, global, false, art, claims).Read();

  for (int i = 0; i < SheetSpriteCount; ++i)
    if (claims[i].empty())
      ReportError({folder, 0}, std::string("sprite \"") + SheetSprites[i].name + "\" is missing");
  return art;
}
