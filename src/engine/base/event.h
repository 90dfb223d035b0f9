#pragma once

#include "engine/base/callback.h"
#include "engine/base/error.h"

namespace Engine {

/// Names one listener of an event. 0 names none.
using ListenerId = std::uint64_t;

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    ListenerId AddFunction(Function function);
    void Remove(ListenerId id);
    void RemoveFunction(const Function& function);
    /// Removes every listener that was added with this owner.
    void RemoveOwned(const Object& owner);
    void Clear();
    bool HasListeners() const;

    /// Replaces the listeners by a Lua function, by none, or by the calls that a file lists as
    /// `[{"target": name, "method": name, "argument": value or "object": name}]`.
    void Assign(const Value& value);
    /// Takes over the calls that a file gave `original`. Other listeners are not cloned.
    void CopyWiring(const EventBase& original, const CloneMap& clones);

protected:
    struct Listener : Counted {
        ListenerId id = 0;  ///< 0 once removed.
        WeakRef<Object> owner;
        Function function;  ///< Unset in a typed listener.

        bool IsActive() const { return id != 0 && !owner.Expired(); }
    };

    ListenerId Insert(Listener* listener, const Object* owner);

    /// Visits the listeners that are there now and still there when their turn comes.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (!list) return;
        const Pass pass(list);
        for (std::size_t i = 0, count = pass.list->listeners.size(); i < count; ++i) {
            Listener& listener = *pass.list->listeners[i];
            if (listener.IsActive()) visit(listener);
        }
    }

private:
    struct List final : Counted {
        std::vector<Hold<Listener>> listeners;
        int passes = 0;

        void Compact();
    };

    /// Keeps the list and its positions while listeners run, even if the event is destroyed.
    struct Pass {
        explicit Pass(const Hold<List>& list) : list(list) { ++list->passes; }
        ~Pass() {
            --list->passes;
            list->Compact();
        }
        const Hold<List> list;
    };

    template <class Test>
    void RemoveIf(Test test);

    Hold<List> list;
};

/// Tells its listeners, in the order they were added. A listener may add or remove listeners,
/// replace itself or destroy the sender; one added meanwhile waits for the next time. Main thread
/// only.
///
/// Declared as a field, Lua sees `AddListener`, `RemoveListener` and `RemoveAllListeners` on it,
/// and files can wire it to methods by name.
template <class... Args>
class Event final : public EventBase {
public:
    using Handler = Callback<void(Args...)>;

    ListenerId Add(Handler handler) { return Insert(new Typed(std::move(handler)), nullptr); }

    /// Listens for as long as `owner` lives, so `handler` may capture it.
    ListenerId Add(const Object& owner, Handler handler) {
        return Insert(new Typed(std::move(handler)), &owner);
    }

    /// An error in a listener reaches the caller, and the later listeners are not told.
    void Emit(Args... arguments) const {
        ForEach([&](Listener& listener) { Tell(listener, arguments...); });
    }

    /// An error in a listener is logged, and the later listeners are still told.
    void EmitGuarded(Args... arguments) const {
        ForEach([&](Listener& listener) { Guard([&] { Tell(listener, arguments...); }); });
    }

private:
    struct Typed final : Listener {
        explicit Typed(Handler handler) : handler(std::move(handler)) {}
        const Handler handler;
    };

    static void Tell(Listener& listener, Args&... arguments) {
        if (listener.function.GetBody()) {
            listener.function.Call(arguments...);
        } else {
            static_cast<Typed&>(listener).handler(arguments...);
        }
    }
};

/// An event field as Lua holds it.
class EventView final : public Object {
public:
    /// `owner` is null for a static event.
    EventView(Object* owner, EventBase& event) : owner(owner), event(event) {}

    void AddListener(Function listener);
    void RemoveListener(const Function& listener) { Use().RemoveFunction(listener); }
    void RemoveAllListeners() { Use().Clear(); }

private:
    EventBase& Use() const;

    const Ref<Object> owner;
    EventBase& event;
};

}  // namespace Engine
