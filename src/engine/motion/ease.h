#pragma once

namespace Engine {

/// How a tween's progress is shaped over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  ///< What a tween uses unless told otherwise.
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// The eased progress for a linear `t` from 0 to 1. Each curve starts at 0 and ends at exactly 1;
/// the back curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Engine
