/*
 * Keeps the tree of scene objects, their component lists and their active flags in step while
 * scripts run in between. A change of place passes CheckCanMoveTo, then Unlink and Link edit the
 * sibling lists, and AnnounceMove calls the components and ends in RefreshActive. Lists and flags
 * are settled before the callbacks that depend on them, because a callback may itself add, move or
 * destroy objects. Structural changes are reported through Scene::NoteChange.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Walks of the hierarchy recurse, so no script may make it deeper than the stack can take.
constexpr int maxDepth = 256;

// Counts levels: an object without children has height 1, one with a grandchild at least 3.
int Height(const SceneObject& object) {
    int below = 0;
    for (const SceneObject* child : object.Children()) below = std::max(below, Height(*child));
    return below + 1;
}

/// The components that one walk of the hierarchy gathered, kept in a buffer that all walks share,
/// so that a warm scene activates and moves objects without allocating. A walk started from the
/// callbacks of another stacks its components above the other's and gives the room back when it
/// ends, so the outer walk finds its own where it left them. Main thread only.
class Gathered {
public:
    Gathered() : all(Global<std::vector<Component*>>()), start(all.size()) {}
    ~Gathered() { all.resize(start); }
    Gathered(const Gathered&) = delete;
    Gathered& operator=(const Gathered&) = delete;

    void Add(const std::vector<Component*>& components) {
        all.insert(all.end(), components.begin(), components.end());
    }
    bool Empty() const { return all.size() == start; }

    /// Calls `visit` on each gathered component. The buffer may grow while it runs, so each one is
    /// read by its index.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        // `end` is read once, so what a nested walk stacks above it is not visited here.
        for (std::size_t i = start, end = all.size(); i < end; ++i) visit(all[i]);
    }

private:
    std::vector<Component*>& all;
    const std::size_t start;
};

// Divides one axis of a world scale by the parent's: 6 under 2 gives 3. A parent scale of 0 would
// give infinity or NaN, so the wanted value is then used as it is.
float Ratio(float wanted, float above) {
    return std::isfinite(wanted / above) ? wanted / above : wanted;
}

void CheckIsA(const Type& type, const Type& base) {
    if (!type.IsA(base)) throw Error("{} is no {}", type.name, base.ShortName());
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string_view name, SceneObject* parent,
                                     const Type& transformType) {
    Ref<SceneObject> object = CreateDormant(name, transformType);
    object->EnterScene(parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateDormant(std::string_view name, const Type& transformType) {
    // Must precede the static_cast, which would accept a wrong type unnoticed.
    CheckIsA(transformType, TypeOf<Transform>());
    auto* transform = static_cast<Transform*>(transformType.Create());
    Ref<SceneObject> object = new SceneObject(name);
    // The first transform is put in by hand: Attach would pass it to ReplaceTransform, which reads
    // `components.front()` and so needs one to be there already.
    transform->owner = object.Get();
    object->components.reserve(2);
    object->components.push_back(transform);
    return object;
}

void SceneObject::EnterScene(SceneObject* newParent) {
    // A child in a dormant tree is linked to its parent, so it is refused here just like an object
    // that is already in the scene.
    if (linked) throw Error("{} is not a dormant root", name);
    CheckCanMoveTo(newParent);
    SetOwned(true);
    Link(newParent);
    AnnounceMove(nullptr);
}

bool SceneObject::IsDormant() const {
    // The root decides for the whole tree. Dispose leaves a root unlinked too, so IsDying keeps it
    // from passing as dormant.
    return parent ? parent->IsDormant() : !linked && !IsDying();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    // Every flag is right before the first component hears of it.
    Gathered affected;
    Walk([&](SceneObject& object) {
        // A root has no parent to ask, so being linked among the scene's roots counts as being
        // under an active one. A dormant root is not linked, which keeps its whole tree inactive.
        const bool above = object.parent ? object.parent->activeInHierarchy : object.linked;
        const bool active = above && object.activeSelf && !object.IsDying();
        // An unchanged flag ends the descent, since the flags below depend on it and on their own
        // `activeSelf`. Switching on an object under an inactive parent stops here with nothing
        // gathered.
        if (std::exchange(object.activeInHierarchy, active) == active) return false;
        affected.Add(object.components);
        return true;
    });
    if (!affected.Empty()) Scene::NoteChange();
    affected.ForEach([](Component* component) { component->RefreshActivity(); });
}

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31) throw Error("a layer is from 0 to 31, not {}", newLayer);
    if (std::exchange(layer, newLayer) != newLayer) Scene::NoteChange();
}

void SceneObject::SetLayerOfTree(int newLayer) {
    Walk([newLayer](SceneObject& object) {
        object.SetLayer(newLayer);
        return true;
    });
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // Dispose unlinks as well, so a dying object is let through to CheckCanMoveTo, which reports
    // the real reason.
    if (!IsDying() && !linked) throw Error("{} is a template; instantiate it first", name);
    CheckCanMoveTo(newParent);

    Transform& transform = GetTransform();
    // World values are worked out through the parent chain, so they are read before Unlink cuts
    // it.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    SceneObject* const oldParent = parent;
    Unlink();
    Link(newParent);
    // Without this step the local values stay and the object may jump in the world. With it, local
    // values are solved so that the old world pose holds under the new parent.
    if (keep == Keep::World) {
        const Vector3 above = parent ? parent->GetTransform().LossyScale() : Vector3{1, 1, 1};
        transform.SetLocalScale(
            {Ratio(scale.x, above.x), Ratio(scale.y, above.y), Ratio(scale.z, above.z)});
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }
    AnnounceMove(oldParent);
}

void SceneObject::CheckNotDying() const {
    if (IsDying()) throw Error("{} is being destroyed", name);
}

// Throws before anything is changed. The new depth is the height of the moved tree plus the number
// of objects from `newParent` up to its root: height 3 under an object on level 254 makes 257 and
// is refused. The IsUnder test prevents a cycle, on which the recursive walks would never end.
void SceneObject::CheckCanMoveTo(const SceneObject* newParent) const {
    CheckNotDying();
    if (!newParent) return;
    newParent->CheckNotDying();
    if (newParent->IsUnder(*this)) throw Error("{} cannot be put under itself", name);
    int depth = Height(*this);
    for (const SceneObject* above = newParent; above; above = above->parent) ++depth;
    if (depth > maxDepth) throw Error("the hierarchy cannot be deeper than {}", maxDepth);
}

// An unlinked root also gets the scene's root list, though it is not in it, so callers test
// `linked` first.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::RootList();
}

void SceneObject::Link(SceneObject* newParent) {
    // Siblings picks the list by `parent`, so this is set before the call.
    parent = newParent;
    linked = true;
    Siblings().push_back(this);
    GetTransform().Invalidate();
    Scene::NoteChange();
}

void SceneObject::Unlink() {
    // An object that is in no list has nothing to erase, and a second call does nothing.
    if (!std::exchange(linked, false)) return;
    // From the back: what was made last tends to go first.
    std::vector<SceneObject*>& siblings = Siblings();
    // `base()` of a reverse iterator points one past the element found, hence the step back: for b
    // in {a, b, c} it points at c.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
    Scene::NoteChange();
}

void SceneObject::AnnounceMove(SceneObject* oldParent) {
    // The tree is gathered before the first callback, since Walk cannot bear changes to the
    // hierarchy while it runs.
    Gathered moved;
    Walk([&](const SceneObject& object) {
        moved.Add(object.components);
        return true;
    });
    moved.ForEach([](Component* component) {
        if (!component->IsDying()) Guard([component] { component->OnParentChanged(); });
    });
    if (oldParent) oldParent->AnnounceChildren();
    if (parent) parent->AnnounceChildren();
    // Activity comes last, so components hear of the new parent before they are woken or put to
    // sleep by the move.
    RefreshActive();
}

void SceneObject::AnnounceChildren() {
    // Goes by index and reads the size anew each turn, because a callback may add components and
    // so move the vector's storage.
    for (std::size_t i = 0; i < components.size() && !IsDying(); ++i) {
        Guard([&] { components[i]->OnChildrenChanged(); });
    }
}

int SceneObject::SiblingIndex() const {
    if (!linked) return 0;
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!linked) return;
    std::vector<SceneObject*>& siblings = Siblings();
    // The index is the final position, and the list is one shorter when it is used: moving a to 2
    // in {a, b, c} leaves {b, c}, and inserting at 2 gives {b, c, a}.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    Scene::NoteChange();
    if (parent) parent->AnnounceChildren();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    // Empty steps stay at the current object, so "a//b" finds what "a/b" finds. A ".." above a
    // root gives null and ends the search.
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->parent;
        } else if (!step.empty() && step != ".") {
            const auto found = std::ranges::find(object->children, step, &SceneObject::name);
            object = found == object->children.end() ? nullptr : *found;
        }
        if (!object) break;
    }
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // Companions come first, so that the component finds them when it wakes.
    AddCompanions(type);
    return AddBareComponent(type);
}

Component& SceneObject::AddBareComponent(const Type& type) {
    CheckNotDying();
    CheckIsA(type, TypeOf<Component>());
    return *Attach(static_cast<Component*>(type.Create()));
}

void SceneObject::AddCompanions(const Type& type) {
    // Companions declared by base types count too, the furthest base first. A component of a
    // derived type satisfies the need, as GetComponent tests with IsA.
    if (type.base) AddCompanions(*type.base);
    for (const Type* companion : type.companions) {
        if (!GetComponent(*companion)) AddComponent(*companion);
    }
}

Component* SceneObject::Attach(Component* component) {
    // The companions that woke just before may have destroyed this object. The new component is
    // then disposed of before CheckNotDying throws.
    if (IsDying()) {
        MarkDestroyed(*component);
        CheckNotDying();
    }
    component->owner = this;
    Scene::NoteChange();
    if (component->GetType().IsA(TypeOf<Transform>())) {
        return ReplaceTransform(static_cast<Transform&>(*component));
    }
    // Listed before it is refreshed, so that its first callbacks can already find it on the
    // object.
    components.push_back(component);
    component->RefreshActivity();
    return component;
}

Component* SceneObject::ReplaceTransform(Transform& replacement) {
    Transform& old = GetTransform();
    // A transform that already is of the wanted type stays, and the caller gets it instead of the
    // new one.
    if (old.GetType().IsA(replacement.GetType())) {
        MarkDestroyed(replacement);
        return &old;
    }
    // Invalidate stops at a transform that is already stale, so the old one, whose matrix the
    // children were built on, has to pass the word down.
    old.Invalidate();
    components.front() = &replacement;
    MarkDestroyed(old);
    replacement.SetLocalScale(old.LocalScale());
    replacement.SetLocalRotation(old.LocalRotation());
    replacement.SetLocalPosition(old.LocalPosition());
    AnnounceMove(nullptr);
    return &replacement;
}

void SceneObject::Detach(Component& component) {
    std::erase(components, &component);
    Scene::NoteChange();
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (Component* component : components) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::ComponentsOfTree() const {
    std::vector<Component*> all;
    Walk([&](const SceneObject& object) {
        all.insert(all.end(), object.components.begin(), object.components.end());
        return true;
    });
    return all;
}

bool SceneObject::Receive(std::string_view method, Arguments arguments) {
    bool received = false;
    // Works on a snapshot, since the methods called may add or remove components.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component && component->Receive(method, arguments)) received = true;
    }
    // The object's own method is tried when no component took the call.
    return received || Object::Receive(method, arguments);
}

Ref<Object> SceneObject::Clone() const {
    return CloneTree(*this, *this, nullptr);
}

std::string SceneObject::ToString() const {
    return name + " (" + GetType().name + ")";
}

void SceneObject::Dispose() {
    // The whole tree is disabled, then told, and only then gone, so that its parts can still use
    // each other to the last. Being marked keeps their callbacks from rearranging it.
    std::vector<SceneObject*> objects;
    // Everything is marked dying before any callback runs, so SetParent and Attach refuse changes
    // to the tree from then on.
    Walk([&](SceneObject& object) {
        MarkDying(object);
        object.activeInHierarchy = false;
        objects.push_back(&object);
        return true;
    });
    const std::vector<Component*> parts = ComponentsOfTree();
    for (Component* component : parts) MarkDying(*component);
    // These are separate loops so that no part is finished while another is still enabled.
    for (Component* component : parts) component->RefreshActivity();
    for (Component* component : parts) component->Finish();

    // Unlink clears `parent`, which is still to be told once the tree is gone.
    SceneObject* const oldParent = parent;
    Unlink();
    for (Component* component : parts) MarkDestroyed(*component);
    for (SceneObject* object : objects) MarkDestroyed(*object);
    if (oldParent) oldParent->AnnounceChildren();
}

}  // namespace Engine
