/*
 * Finds clips in the packaged bundle, remembers them by the path asked for, and plays them.
 * `LoadAudioClip` tries the cache first, then the bundle, and stores what it finds. Music runs
 * through the one source fetched in `Start`, so that must come before `PlayBacksound`; effects
 * need no source of their own.
 */
#include "host/core/sound_manager.h"

#include "engine/assets/bundle.h"
#include "engine/device/settings.h"

namespace Corvane {
namespace {

/// Where the packaged resources live; their assets are named by their paths, or by their file
/// names alone.
Engine::Ref<Engine::AudioClip> FindPackaged(const std::string& path) {
    const Engine::Ref<Engine::Bundle> resources = Engine::Bundle::Find("resources");
    if (!resources) return nullptr;
    if (auto clip = resources->LoadAsset<Engine::AudioClip>(path)) return clip;
    // The second try uses the file name alone: "sfx/ui/click" is looked up whole, then as "click".
    // A path without a slash has no second form.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    return resources->LoadAsset<Engine::AudioClip>(path.substr(slash + 1));
}

}  // namespace

void SoundManager::Start() {
    audio = Owner().GetComponent<Engine::AudioSource>();
}

void SoundManager::Add(const std::string& key, const Engine::Ref<Engine::AudioClip>& value) {
    // A null clip is not stored, so a miss is never cached.
    if (sounds.contains(key) || !value) return;
    sounds[key] = value;
}

Engine::Ref<Engine::AudioClip> SoundManager::Get(const std::string& key) const {
    const auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

Engine::Ref<Engine::AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
    if (auto cached = Get(path)) return cached;
    Engine::Ref<Engine::AudioClip> clip = FindPackaged(path);
    Add(path, clip);
    return clip;
}

bool SoundManager::CanPlayBackSound() const {
    return Engine::Settings::GetInt(std::string(backSoundKey), 1) == 1;
}

bool SoundManager::CanPlaySoundEffect() const {
    return Engine::Settings::GetInt(std::string(soundEffectKey), 1) == 1;
}

void SoundManager::PlayBacksound(const std::string& name, bool canPlay) {
    Engine::AudioSource& source = *audio;
    // A substring test: "bgm/main_theme" is the clip "main_theme". Scripts rely on it.
    const bool same = source.clip && name.find(source.clip->name) != std::string::npos;
    if (canPlay) {
        if (same) return;
        source.loop = true;
        // A name that is not found leaves the clip null, so `same` is false next time and the
        // lookup is repeated.
        source.clip = LoadAudioClip(name);
        source.Play();
        return;
    }
    source.Stop();
    // With the clip cleared, asking for the same music again starts it instead of counting as
    // already playing.
    source.clip = nullptr;
}

void SoundManager::Play(const Engine::Ref<Engine::AudioClip>& clip, Engine::Vector3 position) {
    if (CanPlaySoundEffect()) Engine::AudioSource::PlayClipAtPoint(clip, position);
}

}  // namespace Corvane
