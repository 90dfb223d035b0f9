#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A bone's place relative to its parent: degrees anticlockwise, and a scale along each axis.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< Always before the bone itself; -1 for the root.
    BonePose setup;
};

/// A textured mesh that a slot shows, in its bone's space. A rectangular region is one too.
struct AttachmentData {
    std::string name;
    int texture = 0;
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
};

/// Where attachments are drawn, in the order of the slots.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    int attachment = -1;  ///< Of `attachments`, in the setup pose; -1 shows none.
    std::vector<AttachmentData> attachments;

    int FindAttachment(std::string_view attachmentName) const;
};

/// What an animation tells its listeners as it passes a time.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;
};

template <class Value>
struct SkeletonKey {
    float time = 0;
    Value value{};
};

/// Keys by time. Between two the value is linear; before the first and after the last it holds.
/// Rotations and translations add to the setup pose, scales multiply it.
struct BoneTimeline {
    int bone = 0;
    std::vector<SkeletonKey<float>> rotate;
    std::vector<SkeletonKey<Vector2>> translate;
    std::vector<SkeletonKey<Vector2>> scale;
};

/// An attachment key shows the slot's attachment of that index from its time on; -1 hides it.
struct SlotTimeline {
    int slot = 0;
    std::vector<SkeletonKey<int>> attachment;
    std::vector<SkeletonKey<Color>> color;
};

class Skeleton;

/// Keyframed changes of the bones and slots, and events along them.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<SkeletonEvent> events;  ///< By time.

    /// Poses `skeleton` at `time`, wrapped into the duration when it loops, blending `alpha` of
    /// the way from its pose now.
    void Apply(Skeleton& skeleton, float time, bool loop, float alpha) const;
    /// Calls `fire` for each event after `from` and up to `to`, seconds of the track; a loop
    /// passes its events again on each round.
    template <class Fire>
    void Events(float from, float to, bool loop, Fire fire) const {
        if (events.empty() || to <= from) return;
        if (!loop || duration <= 0) {
            for (const SkeletonEvent& event : events) {
                if (event.time > from && event.time <= to) fire(event);
            }
            return;
        }
        for (float round = std::floor(from / duration) * duration; round < to; round += duration) {
            for (const SkeletonEvent& event : events) {
                const float at = round + event.time;
                if (at > from && at <= to) fire(event);
            }
        }
    }
};

/// A skeleton, its slots, attachments and animations, as its file describes them (see
/// docs/skeleton-format.md). Immutable once loaded; skeletons that play it share it. Main thread
/// only.
class SkeletonData final : public Asset {
public:
    using TextureLookup = std::function<Ref<Texture>(const std::string& name)>;

    std::string skeletonName;
    std::vector<Ref<Texture>> textures;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;
    float defaultMix = 0;
    struct Mix {
        std::string from, to;
        float duration = 0;
    };
    std::vector<Mix> mixes;

    /// Throws an error that says what is wrong: bad JSON, an unknown bone, slot or attachment, a
    /// cycle of bones, an index or a texture out of range, a missing texture.
    static Ref<SkeletonData> Parse(std::string_view json, const TextureLookup& lookup);

    /// Null when there is none.
    const Animation* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
};

}  // namespace Engine
