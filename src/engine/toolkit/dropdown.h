#pragma once

#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"

namespace Engine {

/// Shows one of its `options` in `captionText`; a click opens a list made from `listTemplate`, in
/// which each option is a copy of the template's first object with a `Toggle`, labelled by the
/// first `Text` in that copy. Choosing one sets the value and closes the list. The list opens where
/// the template lies, but as the last child of the top canvas, over all that follows the drop-down.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    Ref<RectLayout> listTemplate;  ///< Kept inactive; the list is a copy of it.
    Event<int> onValueChanged;

    /// The index of the chosen option, from 0.
    int Value() const { return value; }
    /// Held within the options; shows the option and tells `onValueChanged` when it changes and
    /// `notify` is set.
    void SetValue(int index, bool notify = true);
    /// Shows the chosen option's text, which `options` may have changed.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsShown() const { return static_cast<bool>(list); }

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    WeakRef<SceneObject> list;
    int value = 0;
};

}  // namespace Engine
