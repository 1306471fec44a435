#include "platform/posix/devices.h"

// A text tool opens no window and plays no tone.
void ReleaseDevices() {}
int FinishProgram(int exitCode) { return exitCode; }
