/*
 * Gives the root playables of the object's timeline director one common speed and starts it,
 * moving close to the end first when that speed is negative.
 */
#include "host/ui/timeline_item.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/motion/timeline.h"

namespace Corvane {

void TimelineItem::SetTimeLineSpeed(float speed) {
    const Engine::Ref<Engine::TimelineDirector> director =
        Owner().GetComponent<Engine::TimelineDirector>();
    if (!director) throw Engine::Error("TimelineItem needs a timeline director on its object");
    // The speed is stored in the graph's roots, so the graph has to exist before they are fetched.
    if (!director->IsGraphValid()) director->RebuildGraph();
    if (speed < 0) {
        director->extrapolationMode = Engine::TimelineDirector::WrapMode::None;
        // A timeline of 5 s starts its backward run at 4.999 s.
        const double nearEnd = director->Duration() - 0.001;
        director->initialTime = nearEnd;
        director->SetTime(nearEnd);
    }
    std::vector<Engine::TimelinePlayable>& roots = director->RootPlayables();
    Engine::Log::Info(std::to_string(roots.size()));
    for (Engine::TimelinePlayable& root : roots) root.speed = speed;
    director->Play();
}

}  // namespace Corvane
