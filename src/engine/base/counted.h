#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

/// The base of the shared bodies behind handles (functions, tables, listeners, tasks). The count
/// is not atomic: a body belongs to one thread at a time.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void Retain() { ++holders; }
    void Drop() {
        if (--holders == 0) delete this;
    }

protected:
    virtual ~Counted() = default;

private:
    std::uint32_t holders = 0;
};

/// An owning pointer to a `Counted`.
template <class T>
class Hold {
public:
    Hold() = default;
    Hold(T* body) : body(body) {
        if (body) body->Retain();
    }
    Hold(const Hold& other) : Hold(other.body) {}
    Hold(Hold&& other) noexcept : body(std::exchange(other.body, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(body, other.body);
        return *this;
    }
    ~Hold() {
        if (body) body->Drop();
    }

    T* Get() const { return body; }
    T* operator->() const { return body; }
    T& operator*() const { return *body; }
    explicit operator bool() const { return body != nullptr; }

private:
    T* body = nullptr;
};

}  // namespace Engine
