#pragma once
// The player's mapping file: lines of SDL's mapping text, each a pad's
// GUID, its name and its mapping, split by commas. SDL looks each line it
// is given up among all those it holds already, so handing it a long
// file whole takes time by the square of its lines (minutes for a few
// megabytes). The game hands it only the lines that can concern a pad,
// as the pad is plugged in, and at start those that name no single pad.
// No SDL in here.
#include <cstddef>
#include <cstdint>
#include <string>

// At most this many lines for one pad, the last ones of the file: a file
// of many lines for one pad is made to hold the game up, not to map it.
constexpr int MostLinesForAPad = 16;

// The lines for no single pad ("default", "xinput", "hidapi" in place of
// the GUID): the last one of each, which is the one SDL keeps, in the
// file's order.
std::string GeneralMappingLines(const char* text, size_t size);

// The lines whose GUID can be a pad's of this GUID, in the file's order.
// SDL takes a line without the name's checksum (bytes 2 and 3) for a pad
// with one, and one of another version (bytes 12 and 13) when it has no
// better, so both are left out of the comparison; SDL itself picks
// among the lines given.
std::string MappingLinesFor(const char* text, size_t size, const uint8_t (&guid)[16]);
