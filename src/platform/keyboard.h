#pragma once
// The BIOS keyboard buffer: one byte per read. An extended key reads as 0
// and then its scan code. The buffer holds 15 keys; more are dropped.
#include <cstdint>

uint8_t ReadKey();   // blocks until a byte is there
bool KeyPressed();   // true when a byte is waiting; never blocks
