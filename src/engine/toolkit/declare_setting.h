#pragma once

#include "engine/script/declare.h"

/// For the toolkit's `types` files only.
namespace Engine::Detail {

/// A setting whose change the component must hear of: it lays out or draws again.
template <auto member>
struct Marked;

template <class T, class V, V T::*member>
struct Marked<member> {
    static V Get(const T& self) { return self.*member; }
    static void Set(T& self, V value) {
        self.*member = std::move(value);
        if constexpr (requires { self.SetDirty(); }) {
            self.SetDirty();
        } else {
            self.SetMeshDirty();
        }
    }
};

/// Declares a setting of that kind, saved and seen by Lua.
template <auto member, class Members>
Members& Setting(Members& members, std::string_view name) {
    return members.template Property<&Marked<member>::Get, &Marked<member>::Set>(name,
                                                                                 Saved | Scripted);
}

}  // namespace Engine::Detail
