/*
 * Opens the sound device on first use and starts clips on mixer channels, keeping a little state
 * beside each channel. IsOpen drives a three-way state: the first call opens the device or marks
 * it missing, and later calls report that outcome until Close resets it. Start picks a channel and
 * records its clip, which ReleaseFinished drops once the channel is silent. The table of owners
 * lets a source tell whether a channel is still its own.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace Engine::AudioDevice {
namespace {

// Missing remembers a failed attempt, so that it is neither repeated nor logged again for each
// sound.
enum class State { Closed, Open, Missing };

State state = State::Closed;
int generation = 0;
float master = 1;
std::array<float, channelCount> volumes{};
// Keeps each clip alive while the mixer may read its chunk, which is freed along with the clip's
// samples.
std::array<Ref<AudioClip>, channelCount> sounding;

/// Lets go of the clips of channels that have fallen silent.
void ReleaseFinished() {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (sounding[channel] && !Mix_Playing(channel)) sounding[channel] = nullptr;
    }
}

void Close() {
    if (state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
    Owners().fill(nullptr);
    sounding.fill(nullptr);
}

bool Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("no sound: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channelCount);
    return true;
}

}  // namespace

bool IsOpen() {
    if (state == State::Closed) {
        state = Open() ? State::Open : State::Missing;
        if (state == State::Open) {
            ++generation;
            // Static, so that reopening the device after a shutdown does not add the hook a second
            // time.
            [[maybe_unused]] static const ListenerId releasing =
                Frame::On(Frame::Phase::Animation).Add(ReleaseFinished);
        }
        Application::AtShutdown(Close);
    }
    return state == State::Open;
}

float MasterVolume() {
    return master;
}

void SetMasterVolume(float volume) {
    master = Clamp01(volume);
    if (state != State::Open) return;
    for (int channel = 0; channel < channelCount; ++channel) {
        // The stored volumes leave out the master, so each can be scaled afresh by the new one.
        SetChannelVolume(channel, volumes[channel]);
    }
}

int Generation() {
    return generation;
}

std::array<const void*, channelCount>& Owners() {
    static std::array<const void*, channelCount> owners{};
    return owners;
}

int Start(AudioClip& clip, bool looped) {
    AudioClip::Samples* samples = clip.Decoded();
    if (!samples) return -1;
    const int channel = Mix_PlayChannel(-1, samples->chunk, looped ? -1 : 0);
    if (channel < 0) return -1;
    // Ends the claim of whoever used this channel before; a source that wants to own it enters
    // itself after the call.
    Owners()[channel] = nullptr;
    sounding[channel] = &clip;
    return channel;
}

void SetChannelVolume(int channel, float volume) {
    volumes[channel] = Clamp01(volume);
    // A channel at 0.5 under a master of 0.5 gets a quarter of MIX_MAX_VOLUME: 32 of 128.
    Mix_Volume(channel, RoundToInt(volumes[channel] * master * MIX_MAX_VOLUME));
}

}  // namespace Engine::AudioDevice
