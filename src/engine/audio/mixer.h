#pragma once

#include <SDL_mixer.h>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

// Private to this folder: SDL_mixer stays out of the public headers.
namespace Engine {

struct AudioClip::Samples {
    Mix_Chunk* chunk = nullptr;
    int generation = 0;  ///< Of the device that it was decoded for.

    ~Samples() { Mix_FreeChunk(chunk); }
};

namespace AudioDevice {

/// Counts the times that the device was opened, so that clips decoded for an earlier one decode
/// again.
int Generation();

/// Which source last started each channel; null for one-shots and free channels.
std::array<const void*, channelCount>& Owners();

/// Plays `clip` on a free channel, which keeps the clip alive while it sounds. -1 when nothing
/// sounds: without a device, or with every channel busy.
int Start(AudioClip& clip, bool looped);

/// Sets a channel's volume from 0 to 1, under the master volume.
void SetChannelVolume(int channel, float volume);

}  // namespace AudioDevice
}  // namespace Engine
