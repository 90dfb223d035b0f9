#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Private to this folder.
namespace Engine {

/// The addresses of the boxes that are alive, so that a userdata is known for a box before any of
/// its memory is read: a script can make userdata of any size and give it any metatable. A flat
/// table with linear probing, since every call into the host asks it.
class BoxSet {
public:
    BoxSet() { Resize(64); }

    bool Contains(const void* box) const {
        if (!box) return false;
        for (std::size_t at = Home(box);; at = Next(at)) {
            if (slots[at] == box) return true;
            if (!slots[at]) return false;
        }
    }

    void Insert(const void* box) {
        if (2 * (count + 1) > slots.size()) Grow();
        std::size_t at = Home(box);
        while (slots[at]) at = Next(at);
        slots[at] = box;
        ++count;
    }

    /// Moves each later member of the run back into the gap, so that no lookup stops short.
    void Erase(const void* box) {
        if (!Contains(box)) return;
        std::size_t gap = Home(box);
        while (slots[gap] != box) gap = Next(gap);
        for (std::size_t at = Next(gap); slots[at]; at = Next(at)) {
            const std::size_t home = Home(slots[at]);
            // Whether `home` lies cyclically in (gap, at]: if not, the member may fill the gap.
            if (((at - home) & Mask()) >= ((at - gap) & Mask())) {
                slots[gap] = slots[at];
                gap = at;
            }
        }
        slots[gap] = nullptr;
        --count;
    }

private:
    std::size_t Mask() const { return slots.size() - 1; }
    std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }
    /// Fibonacci hashing: the high bits of the product, which every bit of the address moves.
    std::size_t Home(const void* box) const {
        const std::uint64_t address = reinterpret_cast<std::uintptr_t>(box);
        return std::size_t(address * 0x9E3779B97F4A7C15u >> shift);
    }

    void Grow() {
        std::vector<const void*> old = std::move(slots);
        Resize(2 * old.size());
        for (const void* box : old) {
            if (box) Insert(box);
        }
    }

    void Resize(std::size_t size) {
        slots.assign(size, nullptr);
        shift = 64 - std::countr_zero(size);
        count = 0;
    }

    std::vector<const void*> slots;
    std::size_t count = 0;
    int shift = 0;
};

}  // namespace Engine
