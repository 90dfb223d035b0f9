/*
 * Plays one clip on a mixer channel and fades it over game time. Play stops what the source had,
 * starts the clip and enters the source as the channel's owner. Later steps ask Owns before they
 * touch the channel, because its number may since have gone to another sound. Update advances a
 * fade and applies the volume again, so a change to `volume` or `mute` is heard from the next
 * update on.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/time.h"

namespace Engine {
void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    channel = AudioDevice::Start(*clip, loop);
    // With every channel busy the device is still open, so the source does not count as playing.
    silent = channel < 0 && loop && !AudioDevice::IsOpen();
    if (channel >= 0) AudioDevice::Owners()[channel] = this;
    ApplyVolume();
}

void AudioSource::Stop() {
    if (Owns()) {
        Mix_HaltChannel(channel);
        AudioDevice::Owners()[channel] = nullptr;
    }
    channel = -1;
    paused = false;
    silent = false;
    // Play runs through here, so a clip starts at full level even after a fade was cut short.
    fade = fadeTo = 1;
    fadeSeconds = 0;
    stopAfterFade = false;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    if (Owns()) Mix_Pause(channel);
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    if (Owns()) Mix_Resume(channel);
    paused = false;
}

bool AudioSource::IsPlaying() const {
    if (paused) return false;
    return silent || (Owns() && Mix_Playing(channel) != 0);
}

void AudioSource::FadeIn(float seconds) {
    if (!IsPlaying()) Play();
    fadeFrom = 0;
    fadeTo = 1;
    fadeSeconds = seconds;
    fadeElapsed = 0;
    stopAfterFade = false;
    // With no duration Update skips the fade, so the final level has to be set at once.
    fade = seconds > 0 ? 0 : 1;
    ApplyVolume();
}

void AudioSource::FadeOut(float seconds) {
    if (!IsPlaying()) return;
    if (seconds <= 0) return Stop();
    // A fade-in interrupted at 0.4 falls from 0.4, without a jump to full volume.
    fadeFrom = fade;
    fadeTo = 0;
    fadeSeconds = seconds;
    fadeElapsed = 0;
    stopAfterFade = true;
}

void AudioSource::Update() {
    if (fadeSeconds > 0 && !paused) {
        fadeElapsed += Time::Delta();
        const float progress = Clamp01(fadeElapsed / fadeSeconds);
        // Half a second into a fade of 2 seconds from 1 to 0, progress is 0.25 and the level 0.75.
        fade = fadeFrom + (fadeTo - fadeFrom) * progress;
        if (progress >= 1) {
            fadeSeconds = 0;
            if (stopAfterFade) return Stop();
        }
    }
    ApplyVolume();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& sound, float volumeScale) {
    if (!sound) return;
    const int shot = AudioDevice::Start(*sound, false);
    if (shot >= 0) AudioDevice::SetChannelVolume(shot, mute ? 0 : volume * volumeScale);
}

void AudioSource::PlayClipAtPoint(const Ref<AudioClip>& sound, Vector3, float volume) {
    if (!sound) return;
    const int shot = AudioDevice::Start(*sound, false);
    if (shot >= 0) AudioDevice::SetChannelVolume(shot, volume);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::Owns() const {
    return channel >= 0 && AudioDevice::Owners()[channel] == this;
}

void AudioSource::ApplyVolume() const {
    if (Owns()) AudioDevice::SetChannelVolume(channel, mute ? 0 : volume * fade);
}

}  // namespace Engine
