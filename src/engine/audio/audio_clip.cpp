/*
 * Decodes a clip's bytes into mixer samples on demand and measures their length. `Decoded` keeps
 * the result for one generation of the audio device and decodes anew once that has changed.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mixer.h"
#include "engine/base/error.h"

namespace Engine {

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

// Does not decode by itself: the length is 0 until `Decoded` has succeeded.
float AudioClip::Length() const {
    if (!samples || !samples->chunk) return 0;
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    // With 16 bits and two channels a frame has 16 / 8 * 2 = 4 bytes, so at 44100 Hz 352800 bytes
    // last 2 seconds.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return float(samples->chunk->alen) / float(bytesPerFrame * frequency);
}

AudioClip::Samples* AudioClip::Decoded() {
    if (!AudioDevice::IsOpen()) return nullptr;
    if (samples && samples->generation == AudioDevice::Generation()) return samples.get();
    // A failure is remembered, so later calls throw without decoding again.
    if (failed) throw Error("the audio clip \"{}\" is no sound", name);
    samples.reset();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes the mixer close the stream.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        failed = true;
        throw Error("the audio clip \"{}\" is no sound: {}", name, Mix_GetError());
    }
    samples = std::make_unique<Samples>();
    samples->chunk = chunk;
    samples->generation = AudioDevice::Generation();
    return samples.get();
}

}  // namespace Engine
