#include "engine/base/types.h"

#include "engine/base/declare.h"

namespace Engine {
namespace {

/// Destroying what is already gone is harmless, as scripts expect.
template <void (Object::*destroy)()>
void DestroyIfAlive(const Value& value) {
    if (!value.IsNil() && !value.Is(Value::Kind::Object)) {
        Detail::ThrowMismatch("Engine.Object", value);
    }
    if (Object* object = value.LiveObject()) (object->*destroy)();
}

}  // namespace

// This folder lies below every binding, so its members take the general road; the parameter is
// there so that lists of the folders' declarations can hold this one too.
void DeclareBaseTypes(Declarations&) {
    BasicDeclarations<NoRoads> types;
    types.Class<Object>("Engine.Object")
        .Static<&DestroyIfAlive<&Object::Destroy>>("Destroy(object)")
        .Static<&DestroyIfAlive<&Object::DestroyImmediate>>("DestroyImmediate(object)")
        .Static("IsAlive(object)", [](const Value& value) { return value.LiveObject() != nullptr; })
        .Method<&Object::GetType>("GetType")
        .Method<&Object::ToString>("ToString");

    types.Class<EventView>("Engine.Event")
        .Method<&EventView::AddListener>("AddListener(listener)")
        .Method<&EventView::RemoveListener>("RemoveListener(listener)")
        .Method<&EventView::RemoveAllListeners>("RemoveAllListeners");

    types.Record<Ray>("Engine.Ray")
        .Constructor<Vector3, Vector3>("New(origin, direction)")
        .Field<&Ray::origin>("origin")
        .Field<&Ray::direction>("direction");
}

}  // namespace Engine
