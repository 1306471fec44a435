#pragma once
// The real back-end's clocks (see platform/devices.h): the monotonic
// clock, a precise wait to a point on it, and the wall clock.
#include "platform/devices.h"
