/*
 * Finds what rays hit, which colliders touch and which object the pointer is over. Enabled
 * colliders stand in one list that both the ray casts and the contact step read. Each fixed step
 * compares the touching pairs with those remembered from the step before and tells the handlers of
 * both objects what changed. The pointer is tracked in the Input phase by casting the last ray
 * set. Both listeners are added by Join, on the first use of the collider list or the pointer ray.
 */
#include "engine/scene/physics.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine::Physics {
namespace {

struct Contact {
    // Weak, since a collider can be destroyed between two steps or by a handler during one.
    WeakRef<Collider> a;
    WeakRef<Collider> b;
    bool seen = false;
};

std::vector<Contact> contacts;
std::optional<Ray> pointerRay;
WeakRef<SceneObject> underPointer;

bool Takes(const Collider& collider, int layerMask) {
    // Each layer is one bit of the mask: layer 5 is bit value 32, so a mask of 33 takes layers 0
    // and 5. The default of -1 has every bit set.
    return collider.IsActiveAndEnabled() && (layerMask & (1 << collider.Owner().Layer())) != 0;
}

/// Tells the handlers on `object`, from a snapshot, since a handler may change the object.
template <class Handler, class Tell>
void TellHandlers(SceneObject& object, const Tell& tell) {
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
        // The component is tested again at its turn, because an earlier handler may have destroyed
        // or disabled it. A handler that is not a behaviour has no enabled state and is told
        // regardless.
        if (!handler || !component || (behaviour && !behaviour->IsActiveAndEnabled())) continue;
        Guard([&] { tell(*handler); });
    }
}

using Hear = void (TriggerHandler::*)(Collider&);

void TellBoth(const Contact& contact, Hear hear) {
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    TellHandlers<TriggerHandler>(a.Owner(), [&](TriggerHandler& handler) { (handler.*hear)(b); });
    // The first round of handlers may have destroyed either collider, so both are checked again. A
    // contact that has lost one tells nobody, not even of its exit.
    if (!contact.a || !contact.b) return;
    TellHandlers<TriggerHandler>(b.Owner(), [&](TriggerHandler& handler) { (handler.*hear)(a); });
}

bool Same(const Contact& contact, const Collider& a, const Collider& b) {
    // Either order counts as the same contact: a collider that is disabled and enabled again moves
    // to the back of the list, which can swap a pair.
    return (contact.a == &a && contact.b == &b) || (contact.a == &b && contact.b == &a);
}

/// One fixed step: new contacts enter, lasting ones stay, and those that ended exit.
void StepContacts() {
    const std::vector<WeakRef<Collider>> present(Colliders().begin(), Colliders().end());
    for (Contact& contact : contacts) contact.seen = false;
    const std::size_t known = contacts.size();
    std::vector<Contact> fresh;
    for (std::size_t i = 0; i < present.size(); ++i) {
        // Starting at i + 1 visits each pair once: 4 colliders make 6 pairs. The cheap tests for a
        // trigger and a shared owner come before the geometry.
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            const Collider& a = *present[i];
            const Collider& b = *present[j];
            if (!a.isTrigger && !b.isTrigger) continue;
            if (&a.Owner() == &b.Owner() || !a.Touches(b)) continue;
            const auto found = std::find_if(contacts.begin(), contacts.begin() + long(known),
                                            [&](const Contact& c) { return Same(c, a, b); });
            if (found != contacts.begin() + long(known)) {
                found->seen = true;
            } else {
                fresh.push_back({present[i], present[j], true});
            }
        }
    }
    std::vector<Contact> ended;
    std::vector<Contact> lasting;
    for (Contact& contact : contacts) (contact.seen ? lasting : ended).push_back(contact);
    // The remembered list is complete before any handler runs. A collider disabled since the last
    // step is missing from `present`, so its contacts land in `ended`.
    contacts = lasting;
    contacts.insert(contacts.end(), fresh.begin(), fresh.end());
    for (const Contact& contact : lasting) TellBoth(contact, &TriggerHandler::OnTriggerStay);
    for (const Contact& contact : fresh) TellBoth(contact, &TriggerHandler::OnTriggerEnter);
    for (const Contact& contact : ended) TellBoth(contact, &TriggerHandler::OnTriggerExit);
}

void TrackPointer() {
    std::optional<RaycastHit> hit;
    if (pointerRay) hit = Raycast(*pointerRay);
    SceneObject* now = hit ? &hit->collider->Owner() : nullptr;
    // Objects are compared, not colliders, so moving between two colliders of one object tells
    // nothing.
    if (underPointer == now) return;
    const WeakRef<SceneObject> before = underPointer;
    underPointer = now;
    if (before) TellHandlers<MouseHandler>(*before, [](MouseHandler& h) { h.OnMouseExit(); });
    if (now) TellHandlers<MouseHandler>(*now, [](MouseHandler& h) { h.OnMouseEnter(); });
}

void Join() {
    // The static's initialiser runs once, so repeated calls do not add the listeners twice.
    static const bool joined = [] {
        Frame::On(Frame::Phase::Fixed).Add(StepContacts);
        Frame::On(Frame::Phase::Input).Add(TrackPointer);
        return true;
    }();
    (void)joined;
}

}  // namespace

std::vector<Collider*>& Colliders() {
    static std::vector<Collider*> colliders;
    Join();
    return colliders;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 direction = Normalized(ray.direction);
    for (Collider* collider : Colliders()) {
        if (!Takes(*collider, layerMask)) continue;
        const std::optional<float> distance = collider->Raycast(ray);
        if (distance && *distance <= maxDistance) {
            // The unit direction makes the distance a length: from the origin along (0, 0, 2), a
            // distance of 5 gives the point (0, 0, 5).
            hits.push_back({collider, ray.origin + direction * *distance, *distance});
        }
    }
    // The sort is stable, so of two hits at equal distance the collider enabled first comes first,
    // and Raycast returns that one.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

void SetPointerRay(std::optional<Ray> ray) {
    Join();
    // With no ray, the next TrackPointer finds no object and tells the last one that the pointer
    // has left.
    pointerRay = ray;
}

}  // namespace Engine::Physics
