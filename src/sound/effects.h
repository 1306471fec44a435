#pragma once
// The four beep sequences. Each plays to its end and leaves the speaker silent.

void PlayClick();    // 200 Hz 10 ms
void PlayCrash();    // 50 Hz 300 ms
void PlayEat();      // 100 Hz 50 ms, 200 Hz 50 ms, 350 Hz 100 ms
void PlayFanfare();  // 100, 200, 300 Hz 100 ms each, 450 Hz 200 ms
