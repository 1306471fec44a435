#include "gfx/sprite_table.h"

// Tiles are 8 x 8 in rows every 9 sheet rows from row 52; the portraits
// share their first column with the last column of the up-facing heads.
const SpriteInfo SheetSprites[SheetSpriteCount] = {
    {"tracytail", 8, 8, 112, 79, false}, {"tracypart", 8, 8, 120, 79, false},
    {"tracydirr", 8, 8, 128, 79, false}, {"tracydird", 8, 8, 136, 79, false},
    {"tracydirl", 8, 8, 144, 79, false}, {"tracydiru", 8, 8, 152, 79, false},
    {"bobbytail", 8, 8, 112, 88, false}, {"bobbypart", 8, 8, 120, 88, false},
    {"bobbydirr", 8, 8, 128, 88, false}, {"bobbydird", 8, 8, 136, 88, false},
    {"bobbydirl", 8, 8, 144, 88, false}, {"bobbydiru", 8, 8, 152, 88, false},
    {"louistail", 8, 8, 112, 97, false}, {"louispart", 8, 8, 120, 97, false},
    {"louisdirr", 8, 8, 128, 97, false}, {"louisdird", 8, 8, 136, 97, false},
    {"louisdirl", 8, 8, 144, 97, false}, {"louisdiru", 8, 8, 152, 97, false},
    {"coin", 8, 8, 112, 70, false},      {"lolly", 8, 8, 120, 70, false},
    {"candy", 8, 8, 128, 70, false},     {"melon", 8, 8, 136, 70, false},
    {"cherry", 8, 8, 144, 70, false},    {"apple", 8, 8, 152, 70, false},
    {"heart", 8, 8, 160, 70, false},     {"flask", 8, 8, 168, 70, false},
    {"disk", 8, 8, 176, 70, false},      {"bomb", 8, 8, 184, 70, false},
    {"wpi1", 8, 8, 112, 52, false},      {"wpi2", 8, 8, 112, 61, false},
    {"wgr1", 8, 8, 120, 52, false},      {"wgr2", 8, 8, 120, 61, false},
    {"wbl1", 8, 8, 128, 52, false},      {"wbl2", 8, 8, 128, 61, false},
    {"wgn1", 8, 8, 136, 52, false},      {"wgn2", 8, 8, 136, 61, false},
    {"wre1", 8, 8, 144, 52, false},      {"wre2", 8, 8, 144, 61, false},
    {"wye1", 8, 8, 152, 52, false},      {"wye2", 8, 8, 152, 61, false},
    {"mtracy", 24, 8, 159, 79, true},    {"mbobby", 24, 8, 159, 88, true},
    {"mlouis", 24, 8, 159, 97, true},    {"stop", 33, 34, 0, 0, true},
    {"crash", 55, 20, 33, 0, true},      {"getready", 107, 34, 88, 0, true},
    {"cross", 21, 12, 195, 0, true},
};
