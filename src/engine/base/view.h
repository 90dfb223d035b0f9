#pragma once

#include "engine/base/convert.h"
#include "engine/base/error.h"

namespace Engine::Detail {

/// The part of a live view that finds the viewed field again at each use.
template <class Container>
class FieldView : public Table::Body {
public:
    /// Gives null while an optional field is empty.
    using Reach = Container* (*)(void* self);

    FieldView(Object* owner, Reach reach, bool writable)
        : owner(owner), reach(reach), writable(writable) {}

    Table::Form GetForm() const override { return Table::Form::View; }
    std::size_t Count() const override { return Read().size(); }
    std::vector<Table::Entry> Entries() const override {
        return ReadTable(ToValue(Read())).Entries();
    }

protected:
    Container& Read() const {
        Container* container = owner.Expired() ? nullptr : reach(owner.Get());
        if (!container) throw Error("the viewed field is gone");
        return *container;
    }
    Container& Write() const {
        if (!writable) throw Error("the viewed field is read-only");
        return Read();
    }

private:
    const Ref<Object> owner;
    const Reach reach;
    const bool writable;
};

/// A list or map field as Lua holds it: reads and writes reach the field itself.
template <class Container>
class View;

template <MapLike Map>
class View<Map> final : public FieldView<Map> {
public:
    using FieldView<Map>::FieldView;

    Value Get(const Value& key) const override {
        const Map& map = this->Read();
        const auto found = map.find(key.As<typename Map::key_type>());
        return found == map.end() ? Value() : ToValue(found->second);
    }

    void Set(const Value& key, const Value& value) override {
        if (value.IsNil()) {
            this->Write().erase(key.As<typename Map::key_type>());
        } else {
            this->Write()[key.As<typename Map::key_type>()] = value.As<typename Map::mapped_type>();
        }
    }
};

/// Indices count from 1. One past the end appends, and nil removes an item.
template <class T>
class View<std::vector<T>> final : public FieldView<std::vector<T>> {
public:
    using FieldView<std::vector<T>>::FieldView;

    Value Get(const Value& key) const override {
        const std::vector<T>& list = this->Read();
        const std::size_t position = ListPosition(key, list.size());
        return position < list.size() ? Convert<T>::To(list[position]) : Value();
    }

    void Set(const Value& key, const Value& value) override {
        std::vector<T>& list = this->Write();
        const std::size_t position = ListPosition(key, list.size() + 1);
        if (position > list.size()) throw Error("index {} is outside the list", key.ToString());
        if (value.IsNil()) {
            if (position < list.size()) list.erase(list.begin() + std::ptrdiff_t(position));
        } else if (position == list.size()) {
            list.push_back(value.As<T>());
        } else {
            list[position] = value.As<T>();
        }
    }
};

/// `Viewed<T>::Container` exists for the field types that Lua gets a live view of.
template <class T>
struct Viewed {};

template <class T>
requires MapLike<T> || std::is_same_v<T, std::vector<typename T::value_type>>
struct Viewed<T> {
    using Container = T;
    static Container* Reach(T& field) { return &field; }
};

template <class T>
requires requires {
    typename Viewed<T>::Container;
}
struct Viewed<std::optional<T>> {
    using Container = T;
    static Container* Reach(std::optional<T>& field) { return field ? &*field : nullptr; }
};

}  // namespace Engine::Detail
