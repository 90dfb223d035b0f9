#pragma once

#include "engine/story/actor.h"

namespace Engine::Story {

/// A background: an actor that covers the reference area behind the characters.
class BackgroundActor : public Actor {};

}  // namespace Engine::Story
