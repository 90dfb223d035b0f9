#pragma once

#include "engine/audio/audio_source.h"
#include "engine/story/command.h"

namespace Engine::Story {

class AudioConfiguration;

/// The story's music and sound effects, played on sources of the runtime's object, with clips
/// loaded through the resource providers. Main thread only.
class AudioManager {
public:
    AudioManager(SceneObject& owner, const AudioConfiguration& configuration);

    /// Plays the clip at `path` (below the audio prefix) as the music, fading in over `fade`
    /// seconds, in place of what played before. Throws when there is no such clip.
    Task PlayMusic(std::string path, float volume, float fade, bool loop);
    Task PlaySound(std::string path, float volume);
    /// Fades out over `fade` seconds and ends when all have stopped.
    Task StopAllMusic(float fade);
    Task StopAllSfx(float fade);

    bool IsMusicPlaying() const;
    std::size_t PlayingSounds() const;

private:
    TaskOf<Ref<AudioClip>> LoadClip(std::string path);
    static Task Stop(std::vector<Ref<AudioSource>> sources, float fade);

    SceneObject& owner;
    const AudioConfiguration& configuration;
    Ref<AudioSource> music;
    std::vector<Ref<AudioSource>> sounds;
};

}  // namespace Engine::Story
