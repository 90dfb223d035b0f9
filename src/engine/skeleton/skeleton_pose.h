#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace Engine {

/// A bone as posed now, and where that puts it in the skeleton's space.
struct Bone {
    BonePose pose;
    /// The bone's space in the skeleton's: x' = a x + b y + worldX, y' = c x + d y + worldY.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vector2 ToSkeleton(Vector2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

struct Slot {
    Color color = Color::White();
    int attachment = -1;
};

/// One posed instance of a skeleton's data. Main thread only.
class Skeleton final : public Object {
public:
    explicit Skeleton(Ref<SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    Ref<SkeletonData> DataRef() const { return data; }
    Color color = Color::White();

    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    /// Shows the slot's attachment of that name, or none for "". Throws for a slot or an
    /// attachment that the data lacks.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// Works out each bone's place in the skeleton from the poses, parents first.
    void UpdateWorldTransform();

private:
    Ref<SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

}  // namespace Engine
