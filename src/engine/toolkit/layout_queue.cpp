/*
 * Collects controllers and graphics that ask for work, and does that work in the frame's layout
 * phase. MarkForLayout and QueueMesh join the frame loop on first use and add to one global
 * LayoutQueue. Rebuild fits the canvases, then runs the layouts, then the meshes, so that meshes
 * are built from rectangles already settled.
 */
#include "engine/toolkit/layout_queue.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/immediate.h"
#include "engine/toolkit/ui_drawing.h"

namespace Engine {

// Each kind of work has two lists: one takes new requests while the other is worked through, so a
// callback can add entries without upsetting the loop. Swapping them also keeps their memory.
struct LayoutQueue {
    struct Entry {
        WeakRef<Behaviour> component;
        LayoutController* controller;  ///< Valid only while `component` is.
        int depth;
        int order;
    };

    LayoutQueue() {
        waiting.reserve(256);
        working.reserve(256);
        meshes.reserve(1024);
        building.reserve(1024);
    }

    void Add(Behaviour& component, LayoutController& controller) {
        if (std::exchange(controller.queued, true)) return;
        int depth = 0;
        // The depth is the number of ancestors, 0 for a root.
        for (const SceneObject* at = component.Owner().Parent(); at; at = at->Parent()) ++depth;
        waiting.push_back({component, &controller, depth, controller.LayoutOrder()});
    }

    void RunLayouts() {
        // A layout may ask for more below it; a few rounds settle any sane tree.
        for (int round = 0; round < 16 && !waiting.empty(); ++round) {
            working.swap(waiting);
            // What was destroyed since it asked may be freed already: sorting must not touch it.
            std::erase_if(working, [](const Entry& entry) { return !entry.component; });
            std::ranges::sort(working, [](const Entry& a, const Entry& b) {
                return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
            });
            for (const Entry& entry : working) {
                // A layout earlier in this round may have destroyed it.
                if (!entry.component) continue;
                // Cleared only at its turn: a request from a parent's layout earlier in the round
                // finds the entry still to come and adds nothing, while one made from here on gets
                // an entry in the next round.
                entry.controller->queued = false;
                // Switched off since it asked: it lays out again when it is switched on.
                if (!entry.component->IsActiveAndEnabled()) continue;
                ++layouts;
                Guard([&] { entry.controller->ApplyLayout(); });
            }
            working.clear();
        }
        // Whatever still waits after the last round is dropped. Its flag must go too, or Add would
        // turn that controller away for good.
        for (const Entry& entry : waiting) {
            if (entry.component) entry.controller->queued = false;
        }
        waiting.clear();
    }

    void RunMeshes() {
        building.swap(meshes);
        for (const WeakRef<Graphic>& graphic : building) {
            if (!graphic) continue;
            ++meshCount;
            Guard([&] { graphic->RebuildMesh(); });
        }
        building.clear();
    }

    std::vector<Entry> waiting, working;
    std::vector<WeakRef<Graphic>> meshes, building;
    std::uint64_t layouts = 0;
    std::uint64_t meshCount = 0;
};

void LayoutController::MarkForLayout(Behaviour& self) {
    Ui::JoinFrame();
    Global<LayoutQueue>().Add(self, *this);
}

namespace Ui {

void JoinFrame() {
    // The initialiser of a static runs once, so later calls add no second set of callbacks.
    static const bool joined = [] {
        Frame::On(Frame::Phase::UiEvents).Add([] {
            Immediate::BeginFrame();
            EventSystem::Get().Process();
        });
        Frame::On(Frame::Phase::Layout).Add(Rebuild);
        UiDrawing::Install();
        return true;
    }();
    (void)joined;
}

void Rebuild() {
    Canvas::FitAll();
    Global<LayoutQueue>().RunLayouts();
    Global<LayoutQueue>().RunMeshes();
}

std::uint64_t LayoutCount() {
    return Global<LayoutQueue>().layouts;
}

std::uint64_t MeshCount() {
    return Global<LayoutQueue>().meshCount;
}

void QueueMesh(Graphic& graphic) {
    JoinFrame();
    // Duplicates are not filtered: a graphic queued twice before a run is rebuilt twice.
    Global<LayoutQueue>().meshes.emplace_back(graphic);
}

}  // namespace Ui
}  // namespace Engine
