#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace Engine {

class Graphic;

/// A component that sets rectangles: a layout group or a fitter. It lays out in the frame's layout
/// phase after something that it depends on has changed, parents before children, and not at all
/// in a frame in which nothing did, nor while it is switched off, even when it asked before.
class LayoutController {
public:
    virtual void ApplyLayout() = 0;
    /// Among the controllers of one object, lower goes first: fitters size the object before a
    /// group fills it.
    virtual int LayoutOrder() const { return 1; }

    /// Asks for a layout in the next layout phase. `self` is the component that this is.
    void MarkForLayout(Behaviour& self);
    bool IsQueued() const { return queued; }

protected:
    ~LayoutController() = default;

private:
    friend struct LayoutQueue;
    bool queued = false;
};

/// The UI's part of the frame loop.
namespace Ui {

/// Joins the frame loop, once: events in the UI-event phase, layouts and meshes in the layout
/// phase.
void JoinFrame();

/// Carries out the layouts and mesh rebuilds that wait, at once.
void Rebuild();

/// How many times a controller has laid out, and a graphic rebuilt its mesh, in this process.
std::uint64_t LayoutCount();
std::uint64_t MeshCount();

/// For `Graphic`: rebuild its mesh in the next layout phase.
void QueueMesh(Graphic& graphic);

}  // namespace Ui
}  // namespace Engine
