#pragma once

#include "engine/story/actor_renderer.h"
#include "engine/story/configuration.h"

namespace Engine::Story {

/// Keeps a background's picture fitted to the stage as the backgrounds' configuration asks, its
/// proportions kept, whatever size its texture takes. While it runs it decides the renderer's
/// size; stopping gives the renderer back its texture's size. Main thread only.
class BackgroundMatcher {
public:
    using Match = BackgroundsConfiguration::Match;

    /// Starts at once, with the configuration's settings as they are now.
    BackgroundMatcher(const BackgroundsConfiguration& configuration, Ref<ActorRenderer> renderer)
        : BackgroundMatcher(configuration.matchMode, std::move(renderer)) {}
    BackgroundMatcher(Match mode, Ref<ActorRenderer> renderer);
    BackgroundMatcher(const BackgroundMatcher&) = delete;
    BackgroundMatcher& operator=(const BackgroundMatcher&) = delete;
    ~BackgroundMatcher() { Stop(); }

    /// The size that a picture of `pixels` takes on a stage of `area`.
    static Vector2 Fit(Vector2 pixels, Vector2 area, Match mode);
    void Stop();

private:
    Ref<ActorRenderer> renderer;
};

}  // namespace Engine::Story
