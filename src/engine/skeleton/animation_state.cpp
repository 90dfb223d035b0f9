/*
 * Plays animations on numbered tracks, with queues, crossfades and events. A request creates a
 * `TrackEntry` that becomes a track's current entry or joins the `next` chain behind it; `Replace`
 * makes the switch and may keep the old entry as `mixingFrom` while it fades. `Update` moves the
 * clocks, starts queued entries and ends finished fades, and `Apply` then builds the pose without
 * changing the state. Events gather in `pending` and reach the listeners only in `Drain`, at the
 * end of an update.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

/// What `SetEmptyAnimation` plays: nothing, so that the track blends back to the setup pose.
const Animation& Empty() {
    // There is a single instance because `ApplyEntry` recognizes it by its address.
    static const Animation empty{"<empty>"};
    return empty;
}

void BlendToSetup(Skeleton& skeleton, float alpha) {
    const SkeletonData& data = skeleton.Data();
    for (std::size_t i = 0; i < skeleton.Bones().size(); ++i) {
        BonePose& pose = skeleton.Bones()[i].pose;
        const BonePose& setup = data.bones[i].setup;
        pose.x += (setup.x - pose.x) * alpha;
        pose.y += (setup.y - pose.y) * alpha;
        pose.rotation += (setup.rotation - pose.rotation) * alpha;
        pose.scaleX += (setup.scaleX - pose.scaleX) * alpha;
        pose.scaleY += (setup.scaleY - pose.scaleY) * alpha;
    }
    for (std::size_t i = 0; i < skeleton.Slots().size(); ++i) {
        Slot& slot = skeleton.Slots()[i];
        slot.color = slot.color + (data.slots[i].color - slot.color) * alpha;
        // The attachment cannot fade, so it stays as it is until the blend is complete.
        if (alpha >= 1) slot.attachment = data.slots[i].attachment;
    }
}

}  // namespace

AnimationStateData::AnimationStateData(Ref<SkeletonData> model) : data(std::move(model)) {
    if (!data) throw Error("animation-state data needs skeleton data");
    defaultMix = data->defaultMix;
    // `SetMix` looks both names up, so a mix that names an unknown animation makes the constructor
    // throw.
    for (const SkeletonData::Mix& mix : data->mixes) SetMix(mix.from, mix.to, mix.duration);
}

const Animation& AnimationStateData::Find(std::string_view name) const {
    const Animation* animation = data->FindAnimation(name);
    if (!animation) throw Error("Animation not found: {}", name);
    return *animation;
}

void AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
    const Animation* a = &Find(from);
    const Animation* b = &Find(to);
    for (Mix& mix : mixes) {
        // The pair is ordered: a mix from walk to run says nothing about run to walk. Setting the
        // same pair again overwrites its duration, so `GetMix` can stop at the first match.
        if (mix.from == a && mix.to == b) {
            mix.duration = duration;
            return;
        }
    }
    mixes.push_back({a, b, duration});
}

float AnimationStateData::GetMix(const Animation* from, const Animation* to) const {
    for (const Mix& mix : mixes) {
        if (mix.from == from && mix.to == to) return mix.duration;
    }
    // This also covers a change from the empty animation, which `SetMix` cannot reach by name.
    return defaultMix;
}

float TrackEntry::AnimationTime() const {
    const float duration = animation->duration;
    // With a duration of 2 and a track time of 5, a loop gives 1 and a single play gives 2.
    if (loop && duration > 0) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

AnimationState::AnimationState(Ref<AnimationStateData> stateData) : data(std::move(stateData)) {
    if (!data) throw Error("an animation state needs its data");
}

const Animation& AnimationState::Require(std::string_view name) const {
    const Animation* animation = data->SkeletonDataRef()->FindAnimation(name);
    if (!animation) throw Error("Animation not found: {}", name);
    return *animation;
}

bool AnimationState::HasAnimation(std::string_view name) const {
    return data->SkeletonDataRef()->FindAnimation(name) != nullptr;
}

float AnimationState::DurationOf(std::string_view name) const {
    return Require(name).duration;
}

Ref<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop,
                                         const TrackEntry* last, std::optional<float> mix) {
    // The check comes before the resize, so a bad index neither grows `tracks` nor leaves a slot
    // behind.
    if (track < 0 || track > 1000) throw Error("there is no track {}", track);
    if (track >= int(tracks.size())) tracks.resize(track + 1);
    const Ref<TrackEntry> entry = new TrackEntry();
    entry->data = data->SkeletonDataRef();
    // Only the address is kept, so the animation must outlive the entry.
    entry->animation = &animation;
    entry->trackIndex = track;
    entry->loop = loop;
    // An explicit mix wins over the table. With neither a mix nor a previous entry, `mixDuration`
    // keeps its initial value.
    if (mix) {
        entry->mixDuration = *mix;
    } else if (last) {
        entry->mixDuration = data->GetMix(last->animation, &animation);
    }
    return entry;
}

Ref<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // The request is recorded before the lookup, so these fields also name an animation that
    // turned out to be missing.
    lastName = name;
    lastLoop = loop;
    const Animation* animation = data->SkeletonDataRef()->FindAnimation(name);
    if (animation) return SetAnimation(track, *animation, loop);
    // A missing name is ignored, handed to the callback or logged, in that order of preference.
    // The result is null each time, and the track keeps playing what it had.
    if (quietMissing) return nullptr;
    if (missingAnimation) {
        missingAnimation(*this, name);
    } else {
        Log::Warning("skeleton \"{}\" has no animation \"{}\"",
                     data->SkeletonDataRef()->skeletonName, name);
    }
    return nullptr;
}

Ref<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    return Set(track, animation, loop, std::nullopt);
}

Ref<TrackEntry> AnimationState::Set(int track, const Animation& animation, bool loop,
                                    std::optional<float> mix) {
    const Ref<TrackEntry> current = GetCurrent(track);
    // `NewEntry` must run before `Replace`, which indexes `tracks` without a check and relies on
    // the resize made here.
    const Ref<TrackEntry> entry = NewEntry(track, animation, loop, current.Get(), mix);
    Replace(track, entry, true);
    return entry;
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                             float delay) {
    return AddAnimation(track, Require(name), loop, delay);
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                             float delay) {
    return Add(track, animation, loop, delay, std::nullopt);
}

Ref<TrackEntry> AnimationState::Add(int track, const Animation& animation, bool loop, float delay,
                                    std::optional<float> mix) {
    Ref<TrackEntry> last = GetCurrent(track);
    while (last && last->next) last = last->next;
    // The mix is looked up against the tail of the queue, since that entry will be playing when
    // this one starts.
    const Ref<TrackEntry> entry = NewEntry(track, animation, loop, last.Get(), mix);
    if (!last) {
        entry->delay = std::max(0.0f, delay);
        Replace(track, entry, true);
        return entry;
    }
    // A delay of zero or less counts back from the end of the previous entry's current round, less
    // the mix. For a loop of duration 2 at track time 5, with a mix of 0.5 and a delay of 0, the
    // rounds are ceil(2.5) = 3 and the delay becomes 6 - 0.5 = 5.5, so the fade ends with the
    // round.
    if (delay <= 0) {
        const float duration = last->animation->duration;
        float rounds = 1;
        if (last->loop && duration > 0)
            rounds = std::max(1.0f, std::ceil(last->trackTime / duration));
        delay = std::max(0.0f, delay + duration * rounds - entry->mixDuration);
    }
    // For a queued entry the delay is a point on the previous entry's track time, which `Update`
    // compares it with. For an entry put on an idle track it is a countdown.
    entry->delay = delay;
    last->next = entry;
    return entry;
}

Ref<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    return Set(track, Empty(), false, mixDuration);
}

Ref<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    return Add(track, Empty(), false, delay, mixDuration);
}

void AnimationState::ClearTrack(int track) {
    const Ref<TrackEntry> current = GetCurrent(track);
    if (!current) return;
    // The queue goes first, then the entry fading out, then the current one, and listeners hear
    // their events in that order.
    DisposeQueue(*current);
    if (current->mixingFrom) Finish(*current->mixingFrom);
    current->mixingFrom = nullptr;
    Finish(*current);
    tracks[track] = nullptr;
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < int(tracks.size()); ++track) ClearTrack(track);
}

Ref<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < int(tracks.size()) ? tracks[track] : nullptr;
}

// The entry that was playing blends out when the new one has a mix, and ends at once otherwise;
// an older blend that was still going ends now.
void AnimationState::Replace(int track, Ref<TrackEntry> entry, bool interrupt) {
    // This reference keeps the old entry alive once its place in `tracks` is overwritten.
    const Ref<TrackEntry> current = tracks[track];
    tracks[track] = entry;
    if (current) {
        DisposeQueue(*current);
        if (current->mixingFrom) {
            Finish(*current->mixingFrom);
            current->mixingFrom = nullptr;
        }
        if (interrupt) Queue(Kind::Interrupt, *current);
    }
    Queue(Kind::Start, *entry);
    if (!current) return;
    if (entry->mixDuration > 0) {
        // The old entry is not finished yet: its End and Dispose wait until `Update` completes the
        // mix, or until another change cuts the mix short.
        entry->mixingFrom = current;
    } else {
        Finish(*current);
    }
}

void AnimationState::Finish(TrackEntry& entry) {
    // An entry can be reached both as current and as `mixingFrom`; the flag lets End and Dispose
    // be queued only once.
    if (entry.disposed) return;
    entry.disposed = true;
    Queue(Kind::End, entry);
    Queue(Kind::Dispose, entry);
}

void AnimationState::DisposeQueue(TrackEntry& entry) {
    for (Ref<TrackEntry> next = entry.next; next; next = next->next) {
        // These entries never started, so they get a Dispose but no End.
        next->disposed = true;
        Queue(Kind::Dispose, *next);
    }
    entry.next = nullptr;
}

void AnimationState::Queue(Kind kind, TrackEntry& entry, const SkeletonEvent* event) {
    pending.push_back({kind, &entry, event});
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // A copy, because `Replace` below changes `tracks[i]` while the old entry is still in use.
        Ref<TrackEntry> entry = tracks[i];
        if (!entry) continue;
        float step = delta * entry->timeScale;
        if (entry->delay > 0) {
            entry->delay -= step;
            if (entry->delay > 0) continue;
            // Time left over from the countdown is played: a delay of 0.2 and a step of 0.5 leave
            // -0.3, so the entry advances by 0.3.
            step = -entry->delay;
            entry->delay = 0;
        }
        if (const Ref<TrackEntry> next = entry->next;
            next && entry->trackTime + step >= next->delay) {
            // The step is split at the switch. At track time 1.8 with a step of 0.5 and a next
            // delay of 2, the old entry advances by 0.2 and the new one starts with 0.3.
            const float into = entry->trackTime + step - next->delay;
            Advance(*entry, next->delay - entry->trackTime);
            // It must be unlinked first, because `Replace` disposes of whatever still hangs from
            // the current entry. Entries queued behind `next` stay linked to it.
            entry->next = nullptr;
            Replace(int(i), next, true);
            // A delay left above zero would make `Apply` skip the entry and the next `Update`
            // count it down again.
            next->delay = 0;
            entry = next;
            step = into;
        }
        Advance(*entry, step);
        if (const Ref<TrackEntry> from = entry->mixingFrom) {
            // The clock moves without `Advance`, so an entry that is fading out raises no keyed
            // events and no Complete.
            from->trackTime += step * from->timeScale;
            entry->mixTime += step;
            if (entry->mixTime >= entry->mixDuration) {
                entry->mixingFrom = nullptr;
                Finish(*from);
            }
        }
    }
    Drain();
}

void AnimationState::Advance(TrackEntry& entry, float step) {
    const float from = entry.trackTime;
    // Track time never runs backwards, even when the time scale is negative or the switch point
    // has already passed.
    const float to = from + std::max(0.0f, step);
    entry.trackTime = to;
    const Animation& animation = *entry.animation;
    animation.Events(from, to, entry.loop,
                     [&](const SkeletonEvent& event) { Queue(Kind::Event, entry, &event); });
    const float duration = animation.duration;
    if (entry.loop && duration > 0) {
        // A step from 1.9 to 2.1 in a loop of duration 2 takes the floor from 0 to 1. A step over
        // several rounds still queues one Complete.
        if (std::floor(to / duration) > std::floor(from / duration)) Queue(Kind::Complete, entry);
    } else if (!entry.completed && to >= duration) {
        entry.completed = true;
        Queue(Kind::Complete, entry);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animations blend from the pose they find, so without this reset each frame would build on
    // the one before.
    skeleton.SetToSetupPose();
    for (const Ref<TrackEntry>& entry : tracks) {
        // Tracks apply in ascending order, so a higher track blends over the lower ones.
        if (!entry || entry->delay > 0) continue;
        float mix = 1;
        if (const Ref<TrackEntry> from = entry->mixingFrom) {
            // The old entry goes in at its own alpha, without fading, and the new one is blended
            // over it: 0.1 into a mix of 0.4 gives it a weight of 0.25.
            ApplyEntry(*from, skeleton, from->alpha);
            mix = entry->mixDuration > 0 ? std::min(1.0f, entry->mixTime / entry->mixDuration) : 1;
        }
        ApplyEntry(*entry, skeleton, mix * entry->alpha);
    }
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) {
    if (entry.animation == &Empty()) {
        BlendToSetup(skeleton, alpha);
    } else {
        entry.animation->Apply(skeleton, entry.trackTime, entry.loop, alpha);
    }
}

// Listeners run after the update, so that one added just after a request hears its start. One may
// make requests, whose events join the end of this same pass, or destroy what plays the state,
// which stays alive meanwhile.
void AnimationState::Drain() {
    // A listener may call `Update`. The nested call returns here, and the loop already running
    // delivers its events.
    if (draining) return;
    draining = true;
    const Ref<AnimationState> keep = this;
    // The size is read again each round because listeners can append to `pending`. Growth may move
    // its elements, so each event is copied out before it is told.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending event = pending[i];
        const Ref<TrackEntry>& entry = event.entry;
        const auto tell = [&](EntryEvent TrackEntry::*own, EntryEvent AnimationState::*all) {
            ((*entry).*own).EmitGuarded(entry);
            (this->*all).EmitGuarded(entry);
        };
        switch (event.kind) {
            // For each kind, the entry's own listeners hear the event before those of the whole
            // state.
            case Kind::Start: tell(&TrackEntry::Start, &AnimationState::Start); break;
            case Kind::Interrupt: tell(&TrackEntry::Interrupt, &AnimationState::Interrupt); break;
            case Kind::End: tell(&TrackEntry::End, &AnimationState::End); break;
            case Kind::Complete: tell(&TrackEntry::Complete, &AnimationState::Complete); break;
            case Kind::Dispose: tell(&TrackEntry::Dispose, &AnimationState::Dispose); break;
            case Kind::Event:
                entry->OnEvent.EmitGuarded(entry, *event.event);
                OnEvent.EmitGuarded(entry, *event.event);
                break;
        }
    }
    // Clearing waits until the loop ends, since removing events earlier would shift the index
    // under it.
    pending.clear();
    draining = false;
}

}  // namespace Engine
