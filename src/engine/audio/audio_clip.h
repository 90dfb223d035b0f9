#pragma once

#include <memory>

#include "engine/assets/asset.h"

namespace Engine {

/// A sound: the bytes of a WAV or Ogg Vorbis file, decoded for the sound device when it is first
/// played. Main thread only.
class AudioClip final : public Asset {
public:
    AudioClip();
    ~AudioClip() override;

    std::string bytes;

    /// Seconds; 0 until the clip has been decoded, and always without a sound device.
    float Length() const;

    struct Samples;
    /// The decoded sound, or null when there is no device. Throws when the bytes are no sound.
    Samples* Decoded();

private:
    std::unique_ptr<Samples> samples;
    bool failed = false;
};

}  // namespace Engine
