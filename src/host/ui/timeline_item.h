#pragma once

#include "engine/scene/behaviour.h"

namespace Corvane {

/// Plays the timeline of its object at a given speed; a negative one plays it backwards from just
/// before its end, and stops at its start. The director keeps what was set last. Main thread only.
class TimelineItem final : public Engine::Behaviour {
public:
    /// Throws when the object has no timeline director.
    void SetTimeLineSpeed(float speed);
};

}  // namespace Corvane
