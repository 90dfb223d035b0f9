/*
 * Copies an object tree in two passes. The first builds every object and component and pairs each
 * original with its copy; the second copies the saved settings, translating references through
 * those pairs. The copy stays dormant until CloneTree lets it enter the scene.
 */
#include "engine/scene/instantiate.h"

namespace Engine {
namespace {

class TreeCloner {
public:
    /// Makes every object and component first, so that settings can refer to any of them.
    Ref<SceneObject> Clone(const SceneObject& root) {
        const Ref<SceneObject> copy =
            SceneObject::CreateDormant(root.name, root.GetTransform().GetType());
        AddParts(root, *copy);
        clones.Seal();
        for (const auto& [original, part] : parts) {
            original->GetType().CopySaved(original, part, clones);
        }
        return copy;
    }

    Object* CopyOf(const Object& original) const {
        return clones.Translate(const_cast<Object*>(&original));
    }

private:
    void AddParts(const SceneObject& original, SceneObject& copy) {
        Pair(original, copy);
        Pair(original.GetTransform(), copy.GetTransform());
        // The first component is skipped because it is the transform, which was made together with
        // the object and is paired just above.
        for (const Component* component : original.Components().subspan(1)) {
            Pair(*component, copy.AddBareComponent(component->GetType()));
        }
        for (const SceneObject* child : original.Children()) {
            const Type& transformType = child->GetTransform().GetType();
            AddParts(*child, *SceneObject::Create(child->name, &copy, transformType));
        }
    }

    void Pair(const Object& original, Object& copy) {
        clones.Add(original, copy);
        parts.emplace_back(&original, &copy);
    }

    CloneMap clones;
    std::vector<std::pair<const Object*, Object*>> parts;
};

}  // namespace

Ref<Object> CloneTree(const Object& wanted, const SceneObject& root, SceneObject* parent) {
    TreeCloner cloner;
    const Ref<SceneObject> copy = cloner.Clone(root);
    // Held before EnterScene, since components that wake there may run code that changes the tree.
    const Ref<Object> counterpart = cloner.CopyOf(wanted);
    copy->EnterScene(parent);
    return counterpart;
}

}  // namespace Engine
