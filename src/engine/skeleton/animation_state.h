#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/skeleton/skeleton_pose.h"

namespace Engine {

/// How long two animations blend when one follows the other; shared by the states that play one
/// skeleton.
class AnimationStateData final : public Object {
public:
    explicit AnimationStateData(Ref<SkeletonData> data);

    Ref<SkeletonData> SkeletonDataRef() const { return data; }
    float defaultMix = 0;

    /// Throws for a name that the skeleton lacks.
    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(const Animation* from, const Animation* to) const;

private:
    struct Mix {
        const Animation* from;
        const Animation* to;
        float duration;
    };
    const Animation& Find(std::string_view name) const;

    Ref<SkeletonData> data;
    std::vector<Mix> mixes;
};

class TrackEntry;
using EntryEvent = Event<Ref<TrackEntry>>;
using TimelineEvent = Event<Ref<TrackEntry>, SkeletonEvent>;

/// One animation on a track, from the request until it is disposed. Its events come at the end of
/// the state's next update, in the order they happened: start, then events and complete as time
/// passes, interrupt when another replaces it, end when it is no longer applied, and dispose
/// last. A listener may set another animation or destroy the model.
class TrackEntry final : public Object {
public:
    int TrackIndex() const { return trackIndex; }
    /// The empty animation of `SetEmptyAnimation` has the name "<empty>".
    const std::string& AnimationName() const { return animation->name; }
    float AnimationDuration() const { return animation->duration; }
    /// Seconds into the animation, wrapped when it loops.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= animation->duration; }
    /// Null once it plays alone.
    Ref<TrackEntry> MixingFrom() const { return mixingFrom; }
    Ref<TrackEntry> Next() const { return next; }

    bool loop = false;
    float timeScale = 1;
    /// Seconds before it starts; for a queued one, seconds of the entry before it.
    float delay = 0;
    float trackTime = 0;
    float mixDuration = 0;
    float mixTime = 0;
    float alpha = 1;

    EntryEvent Start, Interrupt, End, Complete, Dispose;
    TimelineEvent OnEvent;

private:
    friend class AnimationState;

    Ref<SkeletonData> data;  ///< Keeps `animation` alive.
    const Animation* animation = nullptr;
    int trackIndex = 0;
    Ref<TrackEntry> next, mixingFrom;
    bool completed = false;
    bool disposed = false;
};

/// Plays animations on tracks, each over the ones below it, with queues, loops and blending
/// between what follows what. Requests take effect at once; their listeners hear of them at the
/// end of the next `Update`. Main thread only.
class AnimationState final : public Object {
public:
    explicit AnimationState(Ref<AnimationStateData> data);

    Ref<AnimationStateData> Data() const { return data; }
    float timeScale = 1;

    /// Replaces what the track plays, and what was queued there, now. The by-name form answers
    /// null for a name that the skeleton lacks, leaving the track as it is, and tells
    /// `missingAnimation` unless `quietMissing` is set; either way it remembers the request.
    Ref<TrackEntry> SetAnimation(int track, const Animation& animation, bool loop);
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues after the last one of the track; a delay of 0 or less counts from that one's end.
    /// Throws "Animation not found: name" for a name that the skeleton lacks.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    Ref<TrackEntry> AddAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Blends the track back to the setup pose over `mixDuration`.
    Ref<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    Ref<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    /// Null for a track that plays nothing.
    Ref<TrackEntry> GetCurrent(int track) const;

    /// Moves time on, starting queued entries, finishing blends and telling the listeners.
    void Update(float delta);
    /// Poses `skeleton` from its setup pose, bones and slots, by every track, lowest first.
    void Apply(Skeleton& skeleton) const;

    bool HasAnimation(std::string_view name) const;
    /// Throws for a name that the skeleton lacks.
    float DurationOf(std::string_view name) const;

    /// What the by-name `SetAnimation` remembers and how it treats a missing name.
    bool quietMissing = false;
    std::optional<std::string> lastName;
    bool lastLoop = false;
    /// Told of a by-name request for a missing animation; null logs a warning.
    static inline void (*missingAnimation)(const AnimationState& state,
                                           std::string_view name) = nullptr;

    /// The state's own listeners hear every entry, after the entry's.
    EntryEvent Start, Interrupt, End, Complete, Dispose;
    TimelineEvent OnEvent;

private:
    enum class Kind { Start, Interrupt, End, Complete, Dispose, Event };
    struct Pending {
        Kind kind;
        Ref<TrackEntry> entry;
        const SkeletonEvent* event = nullptr;
    };

    /// `mix` stands for the mix that the data gives.
    Ref<TrackEntry> NewEntry(int track, const Animation& animation, bool loop,
                             const TrackEntry* last, std::optional<float> mix);
    Ref<TrackEntry> Set(int track, const Animation& animation, bool loop, std::optional<float> mix);
    Ref<TrackEntry> Add(int track, const Animation& animation, bool loop, float delay,
                        std::optional<float> mix);
    void Replace(int track, Ref<TrackEntry> entry, bool interrupt);
    void Finish(TrackEntry& entry);
    void DisposeQueue(TrackEntry& entry);
    void Queue(Kind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    void Advance(TrackEntry& entry, float step);
    static void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha);
    void Drain();
    const Animation& Require(std::string_view name) const;

    Ref<AnimationStateData> data;
    std::vector<Ref<TrackEntry>> tracks;
    std::vector<Pending> pending;
    bool draining = false;
};

}  // namespace Engine
