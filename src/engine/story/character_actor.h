#pragma once

#include "engine/story/actor.h"

namespace Engine::Story {

/// A character: an actor that also looks to one side.
class CharacterActor : public Actor {
public:
    enum class Look { Center, Left, Right };

    /// The direction that the character faces as it is shown now.
    virtual Look GetLook() const { return look; }
    virtual Task ChangeLook(Look value, float duration, CancellationToken token) = 0;

    /// "center", "left" or "right"; throws for any other.
    static Look ParseLook(std::string_view text);

protected:
    Look look = Look::Center;
};

}  // namespace Engine::Story
