/*
 * Plays music on one reused source and each sound on a source of its own, so sounds can overlap
 * while new music replaces the old. Both load their clip first and scale the volume by the
 * configured level for their kind. Stopping fades the sources, waits, and then stops them.
 */
#include "engine/story/audio_manager.h"

#include "engine/story/configuration.h"
#include "engine/story/runtime.h"

namespace Engine::Story {

AudioManager::AudioManager(SceneObject& owner, const AudioConfiguration& configuration)
    : owner(owner), configuration(configuration) {}

TaskOf<Ref<AudioClip>> AudioManager::LoadClip(std::string path) {
    const std::string full = configuration.pathPrefix + "/" + path;
    const Resource resource =
        co_await Runtime::Get<ResourceProviderManager>().Load<AudioClip>(full, nullptr);
    if (!resource.IsValid()) throw Error("missing resource {}", full);
    co_return resource.object.As<AudioClip>();
}

Task AudioManager::PlayMusic(std::string path, float volume, float fade, bool loop) {
    // Awaited before the source is touched, so the old music plays on while the clip loads, and
    // also when the clip is missing and this throws.
    const Ref<AudioClip> clip = co_await LoadClip(path);
    if (!music) music = owner.AddComponent<AudioSource>();
    music->Stop();
    music->clip = clip;
    music->loop = loop;
    music->volume = volume * configuration.musicVolume;
    music->Play();
    if (fade > 0) music->FadeIn(fade);
}

Task AudioManager::PlaySound(std::string path, float volume) {
    const Ref<AudioClip> clip = co_await LoadClip(path);
    // Finished sources are cleared here, at the next sound, not when they end. The predicate
    // destroys one and then sees it dying, so it leaves the list in the same pass.
    std::erase_if(sounds, [](const Ref<AudioSource>& source) {
        if (source && !source->IsPlaying()) source->Destroy();
        return !source || source->IsDying();
    });
    const Ref<AudioSource> source = owner.AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume * configuration.soundVolume;
    source->Play();
    sounds.push_back(source);
}

// Takes the list by value because the coroutine needs it after the wait, when the caller's own
// list may have changed. For the same reason each reference is tested again before the stop.
Task AudioManager::Stop(std::vector<Ref<AudioSource>> sources, float fade) {
    if (fade > 0) {
        for (const Ref<AudioSource>& source : sources) {
            if (source) source->FadeOut(fade);
        }
        co_await Seconds(fade);
    }
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->Stop();
    }
}

Task AudioManager::StopAllMusic(float fade) {
    std::vector<Ref<AudioSource>> list;
    if (music) list.push_back(music);
    co_await Stop(std::move(list), fade);
    // The source is kept for the next music and only lets go of its clip.
    if (music) music->clip = nullptr;
}

Task AudioManager::StopAllSfx(float fade) {
    co_await Stop(sounds, fade);
    for (const Ref<AudioSource>& source : sounds) {
        if (source) source->Destroy();
    }
    sounds.clear();
}

bool AudioManager::IsMusicPlaying() const {
    return music && music->IsPlaying();
}

std::size_t AudioManager::PlayingSounds() const {
    // Finished sources can still be in the list, so its size would count too many.
    return std::size_t(std::count_if(sounds.begin(), sounds.end(), [](const Ref<AudioSource>& s) {
        return s && s->IsPlaying();
    }));
}

}  // namespace Engine::Story
