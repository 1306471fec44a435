// mkdata: builds SPRITES.DAT and LEVELS.DAT from the text sources in the
// data folder, and on request the pictures for reviewing them.
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/grid_files.h"
#include "icons.h"
#include "level_source.h"
#include "output_file.h"
#include "review_pictures.h"
#include "sheet.h"
#include "sprite_source.h"

namespace {

const char Usage[] =
    "usage: mkdata --data DIR --out DIR [--sheet FILE.png] [--levels-picture FILE.png] [--icons DIR] [--page-icons DIR]\n"
    "  reads DIR/sprites/*.txt and DIR/levels.txt, writes SPRITES.DAT and LEVELS.DAT into --out;\n"
    "  --sheet draws every sprite for review, --levels-picture every level,\n"
    "  --icons the desktop icon as DIR/NxN/apps/glimbos.png in six sizes,\n"
    "  --page-icons the page's as DIR/icon-192.png and DIR/icon-512.png\n";

struct Arguments {
  // An empty string means the option was not given; main then skips that output.
  std::string data, out, sheet, levelsPicture, icons, pageIcons;
};

// Takes the arguments as pairs of option and value. The value is stored as it stands, even if it
// starts with "--", and an option given twice keeps its last value.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    std::string* target = nullptr;
    if (std::strcmp(argv[i], "--data") == 0) target = &arguments.data;
    if (std::strcmp(argv[i], "--out") == 0) target = &arguments.out;
    if (std::strcmp(argv[i], "--sheet") == 0) target = &arguments.sheet;
    if (std::strcmp(argv[i], "--levels-picture") == 0) target = &arguments.levelsPicture;
    if (std::strcmp(argv[i], "--icons") == 0) target = &arguments.icons;
    if (std::strcmp(argv[i], "--page-icons") == 0) target = &arguments.pageIcons;
    // An unknown word leaves target null, and an option in last place has no value. Both must be
    // turned away before the next line steps i on to the value.
    if (target == nullptr || i + 1 == argc) return false;
    *target = argv[++i];
  }
  // Only --data and --out are required, and an empty value counts as missing.
  return !arguments.data.empty() && !arguments.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  const std::vector<SpriteArt> art = ReadSpriteSources(arguments.data + "/sprites");
  const std::vector<LevelSource> levels = ReadLevelSources(arguments.data + "/levels.txt");
  for (int k = 1; k <= LevelCount; ++k)
    if (levels[k - 1].defined) CheckLevel(k, levels[k - 1]);
  std::vector<uint8_t> sheet;
  // The art is complete only if nothing was reported, so the sheet is not composed after an error.
  // ComposeSheet can report errors of its own, hence the second look at the count before anything
  // is written.
  if (ErrorCount() == 0) sheet = ComposeSheet(art);
  if (ErrorCount() > 0) {
    std::fprintf(stderr, "mkdata: %d error%s in %s, nothing written\n", ErrorCount(), ErrorCount() == 1 ? "" : "s",
                 arguments.data.c_str());
    return 1;
  }

  // The chain stops at the first failure and leaves what was written before it: if LEVELS.DAT
  // fails, the new SPRITES.DAT stays and no picture is drawn. An option not given counts as
  // success, so the chain goes on.
  const bool written = WriteWholeFile(arguments.out + "/SPRITES.DAT", sheet) &&
                       WriteWholeFile(arguments.out + "/LEVELS.DAT", ComposeLevelsFile(levels)) &&
                       (arguments.sheet.empty() || WriteContactSheet(arguments.sheet, art)) &&
                       (arguments.levelsPicture.empty() || WriteLevelsPicture(arguments.levelsPicture, art, levels)) &&
                       (arguments.icons.empty() || WriteIcons(arguments.icons, "glimbos", art)) &&
                       (arguments.pageIcons.empty() || WritePageIcons(arguments.pageIcons, art));
  return written ? 0 : 1;
}
