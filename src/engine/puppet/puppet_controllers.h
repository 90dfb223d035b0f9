#pragma once

#include "engine/puppet/puppet_model.h"
#include "engine/render/camera.h"

namespace Engine {

/// The order in which a puppet's drawables are drawn. The "Z" modes place them along z, in steps
/// of `depthStep`; the "Order" modes give them successive sorting orders from `sortingOrder` on.
/// Back to front draws higher draw orders over lower ones; front to back the other way round.
enum class PuppetSortingMode { BackToFrontZ, FrontToBackZ, BackToFrontOrder, FrontToBackOrder };

/// Arranges the drawables of the model on its object for drawing, and turns the model to face a
/// camera when it has one. Drawables of equal order keep the order of the file, so that they do
/// not flicker. Main thread only.
class PuppetRenderController final : public Behaviour {
public:
    PuppetSortingMode sortingMode = PuppetSortingMode::BackToFrontZ;
    int sortingOrder = 0;
    float depthStep = 0.001f;
    Ref<Camera> cameraToFace;

    /// Those of the model on this object; empty without one.
    std::vector<Ref<PuppetDrawableRenderer>> Renderers() const;
    /// Arranges them now; it also happens before each draw.
    void Arrange();

private:
    void LateUpdate() override;

    std::vector<Ref<PuppetDrawableRenderer>> sorted;
};

/// Marks the object that a look controller follows.
class PuppetLookTarget final : public Component {};

/// Turns the model towards `target`, as seen from `center`: the direction, a unit for each
/// `reach` world units and kept from -1 to 1, is followed with `damping` and drives the model's
/// look parameters. Main thread only.
class PuppetLookController final : public Behaviour {
public:
    Ref<Transform> center;
    Ref<Transform> target;
    float reach = 10;
    float damping = 8;  ///< How fast it follows, per second; 0 follows at once.

    /// The direction that it has reached.
    Vector2 Direction() const { return direction; }

private:
    void Update() override;

    Vector2 direction;
};

/// Opens the model's mouth: 0 closed to 1 open, spread over each mouth parameter's range.
class PuppetMouthController final : public Behaviour {
public:
    float MouthOpening() const { return opening; }
    void SetMouthOpening(float value);

private:
    float opening = 0;
};

}  // namespace Engine
