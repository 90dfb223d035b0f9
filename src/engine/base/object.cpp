/*
 * Runs the life of objects from construction to the release of their memory. Destruction marks an
 * object dying, lets it dispose, then cuts its anchor, so that references test false while the
 * memory remains. Requests, lost last references and destroyed objects wait in shared queues,
 * which `FreeDestroyed` empties between frames.
 */
#include "engine/base/object.h"

#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/type.h"

namespace Engine {
namespace {

struct Departures {
    // Weak references, because a waiting object may be destroyed by other means first. `destroyed`
    // needs plain pointers, as references to its entries are already null.
    std::vector<WeakRef<Object>> doomed;
    std::vector<WeakRef<Object>> unreferenced;
    std::vector<Object*> destroyed;

    bool Empty() const { return doomed.empty() && unreferenced.empty() && destroyed.empty(); }
};

std::size_t liveObjects = 0;

/// Handles the entries that `list` holds now. Those that `handle` adds wait for the next round.
template <class T, class Handle>
void Drain(std::vector<T>& list, Handle handle) {
    // The count is fixed first and each entry is moved out before the call, because `handle` may
    // add to the list and make it reallocate.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) handle(T(std::move(list[i])));
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

// A live object is queued rather than deleted, as its code may be running. Without an object, the
// last reference of either kind frees the anchor.
void Detail::Anchor::OnUnreferenced() {
    if (object) {
        Global<Departures>().unreferenced.emplace_back(object);
    } else if (weak == 0) {
        delete this;
    }
}

void Detail::ThrowMissing(const std::type_info& type, bool destroyed) {
    throw Error("the {} {}", ClassName(type), destroyed ? "has been destroyed" : "is missing");
}

// The one weak count is the object's own share, which keeps the anchor until the destructor gives
// it up.
Object::Object() : anchor(new Detail::Anchor{.object = this, .weak = 1}) {
    ++liveObjects;
}

Object::~Object() {
    // Still set when a constructor has thrown.
    anchor->object = nullptr;
    // Comes after the pointer is cleared, or the drop could queue an object that is being deleted,
    // and before `DropWeak`, which may free the anchor.
    SetOwned(false);
    anchor->DropWeak();
    --liveObjects;
}

const Type& Object::FindType() const {
    // The answer is kept, so a lookup during construction would fix the type of a base class.
    type = &Types().Of(*this);
    return *type;
}

std::string Object::ToString() const {
    return GetType().name;
}

void Object::Destroy() {
    if (IsDying()) return;
    CheckDestroyable();
    // Set after the check, so a refusal that throws leaves the object undoomed. A second request
    // is not queued.
    if (std::exchange(doomed, true)) return;
    Global<Departures>().doomed.emplace_back(this);
}

void Object::DestroyImmediate() {
    if (IsDying()) return;
    CheckDestroyable();
    // Marked before `Dispose`, so that destroying the object again from there returns at once.
    MarkDying(*this);
    Guard([this] { Dispose(); });
    MarkDestroyed(*this);
}

bool Object::Receive(std::string_view name, std::span<const Value> arguments) {
    const Method* method = GetType().FindMethod(name);
    if (!method) return false;
    // Falls back to an empty list if the method takes that; otherwise `Call` gets the arguments
    // unchanged.
    if (!method->Accepts(arguments) && method->Accepts({})) arguments = {};
    method->Call(this, arguments);
    return true;
}

Ref<Object> Object::Clone() const {
    const Type& kind = GetType();
    Ref<Object> copy = kind.Create();
    kind.CopySaved(this, copy.Get(), {});
    return copy;
}

void Object::SetOwned(bool isOwned) {
    // Ownership is one strong count, taken or given back only on a change, so repeated calls
    // cannot unbalance it.
    if (std::exchange(owned, isOwned) != isOwned) isOwned ? anchor->Retain() : anchor->Drop();
}

void Object::MarkDying(Object& object) {
    if (object.state == State::Alive) object.state = State::Dying;
}

void Object::MarkDestroyed(Object& object) {
    // A second call must stop here, or the object would be queued and deleted twice.
    if (!object.IsAlive()) return;
    object.state = State::Destroyed;
    object.anchor->object = nullptr;
    if (object.anchor->scriptSlot != 0) Detail::onScriptedObjectDestroyed(*object.anchor);
    Global<Departures>().destroyed.push_back(&object);
}

void Object::FreeDestroyed() {
    // A script whose every destruction starts another must not hold the frame for ever.
    constexpr int maxRounds = 64;
    auto& departures = Global<Departures>();
    for (int round = 0; round < maxRounds && !departures.Empty(); ++round) {
        Drain(departures.doomed, [](const WeakRef<Object>& object) {
            if (object) Guard([&] { object->DestroyImmediate(); });
        });
        Drain(departures.unreferenced, [](const WeakRef<Object>& object) {
            // The object may have gained a new reference since it was queued.
            if (object && object->anchor->strong == 0) object->DestroyImmediate();
        });
        // A destructor may drop the last reference to another object, which then waits for the
        // next round. What is left after the last round stays queued for the next call.
        Drain(departures.destroyed, [](Object* object) { delete object; });
    }
}

std::size_t Object::LiveCount() {
    return liveObjects;
}

}  // namespace Engine
