#pragma once

namespace Engine {

/// The process's one `T`, made on first use. It is never destroyed, so the destructors of other
/// statics may still use it.
template <class T>
T& Global() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace Engine
