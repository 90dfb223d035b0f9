#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/motion/animation_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A clip on a track: an animation clip, sampled on the track's object with its curves' paths
/// from there, or else the local position of the track's target through keyframes, in straight
/// lines between them. Either holds beyond its first and last key.
struct TimelineClip {
    struct Key {
        double time;  ///< Seconds from the clip's start.
        Vector3 position;
    };
    double start = 0;  ///< Seconds on the timeline.
    std::vector<Key> keys;
    Ref<AnimationClip> animation;

    double Duration() const;
    /// Shows the clip at `local` seconds from its start on `object`.
    void Show(SceneObject& object, double local) const;
};

/// What a timeline plays: tracks of clips. A track drives its target, or without one the
/// director's own object. A ".playable" file holds one: `{"tracks": [{"clips": [{"start": 0,
/// "animation": "@spin"}]}]}`.
class TimelineAsset final : public Asset {
public:
    struct Track {
        WeakRef<Transform> target;
        std::vector<TimelineClip> clips;
    };
    std::vector<Track> tracks;

    /// The end of the last clip.
    double Duration() const;
};

/// One track as the director plays it, at a speed of its own; negative plays it backwards.
struct TimelinePlayable {
    std::size_t track = 0;
    double speed = 1;
};

/// Plays a timeline: each frame of game time moves its time on by the frame time times the speed
/// of its root playables (which those who change speeds set together; the first one's counts),
/// backwards when that is negative, and shows every track at that time. At either end it holds,
/// loops, or with `None` shows the end and stops. Main thread only.
class TimelineDirector final : public Behaviour {
public:
    enum class WrapMode { Hold, Loop, None };

    Ref<TimelineAsset> playableAsset;
    WrapMode extrapolationMode = WrapMode::Hold;
    double initialTime = 0;  ///< Where `Play` starts a timeline that is not already playing.

    double Duration() const { return playableAsset ? playableAsset->Duration() : 0; }
    double Time() const { return time; }
    /// Moves to `value` and shows it.
    void SetTime(double value);
    bool IsPlaying() const { return playing; }

    /// Whether the playables match the timeline; building them sets each speed to 1.
    bool IsGraphValid() const;
    void RebuildGraph();
    std::vector<TimelinePlayable>& RootPlayables() { return roots; }

    void Play();
    void Pause() { playing = false; }
    void Stop();
    /// Shows every track at the current time.
    void Evaluate();

private:
    void Update() override;

    std::vector<TimelinePlayable> roots;
    const TimelineAsset* builtFor = nullptr;  ///< Only compared, never followed.
    std::size_t builtTracks = 0;
    double time = 0;
    bool playing = false;
};

}  // namespace Engine
