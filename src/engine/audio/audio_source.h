#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/maths.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Plays a clip, once or looping, and sounds fired and forgotten. Fades follow game time.
/// A source that is disabled or destroyed stops its clip; its one-shots play on.
class AudioSource final : public Behaviour {
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;  ///< From 0 to 1.

    /// Plays `clip` from its beginning. Throws when the clip is no sound.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// While the clip sounds, or would sound if there were a device. A paused clip is not playing.
    bool IsPlaying() const;

    /// Plays from silence up to `volume` over `seconds`.
    void FadeIn(float seconds);
    /// Lowers the clip to silence over `seconds`, then stops it.
    void FadeOut(float seconds);

    /// Plays `sound` once at `volumeScale` × `volume`, beside whatever else plays.
    void PlayOneShot(const Ref<AudioClip>& sound, float volumeScale = 1);
    /// Plays `sound` once from a point of the world; sounds are not placed, so only the volume
    /// counts.
    static void PlayClipAtPoint(const Ref<AudioClip>& sound, Vector3 position, float volume = 1);

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    bool Owns() const;
    void ApplyVolume() const;

    int channel = -1;
    bool paused = false;
    bool silent = false;  ///< Playing a looped clip without a device.
    float fade = 1;
    float fadeFrom = 1;
    float fadeTo = 1;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    bool stopAfterFade = false;
};

}  // namespace Engine
