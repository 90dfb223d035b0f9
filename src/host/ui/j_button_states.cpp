// The button's life cycle, its sprites and its materials.
#include "host/ui/j_button.h"

namespace Corvane::QN {

using Engine::Ref;

void JButton::Awake() {
    awaked = true;
    oldPos = GetTransform().LocalPosition();
    if (const Ref<Engine::ScrollRect> found = Owner().GetComponentInParent<Engine::ScrollRect>()) {
        scrollRectParent = found;
    }
    InitImageInfo();
}

void JButton::OnEnable() {
    if (DisableMaterial || EnableMaterial) ApplyMaterial(EnableMaterial);
    if (Image() && EnableSprite) Image()->SetSprite(EnableSprite);
}

void JButton::OnDisable() {
    if (!awaked) return;
    // A press outlives the switch-off, looks and all, and ends at its release: the one that the
    // button gets once it is on again, or the first step after that which finds the finger gone.
    // While off it takes no step, so the press-down does not repeat.
    if (pressing) pressCut = true;
    if (DisableMaterial) ApplyMaterial(DisableMaterial);
    if (DisableSprite && EnableSprite && Image()) Image()->SetSprite(DisableSprite);
}

void JButton::OnDestroy() {
    if (tweener) tweener->Kill();
    tweener = nullptr;
    luaFunctions.ReleaseAll();
}

void JButton::InitImageInfo() {
    const Ref<Engine::Image> own = Image();
    if (own && own->Sprite() && own->Sprite() != DisableSprite) {
        orgEnableSprite = own->Sprite();
        own->alphaHitTestMinimumThreshold = ImageAlphaThreshold;
    }
    if (own) orgSprite = own->Sprite();
}

void JButton::SetIsSelected(bool value) {
    isSelected = value;
    const Ref<Engine::Object> sprite = value ? SelectedSprite : orgEnableSprite;
    EnableSprite = sprite;
    orgSprite = sprite;
    if (const Ref<Engine::Image> own = Image()) own->SetSprite(sprite);
}

Ref<Engine::Image> JButton::Image() {
    if (!image) image = Owner().GetComponent<Engine::Image>();
    return image;
}

Ref<Engine::Text> JButton::Lb() {
    if (lb) return lb;
    for (Engine::SceneObject* child : Owner().Children()) {
        if (const Ref<Engine::Text> text = child->GetComponent<Engine::Text>()) return lb = text;
    }
    return nullptr;
}

void JButton::ApplyMaterial(const Ref<Engine::Object>& material) {
    for (const Ref<Engine::Graphic>& graphic :
         Owner().GetComponentsInChildren<Engine::Graphic>(true)) {
        if (dynamic_cast<Engine::Image*>(graphic.Get()) ||
            dynamic_cast<Engine::Text*>(graphic.Get())) {
            graphic->material = material;
        }
    }
}

}  // namespace Corvane::QN
