/*
 * Poses a skeleton from keyed timelines at a given time. `Animation::Apply` wraps or clamps the
 * time, samples each timeline that has keys, and moves the current pose towards the result by
 * `alpha`. Because it starts from the pose it finds, several animations can be layered by calling
 * it in turn. Bone keys are relative to the setup pose, while slot colours are absolute.
 */
#include <algorithm>

#include "engine/skeleton/skeleton_pose.h"

namespace Engine {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * t;
}

/// The value at `time`: linear between keys, held beyond them.
template <class Value>
Value Sample(const std::vector<SkeletonKey<Value>>& keys, float time) {
    // `keys` must not be empty, which `Apply` checks. These two exits also ensure that the search
    // below finds a key on both sides.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const auto& key) { return t < key.time; });
    const auto& a = *(next - 1);
    const auto& b = *next;
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give a weight of 0.5 / 2 = 0.25.
    return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

/// The last key at or before `time`, or null before the first.
template <class Value>
const SkeletonKey<Value>* Step(const std::vector<SkeletonKey<Value>>& keys, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const auto& key) { return t < key.time; });
    return next == keys.begin() ? nullptr : &*(next - 1);
}

/// Turns by the shorter way round.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20. The result is not
    // wrapped, so it ends at 370.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return from + turn * t;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    if (loop && duration > 0) {
        // A time equal to `duration` wraps to 0, so a loop shows its first frame there, not its
        // last.
        time = std::fmod(time, duration);
    } else {
        time = std::min(time, duration);
    }
    const SkeletonData& data = skeleton.Data();
    auto& bonesNow = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        BonePose& pose = bonesNow[timeline.bone].pose;
        const BonePose& setup = data.bones[timeline.bone].setup;
        if (!timeline.rotate.empty()) {
            pose.rotation =
                LerpAngle(pose.rotation, setup.rotation + Sample(timeline.rotate, time), alpha);
        }
        if (!timeline.translate.empty()) {
            const Vector2 to = Vector2{setup.x, setup.y} + Sample(timeline.translate, time);
            pose.x = Lerp(pose.x, to.x, alpha);
            pose.y = Lerp(pose.y, to.y, alpha);
        }
        if (!timeline.scale.empty()) {
            // Scale keys multiply the setup scale, where rotation and translation keys add to the
            // setup values.
            const Vector2 by = Sample(timeline.scale, time);
            pose.scaleX = Lerp(pose.scaleX, setup.scaleX * by.x, alpha);
            pose.scaleY = Lerp(pose.scaleY, setup.scaleY * by.y, alpha);
        }
    }
    auto& slotsNow = skeleton.Slots();
    for (const SlotTimeline& timeline : slots) {
        Slot& slot = slotsNow[timeline.slot];
        // An attachment cannot be blended, so it switches whole at any weight above zero.
        if (alpha > 0 && !timeline.attachment.empty()) {
            const auto* key = Step(timeline.attachment, time);
            slot.attachment = key ? key->value : data.slots[timeline.slot].attachment;
        }
        if (!timeline.color.empty()) {
            slot.color = Lerp(slot.color, Sample(timeline.color, time), alpha);
        }
    }
}

}  // namespace Engine
