#pragma once
// The version both programs report, "1.18"; the build sets it from the
// project's version.

extern const char GlimbosVersion[];
