/*
 * Offers a list of choices as buttons and suspends the caller until one is clicked or the token is
 * cancelled. The click handlers only write the chosen index, which the waiting coroutine polls
 * before it removes the buttons and hides the UI. Both the buttons and that index belong to the
 * object, so calls to Choose must not overlap.
 */
#include "engine/story/choice_ui.h"

#include "engine/toolkit/image.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"

namespace Engine::Story {

namespace {

constexpr float buttonHeight = 110, gap = 30;

}  // namespace

void ChoiceUI::Clear() {
    for (const Ref<SceneObject>& button : buttons) {
        if (button) button->Destroy();
    }
    buttons.clear();
}

TaskOf<int> ChoiceUI::Choose(std::vector<std::string> choices, CancellationToken token) {
    Clear();
    chosen = -1;
    // Centres the column on y 120: three choices give 260, 120 and -20.
    const float top = (float(choices.size()) - 1) * (buttonHeight + gap) * 0.5f + 120;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Ref<RectLayout> layout =
            SceneObject::Create("Choice" + std::to_string(i + 1), &Owner())
                ->AddComponent<RectLayout>();
        layout->SetSizeDelta({900, buttonHeight});
        layout->SetAnchoredPosition({0, top - float(i) * (buttonHeight + gap)});
        layout->Owner().AddComponent<Image>()->SetColor({0.16f, 0.2f, 0.38f, 0.92f});
        const int index = int(i);
        // The index is captured by value, and only the first click counts.
        layout->Owner().AddComponent<Button>()->onClick.Add(*this, [this, index] {
            if (chosen < 0) chosen = index;
        });
        const Ref<RectLayout> label =
            SceneObject::Create("Text", &layout->Owner())->AddComponent<RectLayout>();
        label->SetAnchorMin({0, 0});
        label->SetAnchorMax({1, 1});
        label->SetSizeDelta({0, 0});
        const Ref<Text> text = label->Owner().AddComponent<Text>();
        text->richText = false;
        text->fontSize = 40;
        text->alignment = TextAnchor::MiddleCenter;
        // Keeps the label, which covers the button, from taking the pointer in its place.
        text->raycastTarget = false;
        text->SetText(choices[i]);
        buttons.push_back(&layout->Owner());
    }
    SetVisibility(true);
    co_await Until([&] { return chosen >= 0 || token.IsCancelled(); });
    // Cancelling wins even over a click made before the coroutine resumes.
    const int result = token.IsCancelled() ? -1 : chosen;
    Clear();
    SetVisibility(false);
    co_return result;
}

}  // namespace Engine::Story
