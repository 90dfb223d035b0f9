#pragma once

#include <iterator>
#include <utility>

namespace Engine {

/// Sorts stably without allocating: for short lists that are sorted again each frame and are
/// mostly in order already, which then cost one pass. `std::stable_sort` takes a buffer each time.
template <class Iterator, class Less>
void SortInPlaceStably(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator next = std::next(first); next != last; ++next) {
        for (Iterator at = next; at != first && less(*at, *std::prev(at)); --at) {
            std::iter_swap(at, std::prev(at));
        }
    }
}

}  // namespace Engine
