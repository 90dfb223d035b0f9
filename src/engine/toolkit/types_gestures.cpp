/*
 * Exposes gesture data and gesture events through a Declarations registry. Gesture is declared as
 * a record of plain fields, and a module holds two constants and one static property for each
 * event. Reading such a property runs a ViewOf getter, which wraps the event in an EventView.
 */
#include "engine/script/declare.h"
#include "engine/toolkit/gestures.h"

namespace Engine {
namespace {

// The event accessor is a template argument, so each event gets its own plain function to register
// without a capturing lambda. Every call makes a new EventView around the event.
template <Gestures::GestureEvent& (*event)()>
Ref<EventView> ViewOf() {
    return Make<EventView>(nullptr, event());
}

}  // namespace

void DeclareToolkitGestures(Declarations& types) {
    using Gestures::Gesture;
    types.Record<Gesture>("Engine.Gesture")
        .Field<&Gesture::fingerCount>("fingerCount")
        .Field<&Gesture::position>("position")
        .Field<&Gesture::startPosition>("startPosition")
        .Field<&Gesture::deltaPosition>("deltaPosition")
        .Field<&Gesture::pinchDelta>("pinchDelta")
        .Field<&Gesture::duration>("duration");
    using namespace Gestures;
    types.Module("Engine.Gestures")
        .Constant("dragDistance", dragDistance)
        .Constant("tapSeconds", tapSeconds)
        .StaticProperty<&ViewOf<&OnTouchStart>>("onTouchStart")
        .StaticProperty<&ViewOf<&OnTouchDown>>("onTouchDown")
        .StaticProperty<&ViewOf<&OnTouchUp>>("onTouchUp")
        .StaticProperty<&ViewOf<&OnSimpleTap>>("onSimpleTap")
        .StaticProperty<&ViewOf<&OnDragStart>>("onDragStart")
        .StaticProperty<&ViewOf<&OnDrag>>("onDrag")
        .StaticProperty<&ViewOf<&OnDragEnd>>("onDragEnd")
        .StaticProperty<&ViewOf<&OnPinchIn>>("onPinchIn")
        .StaticProperty<&ViewOf<&OnPinchOut>>("onPinchOut");
}

}  // namespace Engine
