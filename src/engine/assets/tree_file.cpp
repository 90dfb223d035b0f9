/*
 * Builds trees of scene objects from their JSON description in two phases. `Make` creates the
 * objects and components, records their ids and queues their settings; `Settle` then applies those
 * settings, with `Resolve` turning "#id" into the recorded object. The phases must not be mixed,
 * since a setting may name something that stands later in the file or under another root. One
 * builder serves one call of `Build`, so ids are shared by all its roots.
 */
#include "engine/assets/tree_file.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/import.h"
#include "engine/base/error.h"

namespace Engine::TreeFile {
namespace {

// A missing member counts as an empty list; anything else that is not a table is an error.
std::vector<Value> ListOf(const Value& description, std::string_view member) {
    const Value list = description[member];
    if (list.IsNil()) return {};
    if (!list.Is(Value::Kind::Table)) throw Error("{} must be a list", member);
    return list.As<Table>().Items();
}

/// Makes every object and component of a file first, so that settings may name any of them.
class TreeBuilder final : public ReferenceResolver {
public:
    // Needs the complete table of ids, so it is of use only after every `Make`. "#lamp" is looked
    // up as "lamp"; a name without the "#" is left to the asset references.
    Ref<Object> Resolve(const std::string& name, const Type& wanted) override {
        if (!name.starts_with('#')) return ResolveAssetReference(name, wanted);
        const auto found = ids.find(name.substr(1));
        if (found == ids.end()) throw Error("\"{}\" names nothing in the file", name);
        Object* object = found->second;
        // An object's id may stand for one of its components: where the object itself does not fit
        // the wanted type, its first component of that type is given. Without such a component the
        // search goes on below.
        if (auto* holder = dynamic_cast<SceneObject*>(object);
            holder && !object->GetType().IsA(wanted)) {
            if (const Ref<Component> component = holder->GetComponent(wanted)) return component;
        }
        if (auto* component = dynamic_cast<Component*>(object);
            component && TypeOf<SceneObject>().IsA(wanted)) {
            return &component->Owner();
        }
        return object;
    }

    // Creates one object, then its components, then its children, and applies no settings yet.
    // `at` is the path of the parent, empty for a root; it only serves error messages.
    Ref<SceneObject> Make(const Value& description, SceneObject* parent, const std::string& at) {
        if (!description.Is(Value::Kind::Table))
            throw Error("{}: an object must be a JSON object", at);
        const std::string name =
            description["name"].Or<std::string>(std::string(SceneObject::defaultName));
        // A child "Lamp" of the root "Panel" gets the place "Panel/Lamp".
        const std::string place = at.empty() ? name : at + "/" + name;
        Ref<SceneObject> object;
        std::vector<Value> children;
        try {
            const std::vector<Value> components = ListOf(description, "components");
            children = ListOf(description, "children");
            std::vector<const Type*> types;
            const Type* transformType = &TypeOf<Transform>();
            for (std::size_t i = 0; i < components.size(); ++i) {
                // All types are looked up before the object exists, because its transform type has
                // to be known at creation. An unknown component type thus fails before this object
                // is made.
                types.push_back(&ComponentType(components[i], i));
                if (types.back()->IsA(TypeOf<Transform>())) {
                    // This also rules out a second transform, as only index 0 is accepted.
                    if (i != 0) throw Error("components[{}]: a transform must come first", i);
                    transformType = types.back();
                }
            }
            object = parent ? SceneObject::Create(name, parent, *transformType)
                            : SceneObject::CreateDormant(name, *transformType);
            Name(description, *object);
            // The object's own settings are queued ahead of those of its components, and `Settle`
            // keeps that order.
            pending.push_back({object.Get(), description, objectMembers, place});
            std::vector<Component*> claimed;
            for (std::size_t i = 0; i < components.size(); ++i) {
                Component& component = Add(*object, *types[i], claimed);
                Name(components[i], component);
                pending.push_back({&component, components[i], componentMembers, place});
            }
        } catch (const std::exception& error) {
            throw Error("{}: {}", place, error.what());
        }
        // A child's errors name its own place.
        for (const Value& child : children) Make(child, object.Get(), place);
        return object;
    }

    void Settle() {
        for (const Pending& each : pending) {
            try {
                ApplySettings(*each.target, each.settings, each.skipped);
            } catch (const std::exception& error) {
                throw Error("{}: {}", each.place, error.what());
            }
        }
    }

private:
    // A setting block that waits for `Settle`. `target` does not own the object, which must
    // outlive the builder's work; `skipped` views one of the constant lists of the entry's own
    // members, which are not settings.
    struct Pending {
        Object* target;
        Value settings;
        std::span<const std::string_view> skipped;
        std::string place;
    };

    // Accepts only a registered class that derives from `Component`; the index goes into the
    // message, since the entry may have no usable name.
    static const Type& ComponentType(const Value& description, std::size_t index) {
        const Value name = description.Is(Value::Kind::Table) ? description["type"] : Value();
        if (!name.Is(Value::Kind::Text)) throw Error("components[{}] names no \"type\"", index);
        const Type* type = Types().Find(name.Text());
        if (!type || type->kind != Type::Kind::Class || !type->IsA(TypeOf<Component>())) {
            throw Error("components[{}]: there is no component type \"{}\"", index, name.Text());
        }
        return *type;
    }

    /// A companion that was added for an earlier component serves the file's own entry for it.
    static Component& Add(SceneObject& object, const Type& type, std::vector<Component*>& claimed) {
        // The transform came with the object, so its entry adds nothing and only claims it.
        if (type.IsA(TypeOf<Transform>())) {
            claimed.push_back(&object.GetTransform());
            return object.GetTransform();
        }
        for (Component* existing : object.Components()) {
            // Types must match exactly, so a derived component does not stand in for its base.
            // `claimed` keeps repeated entries apart: if a companion of type T exists and the file
            // lists T twice, the first entry takes the companion and the second adds a new
            // component.
            if (&existing->GetType() == &type &&
                std::ranges::find(claimed, existing) == claimed.end()) {
                claimed.push_back(existing);
                return *existing;
            }
        }
        object.AddCompanions(type);
        Component& added = object.AddBareComponent(type);
        claimed.push_back(&added);
        return added;
    }

    // Ids are optional, but objects and components share one table, so an object and a component
    // cannot have the same id.
    void Name(const Value& description, Object& object) {
        const Value id = description["id"];
        if (id.IsNil()) return;
        const std::string text = id.As<std::string>();
        if (!ids.emplace(text, &object).second) throw Error("the id \"{}\" is used twice", text);
    }

    std::unordered_map<std::string, Object*> ids;
    std::vector<Pending> pending;
};

}  // namespace

std::vector<Ref<SceneObject>> Build(const Value& objects) {
    std::vector<Ref<SceneObject>> roots;
    try {
        TreeBuilder builder;
        if (!objects.Is(Value::Kind::Table)) throw Error("objects must be a list");
        const std::vector<Value> items = objects.As<Table>().Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            roots.push_back(builder.Make(items[i], nullptr, ""));
        // Waits until every root is made, so that references may cross from one root to another.
        builder.Settle();
    } catch (...) {
        // Roots finished before the error are destroyed, then the error goes on to the caller.
        for (const Ref<SceneObject>& root : roots) {
            if (root) root->DestroyImmediate();
        }
        throw;
    }
    return roots;
}

Ref<SceneObject> BuildOne(const Value& object) {
    // `Build` returns one root for each item or throws, so the list of one always has a front.
    return Build(ToValue(Table::List({object}))).front();
}

}  // namespace Engine::TreeFile
