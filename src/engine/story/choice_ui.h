#pragma once

#include "engine/story/command.h"
#include "engine/story/custom_ui.h"

namespace Engine::Story {

/// The choices offered to the player, one button each down the middle of the stage.
class ChoiceUI final : public CustomUI {
public:
    /// Shows `choices` and gives the index of the one chosen; -1 when `token` is cancelled first.
    TaskOf<int> Choose(std::vector<std::string> choices, CancellationToken token);
    /// The buttons shown now, from the top, for tests and replays.
    const std::vector<Ref<SceneObject>>& Buttons() const { return buttons; }

private:
    void Clear();

    std::vector<Ref<SceneObject>> buttons;
    int chosen = -1;
};

}  // namespace Engine::Story
