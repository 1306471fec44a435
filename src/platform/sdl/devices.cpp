#include "platform/posix/devices.h"

#include "platform/sdl/sdl_session.h"

void ReleaseDevices() { CloseSdl(); }
