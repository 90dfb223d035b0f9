#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "host/core/base.h"

namespace Corvane {

/// Background music on the host object's audio source, and sound effects played once; each is
/// allowed by a persistent setting that Lua writes. Main thread only.
class SoundManager final : public Manager {
public:
    static constexpr std::string_view backSoundKey = "Corvane_BackSound";
    static constexpr std::string_view soundEffectKey = "Corvane_SoundEffect";

    /// The clip at `path` among the packaged resources (the bundle "resources"), cached once
    /// found; nothing when there is none, and then the next call looks again.
    Engine::Ref<Engine::AudioClip> LoadAudioClip(const std::string& path);

    /// Whether the settings allow music and effects; unset counts as allowed.
    bool CanPlayBackSound() const;
    bool CanPlaySoundEffect() const;

    /// With `canPlay`, loops the clip `name` unless the playing clip's name occurs in `name`;
    /// without, stops the music and clears the clip. Throws when the host object has no audio
    /// source.
    void PlayBacksound(const std::string& name, bool canPlay);
    /// Plays `clip` once at a point of the world, when effects are allowed.
    void Play(const Engine::Ref<Engine::AudioClip>& clip, Engine::Vector3 position);

    Engine::Ref<Engine::AudioSource> audio;

private:
    void Start() override;
    void Add(const std::string& key, const Engine::Ref<Engine::AudioClip>& value);
    Engine::Ref<Engine::AudioClip> Get(const std::string& key) const;

    std::map<std::string, Engine::Ref<Engine::AudioClip>> sounds;
};

}  // namespace Corvane
