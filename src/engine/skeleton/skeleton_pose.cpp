/*
 * Holds the current pose of one skeleton and turns the bones' local poses into places in the
 * skeleton's space. The constructor sizes both arrays to match the data, so an index means the
 * same bone or slot here and there. Changing a pose leaves the world values as they were until
 * `UpdateWorldTransform` runs again.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <cmath>

#include "engine/base/error.h"

namespace Engine {

Skeleton::Skeleton(Ref<SkeletonData> model) : data(std::move(model)) {
    if (!data) throw Error("a skeleton needs its data");
    bones.resize(data->bones.size());
    slots.resize(data->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].pose = data->bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {data->slots[i].color, data->slots[i].attachment};
    }
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = data->FindSlot(slot);
    if (index < 0) throw Error("the skeleton has no slot \"{}\"", slot);
    if (attachment.empty()) {
        slots[index].attachment = -1;
        return;
    }
    const int found = data->slots[index].FindAttachment(attachment);
    if (found < 0) throw Error("slot \"{}\" has no attachment \"{}\"", slot, attachment);
    slots[index].attachment = found;
}

// One forward pass is enough, because the data puts parents before their children and
// `bones[parentIndex]` is already worked out.
void Skeleton::UpdateWorldTransform() {
    constexpr float radians = 3.14159265358979f / 180;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const BonePose& pose = bone.pose;
        const float cosine = std::cos(pose.rotation * radians);
        const float sine = std::sin(pose.rotation * radians);
        // Scale comes before rotation: at 90 degrees with a `scaleX` of 2, the bone's x axis (la,
        // lc) is (0, 2).
        const float la = cosine * pose.scaleX, lb = -sine * pose.scaleY;
        const float lc = sine * pose.scaleX, ld = cosine * pose.scaleY;
        const int parentIndex = data->bones[i].parent;
        if (parentIndex < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = pose.x, bone.worldY = pose.y;
            continue;
        }
        const Bone& parent = bones[parentIndex];
        bone.a = parent.a * la + parent.b * lc;
        bone.b = parent.a * lb + parent.b * ld;
        bone.c = parent.c * la + parent.d * lc;
        bone.d = parent.c * lb + parent.d * ld;
        // The origin goes through the parent's whole transform, so a parent scaled by 2 also
        // doubles the child's distance from it.
        const Vector2 origin = parent.ToSkeleton({pose.x, pose.y});
        bone.worldX = origin.x, bone.worldY = origin.y;
    }
}

}  // namespace Engine
