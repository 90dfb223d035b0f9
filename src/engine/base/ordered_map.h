/*
 * Keeps entries in a linked list, which gives the order, and finds them through a hash index of
 * list iterators. Each key is in both, so every insertion and removal must change the two
 * together. List nodes do not move, so an iterator stays good until its own entry is erased.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

/// A hash map that iterates in insertion order, with the standard containers' member names.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> values) {
        // The first of two equal keys wins: {a, 1}, {b, 2}, {a, 3} keeps a as 1.
        for (const auto& [key, value] : values) try_emplace(key, value);
    }
    // Entries are added anew because a copied index would point into the other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    // Moving a list keeps its iterators valid, so the index can move along as it is.
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking `other` by value serves both copying and moving, and makes self-assignment harmless.
    // The old contents go with the parameter.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        // The index has an end of its own, which must not reach callers.
        return found == index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    // A key that is present keeps its value and its place, and the result says false. A new one
    // goes to the end.
    std::pair<iterator, bool> try_emplace(const Key& key, Mapped value = {}) {
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = entries.emplace(end(), key, std::move(value));
        index.emplace(key, added);
        return {added, true};
    }
    Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        // The list entry goes last, because `key` may be a reference to the key inside it.
        index.erase(key);
        entries.erase(found);
        return 1;
    }
    void clear() {
        index.clear();
        entries.clear();
    }

private:
    std::list<value_type> entries;
    std::unordered_map<Key, iterator> index;
};

/// The value that `map` holds under `key`, or null.
template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
    // A miss adds nothing, unlike `operator[]`. The pointer is lost when the entry is erased.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace Engine
