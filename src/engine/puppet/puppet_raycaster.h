#pragma once

#include <limits>
#include <span>

#include "engine/puppet/puppet_model.h"

namespace Engine {

/// A drawable that a ray met, where it met its deformed mesh.
struct PuppetHit {
    Ref<PuppetDrawableRenderer> drawable;
    float distance = 0;     ///< Along the ray, in world units.
    Vector3 localPosition;  ///< In the drawable's space.
    Vector3 worldPosition;
};

/// Finds the drawables of the model on its object under a ray, on their meshes as they are
/// deformed now. Drawables whose mesh renderer is off, or whose opacity is 0, are not hit.
class PuppetRaycaster final : public Component {
public:
    /// Fills `hits` with the nearest first, and at one distance the one drawn on top first, and
    /// gives how many there are; those beyond the room that `hits` has are left out, the farthest
    /// first.
    int Raycast(const Ray& ray, std::span<PuppetHit> hits,
                float maxDistance = std::numeric_limits<float>::infinity()) const;
};

}  // namespace Engine
