#pragma once
// Writes a built file whole: into a temporary beside it, then renamed over
// the old one, so a failed build never leaves a half-written file.
#include <cstdint>
#include <string>
#include <vector>

// False (with an error reported) when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
