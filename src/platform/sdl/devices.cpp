/*
 * Passes device release to CloseSdl and the exit code through FinishTape.
 */
#include "platform/posix/devices.h"

#include "platform/replay/tape.h"
#include "platform/sdl/sdl_session.h"

void ReleaseDevices() { CloseSdl(); }
int FinishProgram(int exitCode) { return FinishTape(exitCode); }
