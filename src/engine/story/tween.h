#pragma once

#include <functional>
#include <memory>

#include "engine/motion/ease.h"
#include "engine/story/command.h"

namespace Engine::Story {

/// Which change animates one property of an actor now. A change takes the claim when it starts;
/// an older change that sees the claim taken ends where it stands, done, and leaves the property
/// to the newer one. The claim outlives its owner, so a change that outlives the actor ends too.
/// Main thread only.
class Claim {
public:
    class Hold {
    public:
        bool Held() const { return *counter == taken; }

    private:
        friend class Claim;
        Hold(std::shared_ptr<unsigned> counter, unsigned taken)
            : counter(std::move(counter)), taken(taken) {}
        std::shared_ptr<unsigned> counter;
        unsigned taken;
    };

    /// Takes the property from whichever change held it.
    Hold Take() { return {counter, ++*counter}; }

private:
    std::shared_ptr<unsigned> counter = std::make_shared<unsigned>(0);
};

/// Takes `claim` and runs `step` with the eased t from 0 to 1 over `duration` seconds, once a
/// frame, and with 1 last; a cancelled token goes to 1 at once. When a newer change takes the
/// claim, this one ends at once, done, without its last step.
Task Tween(Claim& claim, float duration, Ease easing, CancellationToken token,
           std::function<void(float)> step);

}  // namespace Engine::Story
