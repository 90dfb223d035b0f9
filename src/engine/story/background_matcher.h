#pragma once

#include "engine/story/actor_renderer.h"

namespace Engine::Story {

/// Keeps a background's picture fitted to the stage: the picture keeps its proportions and covers
/// the whole reference area, cropped on the longer side, whatever size its texture takes. While
/// it runs it decides the renderer's size; stopping gives the renderer back its texture's size.
/// Main thread only.
class BackgroundMatcher {
public:
    /// Starts at once.
    explicit BackgroundMatcher(Ref<ActorRenderer> renderer);
    BackgroundMatcher(const BackgroundMatcher&) = delete;
    BackgroundMatcher& operator=(const BackgroundMatcher&) = delete;
    ~BackgroundMatcher() { Stop(); }

    /// The size that a picture of `pixels` takes on a stage of `area`.
    static Vector2 Match(Vector2 pixels, Vector2 area);
    void Stop();

private:
    Ref<ActorRenderer> renderer;
};

}  // namespace Engine::Story
