#pragma once

#include <optional>
#include <vector>

#include "engine/scene/collider.h"

/// Ray casts, trigger contacts on the fixed step, and the pointer over colliders. Main thread only.
namespace Engine::Physics {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

inline constexpr int allLayers = -1;

/// The nearest collider on `ray` within `maxDistance`, on a layer of `layerMask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f,
                                  int layerMask = allLayers);
/// Every one, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                   int layerMask = allLayers);

/// The ray from the eye through the pointer, or nothing when there is no pointer. The devices set
/// it each frame; in the next Input phase the colliders that it reaches first hear enter and exit.
void SetPointerRay(std::optional<Ray> ray);

/// The enabled colliders, in the order in which they were enabled. For the contacts.
std::vector<Collider*>& Colliders();

}  // namespace Engine::Physics
