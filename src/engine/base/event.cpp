/*
 * Keeps an event's listeners and lets them change the list while it is being walked. Removal only
 * sets a listener's id to 0; `Compact` later erases such entries, and those whose owner has died,
 * once no pass is running. Removals go through `ForEach`, whose `Pass` triggers that cleanup on
 * its way out. Calls wired by files are `WiredCall` functions, which `Assign` builds and
 * `CopyWiring` rebuilds for cloned objects.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace Engine {
namespace {

/// A call that a file wired to an event.
class WiredCall final : public Function::Body {
public:
    WiredCall(WeakRef<Object> target, std::string method, Value argument)
        : target(std::move(target)), method(std::move(method)), argument(std::move(argument)) {}

    void Invoke(Arguments arguments, Results*) override {
        if (!target) return;
        // A wired argument replaces whatever the event was raised with; a nil one lets the event's
        // own arguments through.
        if (!target->Receive(method, argument.IsNil() ? arguments : Arguments(&argument, 1))) {
            throw Error("{} has no method \"{}\"", target->ToString(), method);
        }
    }

    Function Clone(const CloneMap& clones) const {
        Object* object = argument.LiveObject();
        return Function(new WiredCall(clones.Translate(target.Get()), method,
                                      object ? Value(clones.Translate(object)) : argument));
    }

private:
    const WeakRef<Object> target;
    const std::string method;
    const Value argument;
};

Function ReadWiredCall(const Value& call) {
    const Value object = call["object"];
    // "object" wins over "argument" when a call lists both.
    const Value argument = object.IsNil() ? call["argument"] : ToValue(object.As<Ref<Object>>());
    const Ref<Object> target = call["target"].As<Object*>();
    const std::string method = call["method"].As<std::string>();
    if (!target) throw Error("the call of \"{}\" has no target", method);
    return Function(new WiredCall(target, method, argument));
}

}  // namespace

void EventBase::List::Compact() {
    // A running `ForEach` walks by index, so erasing now would shift entries under it. The last
    // `Pass` to end calls this again.
    if (passes > 0) return;
    const auto isGone = [](const Hold<Listener>& listener) { return !listener->IsActive(); };
    const auto firstGone = std::ranges::find_if(listeners, isGone);
    if (firstGone == listeners.end()) return;
    // What a listener captured may reach this list as it is freed, so free it after the erase.
    const std::vector<Hold<Listener>> keptUntilErased(firstGone, listeners.end());
    std::erase_if(listeners, isGone);
}

template <class Test>
void EventBase::RemoveIf(Test test) {
    ForEach([&](Listener& listener) {
        // The entry stays in place, so a listener may remove itself during its own call without
        // its body being freed.
        if (test(listener)) listener.id = 0;
    });
}

ListenerId EventBase::Insert(Listener* listener, const Object* owner) {
    // The counter is shared by all events and starts at 1, so 0 stays free to mean removed.
    static ListenerId lastId = 0;
    listener->id = ++lastId;
    listener->owner = const_cast<Object*>(owner);
    if (!list) list = new List();
    // An event that is never raised still sheds the listeners of destroyed owners.
    if (list->listeners.size() == list->listeners.capacity()) list->Compact();
    // This may reallocate during a pass, which is harmless because `ForEach` refers to the
    // listener bodies, not to the vector's slots.
    list->listeners.emplace_back(listener);
    return listener->id;
}

ListenerId EventBase::AddFunction(Function function) {
    if (!function) throw Error("a listener must be a function");
    auto* listener = new Listener();
    listener->function = std::move(function);
    return Insert(listener, nullptr);
}

void EventBase::Remove(ListenerId id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveFunction(const Function& function) {
    RemoveIf([&](const Listener& listener) { return listener.function.SameAs(function); });
}

void EventBase::RemoveOwned(const Object& owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner == &owner; });
}

void EventBase::Clear() {
    RemoveIf([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    // Removed entries can linger until the next compaction, so a non-empty list proves nothing.
    return list && std::ranges::any_of(list->listeners, [](const Hold<Listener>& listener) {
               return listener->IsActive();
           });
}

void EventBase::Assign(const Value& value) {
    // The value is read in full before `Clear`, so an error in one call leaves the present
    // listeners in place.
    std::vector<Function> functions;
    if (value.Is(Value::Kind::Table)) {
        for (const Value& call : Detail::ReadList(value)) functions.push_back(ReadWiredCall(call));
    } else if (!value.IsNil()) {
        functions.push_back(value.As<Function>());
    }
    Clear();
    for (Function& function : functions) AddFunction(std::move(function));
}

void EventBase::CopyWiring(const EventBase& original, const CloneMap& clones) {
    original.ForEach([&](const Listener& listener) {
        if (const auto* call = dynamic_cast<const WiredCall*>(listener.function.GetBody())) {
            AddFunction(call->Clone(clones));
        }
    });
}

void EventView::AddListener(Function listener) {
    Use().AddFunction(std::move(listener));
}

EventBase& EventView::Use() const {
    // `event` is a plain reference that does not keep its object alive, so the owner is checked on
    // each use.
    if (owner.Expired()) throw Error("the event's object has been destroyed");
    return event;
}

}  // namespace Engine
