#pragma once

#include "engine/scene/behaviour.h"
#include "engine/toolkit/canvas.h"

namespace Engine::Story {

/// The base of the story's UIs: shown and hidden by fading the canvas group of its object, which
/// it adds if there is none. A hidden UI stays enabled, so it still hears events, but is not seen
/// and takes no pointer. A later change of visibility overrides one that is still fading.
class CustomUI : public Behaviour {
public:
    /// Seconds of a fade that gives none; below 0 takes the UI configuration's.
    float fadeTime = -1;
    bool visibleOnAwake = false;

    bool IsVisible() const { return visible; }
    /// Start a fade of the UI's own time and do not wait for it.
    virtual void Show();
    virtual void Hide();
    /// Shows or hides over `duration` seconds (the UI's fade time when none is given); ends when
    /// the fade has, or when a later change takes over.
    Task ChangeVisibility(bool visible, std::optional<float> duration = std::nullopt);
    /// At once.
    void SetVisibility(bool visible);
    /// The name by which scripts show it: its object's name.
    const std::string& UIName() const { return Owner().name; }
    /// Whether the UI manager puts it on the stage's overlay, which stays drawn while the stage
    /// is not: for a screen that covers the way out of the story.
    virtual bool SeenWithoutStage() const { return false; }

protected:
    void Awake() override;
    /// Told at the start of each change of visibility.
    virtual void OnVisibilityChanged(bool isVisible) { (void)isVisible; }
    /// Whether it takes the pointer while hidden too.
    virtual bool TakesPointerWhenHidden() const { return false; }

private:
    float FadeTime() const;
    void Apply(float alpha);

    Ref<CanvasGroup> group;
    bool visible = false;
    int changes = 0;
};

}  // namespace Engine::Story
