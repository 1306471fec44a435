/*
 * Holds the version text; the build stops if none is given.
 */
#include "base/version.h"

#ifndef GLIMBOS_VERSION
#error "the build names the version"
#endif

const char GlimbosVersion[] = GLIMBOS_VERSION;
