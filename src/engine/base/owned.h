#pragma once

#include <memory>

namespace Engine {

template <auto release>
struct Releaser {
    void operator()(auto* owned) const { release(owned); }
};

/// Owns something that a C library made and `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace Engine
