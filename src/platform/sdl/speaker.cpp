#include <SDL.h>

#include "platform/devices.h"
#include "platform/pc_timer.h"
#include "platform/player_settings.h"
#include "platform/posix/clock.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_state.h"
#include "platform/sdl/speaker_device.h"

// Every change of the tone is stamped with the time it was asked for and
// sounds a fixed latency later, at that very offset in the sample stream,
// so a 10 ms click lasts 10 ms whenever the audio callback happens to run.

namespace {

constexpr int SampleRate = 48000;
constexpr int BufferSamples = 240;       // 5 ms
constexpr int64_t Latency = 12'000'000;  // ns; more than two buffers
constexpr float FullVolume = SdlState::Speaker::FullVolume;
constexpr float RampStep = 1.0f / 48;    // 1 ms to full volume and back to silence
constexpr int64_t Second = 1'000'000'000;
// The way out waits at most this much past the latency for the last
// change to sound, looking this often.
constexpr int64_t PlayOutMargin = 100'000'000;
constexpr Uint32 PlayOutLookMs = 1;
// After this much silence the callback sleeps until the next change, so
// the audio thread costs nothing on a silent screen.
constexpr int64_t SleepAfterSamples = SampleRate / 4;

using Change = SdlState::Speaker::Change;
constexpr int QueueSize = SdlState::Speaker::QueueSize;

SdlState::Speaker::Voice& voice = Sdl.speaker.voice;
SDL_AudioDeviceID& device = Sdl.speaker.device;
SDL_mutex*& voiceLock = Sdl.speaker.voiceLock;
SDL_cond*& wake = Sdl.speaker.wake;
bool& triedToOpen = Sdl.speaker.triedToOpen;
double& asked = Sdl.speaker.asked;
bool& held = Sdl.speaker.held;

// The sample at which a change stamped at the given time sounds.
int64_t SampleOf(int64_t at) { return voice.anchorSample + (at + Latency - voice.anchorTime) * SampleRate / Second; }

// A band-limited step for the square wave's edges, so high notes do not
// alias into noise.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float NextSample() {
  float target = voice.frequency > 0 ? 1.0f : 0.0f;
  if (voice.frequency > 0) voice.sounding = voice.frequency;
  if (voice.gain < target) {
    voice.gain = voice.gain + RampStep > target ? target : voice.gain + RampStep;
  } else if (voice.gain > target) {
    voice.gain = voice.gain - RampStep < target ? target : voice.gain - RampStep;
  }
  if (voice.gain <= 0) {
    voice.phase = 0;
    return 0;
  }
  double dt = voice.sounding / SampleRate;
  double value = voice.phase < 0.5 ? 1.0 : -1.0;
  value += Blep(voice.phase, dt);
  double half = voice.phase + 0.5;
  value -= Blep(half >= 1 ? half - 1 : half, dt);
  voice.phase += dt;
  if (voice.phase >= 1) voice.phase -= 1;
  return static_cast<float>(value) * voice.volume * voice.gain;
}

void Render(void*, Uint8* stream, int bytes) {
  float* out = reinterpret_cast<float*>(stream);
  const int samples = bytes / static_cast<int>(sizeof(float));
  SDL_LockMutex(voiceLock);
  // Long silent: wait for the next change, then map afresh from when it
  // wakes, as a stream that was silent all along would.
  if (voice.count == 0 && voice.frequency == 0 && voice.gain == 0 && voice.silentSamples >= SleepAfterSamples &&
      !voice.held) {
    while (voice.count == 0 && !voice.closing && !voice.held) SDL_CondWait(wake, voiceLock);
    voice.silentSamples = 0;
    voice.anchored = false;
  }
  const int64_t now = MonotonicNanoseconds();
  // While silent the mapping follows the device afresh; during a sound
  // it stays put, so the sound's timing comes from the stamps alone.
  if (!voice.anchored || (voice.count == 0 && voice.frequency == 0 && voice.gain == 0)) {
    voice.anchored = true;
    voice.anchorTime = now;
    voice.anchorSample = voice.rendered;
  }
  for (int i = 0; i < samples; ++i) {
    const int64_t sample = voice.rendered + i;
    while (voice.count > 0) {
      const Change& change = voice.queue[voice.first];
      int64_t at = SampleOf(change.at);
      if (at > sample) break;
      // Late (the device ran ahead): move the mapping so that the later
      // changes keep their distances from this one.
      if (at < sample) voice.anchorSample += sample - at;
      voice.frequency = change.frequency;
      voice.first = (voice.first + 1) % QueueSize;
      --voice.count;
    }
    out[i] = NextSample();
    voice.silentSamples = voice.gain > 0 || voice.frequency > 0 ? 0 : voice.silentSamples + 1;
  }
  voice.rendered += samples;
  SDL_UnlockMutex(voiceLock);
}

bool OpenDevice() {
  if (device != 0) return true;
  if (triedToOpen) return false;
  triedToOpen = true;
  voice.volume = FullVolume * static_cast<float>(SpeakerVolume) / 100;
  voice.held = held;
  if (!StartSdl(SDL_INIT_AUDIO)) return false;
  if (voiceLock == nullptr) voiceLock = SDL_CreateMutex();
  if (wake == nullptr) wake = SDL_CreateCond();
  SDL_AudioSpec wanted = {};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = BufferSamples;
  wanted.callback = Render;
  SDL_AudioSpec obtained;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    // No sound then; the game runs silent.
    StopSdl(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void Queue(double frequency) {
  const int64_t now = MonotonicNanoseconds();
  SDL_LockMutex(voiceLock);
  if (voice.count == QueueSize) {
    // Nothing plays this many changes within the latency: keep the latest.
    voice.queue[(voice.first + voice.count - 1) % QueueSize] = {now, frequency};
  } else {
    voice.queue[(voice.first + voice.count) % QueueSize] = {now, frequency};
    ++voice.count;
  }
  SDL_CondSignal(wake);
  SDL_UnlockMutex(voiceLock);
}

}  // namespace

void OpenSpeaker() { OpenDevice(); }

void StartTone(uint16_t frequency) {
  if (frequency == 0) {
    StopTone();
    return;
  }
  if (!OpenDevice()) return;
  const double sounding = PcTimerTone(frequency);
  // Beyond hearing (and beyond the sample rate): silence.
  asked = sounding < SampleRate / 2 ? sounding : 0;
  if (!held) Queue(asked);
}

void StopTone() {
  asked = 0;
  if (device != 0 && !held) Queue(0);
}

void HoldSpeaker(bool hold) {
  if (hold == held) return;
  held = hold;
  if (device != 0) {
    SDL_LockMutex(voiceLock);
    voice.held = hold;
    SDL_CondSignal(wake);
    SDL_UnlockMutex(voiceLock);
  }
  if (device != 0 && asked != 0) Queue(held ? 0 : asked);
}

namespace {

// The voice has nothing left to sound: no change waits, the fade is done.
bool PlayedOut() {
  SDL_LockMutex(voiceLock);
  const bool done = voice.held || (voice.count == 0 && voice.frequency == 0 && voice.gain == 0);
  SDL_UnlockMutex(voiceLock);
  return done;
}

}  // namespace

void ReleaseSpeaker() {
  if (device != 0) {
    StopTone();
    // The changes asked for sound a latency after they were asked: the
    // last of them and its fade play out, so the last click is heard
    // whole, but a device that stopped taking samples is not waited for.
    const int64_t giveUp = MonotonicNanoseconds() + Latency + PlayOutMargin;
    while (!PlayedOut() && MonotonicNanoseconds() < giveUp) SDL_Delay(PlayOutLookMs);
    // A sleeping callback must return before the device can close.
    SDL_LockMutex(voiceLock);
    voice.closing = true;
    SDL_CondSignal(wake);
    SDL_UnlockMutex(voiceLock);
    SDL_CloseAudioDevice(device);
    StopSdl(SDL_INIT_AUDIO);
  }
  device = 0;
  triedToOpen = false;
  asked = 0;
  held = false;
  voice = SdlState::Speaker::Voice();
}
