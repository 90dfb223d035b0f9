#pragma once

#include <string_view>

namespace Engine {
class AnimationState;
}

/// What the game's scripts expect of the skeleton runtime beyond its own: a by-name request for
/// an animation that the skeleton lacks is logged in their words and ignored.
namespace Corvane::SpineAdditions {

/// Makes every animation state report a missing animation as the scripts expect. Once, at
/// start-up.
void Install();

/// The report: an error line with the skeleton's name and the animation's.
void ReportMissing(const Engine::AnimationState& state, std::string_view animationName);

}  // namespace Corvane::SpineAdditions
