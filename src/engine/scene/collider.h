#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace Engine {

class Collider;

/// A component that hears the triggers of its object: enter and exit once, stay on every fixed step
/// in between. Both objects of a contact hear it, each with the other's collider.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    ~TriggerHandler() = default;
};

/// A component that hears the pointer come onto its object's colliders and leave them.
class MouseHandler {
public:
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

protected:
    ~MouseHandler() = default;
};

/// The world placement of a collider: a box or a ball.
struct Shape {
    Vector3 center;
    Vector3 axes[3];    ///< Half the box's edges; unused for a ball.
    float radius = -1;  ///< Below 0 for a box.
};

/// A volume of its object that triggers and ray casts find. While enabled on an active object, it
/// takes part in the fixed steps. Contacts need at least one trigger; colliders of one object
/// never touch each other.
class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Vector3 center;  ///< In the object's own space.

    virtual Shape WorldShape() const = 0;
    /// How far along `ray` it is first hit, if it is.
    std::optional<float> Raycast(const Ray& ray) const;
    bool Touches(const Collider& other) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// A box of `size`, turned and scaled with its object.
class BoxCollider final : public Collider {
public:
    Vector3 size{1, 1, 1};

    Shape WorldShape() const override;
};

/// A ball of `radius`, scaled by the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace Engine
