#pragma once

#include <utility>
#include <vector>

#include "engine/base/value.h"

namespace Engine {

/// A handle to a list or a map of values: a Lua table, a piece of a JSON file, a copy of a host
/// container or a live view of one. Copies share it. Reading an empty handle throws.
class Table {
public:
    using Entry = std::pair<Value, Value>;

    /// How a table reaches Lua.
    enum class Form { List, Map, View, Script };

    class Body : public Counted {
    public:
        virtual Form GetForm() const = 0;
        virtual Value Get(const Value& key) const = 0;
        virtual std::vector<Entry> Entries() const = 0;
        virtual std::size_t Count() const { return Entries().size(); }
        /// Only a view can be written to.
        virtual void Set(const Value& key, const Value& value);
    };

    Table() = default;
    explicit Table(Body* body) : body(body) {}

    static Table List(std::vector<Value> items);
    static Table Map(std::vector<Entry> entries);

    explicit operator bool() const { return static_cast<bool>(body); }

    Form GetForm() const { return Use().GetForm(); }
    Value Get(const Value& key) const { return Use().Get(key); }
    void Set(const Value& key, const Value& value) const { Use().Set(key, value); }
    std::size_t Count() const { return Use().Count(); }

    /// Every key with its value, in the table's order. The keys of a list count from 1.
    std::vector<Entry> Entries() const { return Use().Entries(); }
    /// The values under the keys 1, 2, 3 and so on.
    std::vector<Value> Items() const;

    Body* GetBody() const { return body.Get(); }

private:
    Body& Use() const;

    Hold<Body> body;
};

/// The position from 0 that `key` names in a list of `count` items, or `count` if it names none.
std::size_t ListPosition(const Value& key, std::size_t count);

}  // namespace Engine
