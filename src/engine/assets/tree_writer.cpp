/*
 * Describes trees of scene objects as values that the builder can read back. `Describe` first
 * registers every object and component under the roots, then writes all trees twice with the same
 * writer. References met during the first pass give their targets ids, and the second pass writes
 * those ids into the entries. The two passes share the `inTree` table, so they must use one
 * writer.
 */
#include <unordered_map>

#include "engine/assets/bundle.h"
#include "engine/assets/import.h"
#include "engine/assets/tree_file.h"
#include "engine/base/error.h"
#include "engine/base/event.h"

namespace Engine::TreeFile {
namespace {

/// Writes settings in the form that the builder reads back.
class TreeWriter {
public:
    // Everything is registered before anything is written, so that a reference to an object
    // further on is known to lie within the tree. The empty text means that no id is needed so
    // far.
    explicit TreeWriter(std::span<const SceneObject* const> roots) {
        for (const SceneObject* root : roots) {
            root->Walk([&](const SceneObject& object) {
                inTree.emplace(&object, "");
                for (const Component* component : object.Components())
                    inTree.emplace(component, "");
                return true;
            });
        }
    }

    // The components list is written even when empty, whereas children appear only if there are
    // some.
    Value Write(const SceneObject& object) {
        std::vector<Table::Entry> entries{{Value("name"), Value(object.name)}};
        AddId(entries, object);
        AddSettings(entries, object, objectMembers);
        std::vector<Value> components;
        for (const Component* component : object.Components()) {
            std::vector<Table::Entry> fields{{Value("type"), Value(component->GetType().name)}};
            AddId(fields, *component);
            AddSettings(fields, *component, componentMembers);
            components.push_back(ToValue(Table::Map(std::move(fields))));
        }
        entries.emplace_back(Value("components"), ToValue(Table::List(std::move(components))));
        std::vector<Value> children;
        for (const SceneObject* child : object.Children()) children.push_back(Write(*child));
        if (!children.empty()) {
            entries.emplace_back(Value("children"), ToValue(Table::List(std::move(children))));
        }
        return ToValue(Table::Map(std::move(entries)));
    }

private:
    void AddId(std::vector<Table::Entry>& entries, const Object& object) {
        // `at` throws for an unregistered object; each one written here was met in the
        // constructor's walk.
        const std::string& id = inTree.at(&object);
        if (!id.empty()) entries.emplace_back(Value("id"), Value(id));
    }

    void AddSettings(std::vector<Table::Entry>& entries, const Object& object,
                     std::span<const std::string_view> own) {
        std::vector<const Type*> chain;
        // The chain runs from the object's type up to its base and is read backwards, so base
        // settings are written before those of derived types.
        for (const Type* type = &object.GetType(); type; type = type->base) chain.push_back(type);
        for (auto type = chain.rbegin(); type != chain.rend(); ++type) {
            for (const Property& property : (*type)->properties) {
                // Only a saved property that can be both read and set is written; static and
                // derived ones are left out.
                if (!(property.access & Saved) || (property.access & Derived) ||
                    property.isStatic || !property.get || !property.set) {
                    continue;
                }
                const Value value = property.Get(const_cast<Object*>(&object));
                if (IsEvent(value)) continue;
                try {
                    // The name is adapted where it equals one of the entry's own members: a
                    // component's setting "type" becomes "$type".
                    entries.emplace_back(Value(SettingMember(property.name, own)), Portable(value));
                } catch (const std::exception& error) {
                    throw Error("{}: {}.{}: {}", object.ToString(), (*type)->name, property.name,
                                error.what());
                }
            }
        }
    }

    static bool IsEvent(const Value& value) {
        return dynamic_cast<const EventView*>(value.LiveObject()) != nullptr;
    }

    // Turns references into text and goes through tables item by item; other values pass
    // unchanged. A reference whose object is gone becomes nil.
    Value Portable(const Value& value) {
        if (value.Is(Value::Kind::Object)) {
            const Object* object = value.LiveObject();
            if (!object) return {};
            if (const auto found = inTree.find(object); found != inTree.end()) {
                // The first reference to an object assigns the next number: with `lastId` at 0,
                // the target gets "1" and the reference reads "#1". Later references, and the
                // whole second pass, find that id and reuse it.
                if (found->second.empty()) found->second = std::to_string(++lastId);
                return Value("#" + found->second);
            }
            // Asked only for objects outside the trees, so that a tree's own object is named by
            // its id even if it came from a bundle.
            if (const auto origin = Bundle::OriginOf(*object)) {
                return Value("@" + origin->bundle + ":" + origin->asset);
            }
            throw Error("{} comes from no bundle and lies outside what is saved",
                        object->ToString());
        }
        if (!value.Is(Value::Kind::Table)) return value;
        const Table table = value.As<Table>();
        std::vector<Table::Entry> entries;
        for (const auto& [key, item] : table.Entries()) entries.emplace_back(key, Portable(item));
        // A table becomes a list if it has that form or if its list items make up all its entries.
        // With 3 entries and 3 items the keys are dropped; with 4 entries and 3 items it stays a
        // map, or the extra key would be lost. An empty table that is not in list form stays a
        // map.
        if (table.GetForm() == Table::Form::List ||
            (!entries.empty() && table.Items().size() == entries.size())) {
            std::vector<Value> items;
            for (auto& entry : entries) items.push_back(std::move(entry.second));
            return ToValue(Table::List(std::move(items)));
        }
        return ToValue(Table::Map(std::move(entries)));
    }

    std::unordered_map<const Object*, std::string> inTree;  ///< With the id, once one is needed.
    int lastId = 0;
};

}  // namespace

// Say a lamp is written before the object that refers to it: the first pass writes the lamp
// without an id and meets the reference too late. The second pass finds "1" in the table and
// writes it into the lamp's entry.
Value Describe(std::span<const SceneObject* const> roots) {
    TreeWriter writer(roots);
    // The first pass learns which objects are referred to, so that the second can give them ids.
    for (const SceneObject* root : roots) static_cast<void>(writer.Write(*root));
    std::vector<Value> described;
    for (const SceneObject* root : roots) described.push_back(writer.Write(*root));
    return ToValue(Table::List(std::move(described)));
}

}  // namespace Engine::TreeFile
