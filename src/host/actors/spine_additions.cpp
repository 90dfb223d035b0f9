/*
 * Routes a request for an animation that a skeleton lacks to an error line, through one static
 * hook shared by the animation states.
 */
#include "host/actors/spine_additions.h"

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace Corvane::SpineAdditions {

void Install() {
    Engine::AnimationState::missingAnimation = &ReportMissing;
}

void ReportMissing(const Engine::AnimationState& state, std::string_view animationName) {
    Engine::Log::Error("未找到动画，  spine 名称：{}  {}",
                       state.Data()->SkeletonDataRef()->skeletonName, animationName);
}

}  // namespace Corvane::SpineAdditions
