/*
 * Keeps the chosen index and its caption in step, and builds the open list from the template each
 * time it is shown. `Show` copies the template, makes one toggle per option, moves the copy to the
 * top canvas and only then activates it. Choosing an item sets the value and hides the list, which
 * destroys the copy.
 */
#include "engine/toolkit/dropdown.h"

#include "engine/scene/instantiate.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/toggle.h"

namespace Engine {
namespace {

/// Moves a shown list to the end of the top canvas above it, so that it is drawn, and hit, over
/// whatever comes after the drop-down; it keeps its place and size on the screen.
void Raise(SceneObject& list) {
    SceneObject* top = nullptr;
    for (SceneObject* above = list.Parent(); above; above = above->Parent()) {
        // Goes on after the first canvas found, so the outermost one wins.
        if (above->GetComponent<Canvas>()) top = above;
    }
    auto* layout = dynamic_cast<RectLayout*>(&list.GetTransform());
    if (!top || !layout) return;
    // Both are read before the move, since the new parent and anchors change what the layout's own
    // numbers mean.
    const Vector3 position = layout->Position();
    const Vector2 size = layout->GetRect().Size();
    list.SetParent(top, Keep::World);
    layout->SetAnchorMin({0.5f, 0.5f});
    layout->SetAnchorMax({0.5f, 0.5f});
    // With the anchors joined in one point, the size delta is the full size: a list stretched to
    // 200 units wide now needs 200 here.
    layout->SetSizeDelta(size);
    layout->SetPosition(position);
}

}  // namespace

void Dropdown::SetValue(int index, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With three options, 9 is held to 2 and -1 to 0; without options the value is 0.
    const int held = last < 0 ? 0 : Clamp(index, 0, last);
    if (held == value) return;
    value = held;
    RefreshShownValue();
    if (notify) onValueChanged.Emit(value);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // `options` is public and may have shrunk below the value, in which case the caption goes
    // blank.
    const bool has = value >= 0 && value < static_cast<int>(options.size());
    captionText->SetText(has ? options[std::size_t(value)] : "");
}

void Dropdown::Show() {
    if (IsShown() || !listTemplate || !IsActiveAndEnabled()) return;
    const Ref<SceneObject> copy = Instantiate(listTemplate->Owner(), &Owner());
    copy->name = "Dropdown List";
    list = copy;
    // The search includes inactive objects, as the copy of the template is still inactive here.
    const Ref<Toggle> prototype = copy->GetComponentInChildren<Toggle>(true);
    if (!prototype) {
        Raise(*copy);
        copy->SetActive(true);
        return;
    }
    SceneObject& item = prototype->Owner();
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Ref<Toggle> toggle = Instantiate(*prototype, item.Parent());
        toggle->Owner().name = "Item " + std::to_string(index) + ": " + options[std::size_t(index)];
        toggle->Owner().SetActive(true);
        if (const Ref<Text> label = toggle->Owner().GetComponentInChildren<Text>(true)) {
            label->SetText(options[std::size_t(index)]);
        }
        // Set before the listener is added, so marking the current option can't choose it and
        // close the list.
        toggle->SetIsOn(index == value, false);
        toggle->onValueChanged.Add(*this, [this, index](bool) {
            // Choosing the current option again changes nothing here, but the list still closes.
            SetValue(index);
            Hide();
        });
    }
    // Hidden only once the copies are made; it was their model and is not an option itself.
    item.SetActive(false);
    Raise(*copy);
    copy->SetActive(true);
}

void Dropdown::Hide() {
    if (const Ref<SceneObject> shown = list) shown->Destroy();
    list = nullptr;
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    IsShown() ? Hide() : Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list may have moved out to the top canvas, where disabling the drop-down would not hide
    // it.
    Hide();
}

}  // namespace Engine
