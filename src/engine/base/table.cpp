/*
 * Implements the read-only list and map bodies behind `Table` handles, and the reading that works
 * on any body. A handle forwards each call through `Use`, which refuses an empty one. Lists find
 * items by position and maps by comparing keys, and both answer nil for a key they lack.
 */
#include "engine/base/table.h"

#include <cmath>

#include "engine/base/error.h"

namespace Engine {
namespace {

class ListBody final : public Table::Body {
public:
    explicit ListBody(std::vector<Value> items) : items(std::move(items)) {}

    Table::Form GetForm() const override { return Table::Form::List; }
    std::size_t Count() const override { return items.size(); }

    Value Get(const Value& key) const override {
        const std::size_t position = ListPosition(key, items.size());
        return position < items.size() ? items[position] : Value();
    }

    std::vector<Table::Entry> Entries() const override {
        std::vector<Table::Entry> entries;
        entries.reserve(items.size());
        // The size before the insertion gives the key, so the first item gets 1.
        for (const Value& item : items) entries.emplace_back(double(entries.size() + 1), item);
        return entries;
    }

    // Open to `Table::Items`, which copies it whole.
    const std::vector<Value> items;
};

class MapBody final : public Table::Body {
public:
    explicit MapBody(std::vector<Table::Entry> entries) : entries(std::move(entries)) {}

    Table::Form GetForm() const override { return Table::Form::Map; }
    std::size_t Count() const override { return entries.size(); }
    std::vector<Table::Entry> Entries() const override { return entries; }

    // Searches from the front, so the first of two equal keys wins and the cost grows with the
    // map. Kinds are compared before `Text` or `Number` is read; keys of other kinds are never
    // found.
    Value Get(const Value& wanted) const override {
        for (const auto& [key, value] : entries) {
            if (!key.Is(wanted.GetKind())) continue;
            if (key.Is(Value::Kind::Text) && key.Text() == wanted.Text()) return value;
            if (key.Is(Value::Kind::Number) && key.Number() == wanted.Number()) return value;
        }
        return {};
    }

private:
    const std::vector<Table::Entry> entries;
};

}  // namespace

// What a body does unless it overrides this, as the list and the map here do not.
void Table::Body::Set(const Value&, const Value&) {
    throw Error("the table is read-only");
}

Table Table::List(std::vector<Value> items) {
    return Table(new ListBody(std::move(items)));
}

Table Table::Map(std::vector<Entry> entries) {
    return Table(new MapBody(std::move(entries)));
}

std::vector<Value> Table::Items() const {
    // The cast requires that any body whose form is `List` is a `ListBody`.
    if (GetForm() == Form::List) return static_cast<const ListBody&>(*body).items;
    std::vector<Value> items;
    while (true) {
        // Stops at the first gap: keys 1, 2 and 4 give two items.
        Value item = Get(Value(double(items.size() + 1)));
        if (item.IsNil()) return items;
        items.push_back(std::move(item));
    }
}

Table::Body& Table::Use() const {
    if (!body) throw Error("the table is missing");
    return *body;
}

std::size_t ListPosition(const Value& key, std::size_t count) {
    if (!key.Is(Value::Kind::Number)) return count;
    const double index = key.Number();
    // With a count of 3, keys 1 to 3 give 0 to 2, while 0, 2.5 and 4 give 3. Not-a-number fails
    // the comparisons. The range is tested before the cast, which is undefined for values that do
    // not fit.
    const bool inside = index >= 1 && index <= double(count) && index == std::trunc(index);
    return inside ? static_cast<std::size_t>(index) - 1 : count;
}

}  // namespace Engine
