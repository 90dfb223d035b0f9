/*
 * Shows and hides a UI by moving the alpha of its canvas group, with the logical state kept apart
 * from the fade. Each change sets `visible` at once, tells the hook and then sets the alpha
 * through Apply. The counter `changes` makes the newest change win over a running fade.
 */
#include "engine/story/custom_ui.h"

#include "engine/story/runtime.h"

namespace Engine::Story {

void CustomUI::Awake() {
    group = Owner().GetOrAddComponent<CanvasGroup>();
    visible = visibleOnAwake;
    Apply(visible ? 1 : 0);
}

float CustomUI::FadeTime() const {
    if (fadeTime >= 0) return fadeTime;
    const auto* configuration =
        Runtime::IsInitialized() ? &Runtime::GetConfiguration<UIConfiguration>() : nullptr;
    return configuration ? configuration->fadeTime : 0.3f;
}

void CustomUI::Apply(float alpha) {
    if (!group) group = Owner().GetOrAddComponent<CanvasGroup>();
    group->alpha = alpha;
    // Follows `visible` and not the alpha, so a UI normally stops taking the pointer as its
    // fade-out begins.
    group->blocksRaycasts = visible || TakesPointerWhenHidden();
    group->interactable = group->blocksRaycasts;
}

void CustomUI::Show() {
    StartTask(ChangeVisibility(true));
}

void CustomUI::Hide() {
    StartTask(ChangeVisibility(false));
}

void CustomUI::SetVisibility(bool isVisible) {
    ++changes;
    visible = isVisible;
    OnVisibilityChanged(isVisible);
    Apply(isVisible ? 1 : 0);
}

Task CustomUI::ChangeVisibility(bool isVisible, std::optional<float> duration) {
    const int change = ++changes;
    visible = isVisible;
    OnVisibilityChanged(isVisible);
    const float seconds = duration.value_or(FadeTime());
    // Starting from the current alpha avoids a jump: a hide that interrupts a show at 0.4 fades
    // from 0.4 to 0.
    const float from = group ? group->alpha : 0, to = isVisible ? 1.f : 0.f;
    Apply(from);
    if (seconds > 0 && from != to) {
        const double start = Time::Now();
        while (true) {
            const float t = float(std::min(1.0, (Time::Now() - start) / seconds));
            Apply(from + (to - from) * t);
            if (t >= 1) break;
            co_await NextFrame();
            // A later change has raised the counter, so the alpha now belongs to that one.
            if (change != changes) co_return;
        }
    }
    Apply(to);
}

}  // namespace Engine::Story
