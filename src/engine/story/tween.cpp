#include "engine/story/tween.h"

#include "engine/scene/time.h"

namespace Engine::Story {

namespace {

Task Run(Claim::Hold hold, float duration, Ease easing, CancellationToken token,
         std::function<void(float)> step) {
    const double start = Time::Now();
    while (duration > 0 && !token.IsCancelled() && hold.Held()) {
        const float t = float((Time::Now() - start) / duration);
        if (t >= 1) break;
        step(Evaluate(easing, t));
        co_await NextFrame();
    }
    if (hold.Held()) step(1);
}

}  // namespace

Task Tween(Claim& claim, float duration, Ease easing, CancellationToken token,
           std::function<void(float)> step) {
    // Taken now, not when the task first runs, so that the changes own the property in the order
    // in which they were asked for.
    return Run(claim.Take(), duration, easing, std::move(token), std::move(step));
}

}  // namespace Engine::Story
