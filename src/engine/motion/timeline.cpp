/*
 * Plays tracks of clips by time. `Update` works out the next time from the frame time and the
 * first root's speed, applies the wrap mode at either end and hands the result to `SetTime`, which
 * has `Evaluate` pick one clip per track and show it. `Play` has to come first, since it builds
 * the roots without which `Update` does nothing.
 */
#include "engine/motion/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace Engine {

namespace {

// `keys` must not be empty and must be in order of time; `Show` checks the first of these.
Vector3 PositionAt(const std::vector<TimelineClip::Key>& keys, double local) {
    if (local <= keys.front().time) return keys.front().position;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const TimelineClip::Key& a = keys[i - 1];
        const TimelineClip::Key& b = keys[i];
        if (local <= b.time) {
            const double span = b.time - a.time;
            const float t = span > 0 ? float((local - a.time) / span) : 1.0f;
            return Lerp(a.position, b.position, t);
        }
    }
    return keys.back().position;
}

}  // namespace

double TimelineClip::Duration() const {
    if (animation) return animation->Length();
    return keys.empty() ? 0 : keys.back().time;
}

void TimelineClip::Show(SceneObject& object, double local) const {
    if (animation) {
        // `local` is negative before the first clip begins and passes the end once a clip is over,
        // so the clamp holds the first or last pose.
        animation->Sample(object, float(std::clamp(local, 0.0, Duration())));
    } else if (!keys.empty()) {
        object.GetTransform().SetLocalPosition(PositionAt(keys, local));
    }
}

double TimelineAsset::Duration() const {
    double end = 0;
    for (const Track& track : tracks) {
        for (const TimelineClip& clip : track.clips)
            end = std::max(end, clip.start + clip.Duration());
    }
    return end;
}

bool TimelineDirector::IsGraphValid() const {
    return playableAsset && builtFor == playableAsset.Get() &&
           builtTracks == playableAsset->tracks.size();
}

void TimelineDirector::RebuildGraph() {
    roots.clear();
    builtFor = playableAsset.Get();
    builtTracks = playableAsset ? playableAsset->tracks.size() : 0;
    for (std::size_t i = 0; i < builtTracks; ++i) roots.push_back({i, 1});
}

void TimelineDirector::SetTime(double value) {
    time = value;
    Evaluate();
}

void TimelineDirector::Play() {
    // Building only when needed keeps the speeds set on the roots across a pause.
    if (!IsGraphValid()) RebuildGraph();
    if (!playing) {
        playing = true;
        // A time of 0 counts as not started. After a pause at 3 s it goes on from 3, whatever
        // `initialTime` is.
        SetTime(time == 0 ? initialTime : time);
    }
}

void TimelineDirector::Stop() {
    playing = false;
    time = 0;
}

void TimelineDirector::Evaluate() {
    if (!playableAsset) return;
    for (const TimelineAsset::Track& track : playableAsset->tracks) {
        SceneObject* object = track.target ? &track.target->Owner() : &Owner();
        // The latest clip that has begun shows; before the first, the first's start.
        const TimelineClip* shown = nullptr;
        for (const TimelineClip& clip : track.clips) {
            // The last clip in the list that has begun wins, so clips need to be listed in order
            // of start. With starts 1 and 4, time 5 shows the second at local 1, and time 0 shows
            // the first at local -1.
            if (!shown || clip.start <= time) shown = &clip;
        }
        if (shown) shown->Show(*object, time - shown->start);
    }
}

void TimelineDirector::Update() {
    if (!playing || roots.empty()) return;
    const double duration = Duration();
    double next = time + double(Time::Delta()) * roots.front().speed;
    if (next < 0 || next > duration) {
        switch (extrapolationMode) {
            case WrapMode::Hold: next = std::clamp(next, 0.0, duration); break;
            case WrapMode::Loop:
                // The floor wraps both ways: with a duration of 2, 2.5 becomes 0.5 and -0.5
                // becomes 1.5. An empty timeline stays at 0, which avoids dividing by zero.
                next = duration > 0 ? next - std::floor(next / duration) * duration : 0;
                break;
            case WrapMode::None:
                SetTime(std::clamp(next, 0.0, duration));
                playing = false;
                return;
        }
    }
    SetTime(next);
}

}  // namespace Engine
