#pragma once
// The one-voice tone generator: a square wave that sounds until changed
// or stopped. The frequency is what the PC timer's whole divisor
// 1193182 div f gives.
#include <cstdint>

void SpeakerTone(uint16_t frequency);
void SpeakerOff();
