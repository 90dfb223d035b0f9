/*
 * Shapes linear progress with one `in` formula for each family of curves. An out curve is the same
 * formula turned about the centre, 1 - in(1 - t), and `InOut` joins both at half size. `Evaluate`
 * handles the ends first, so rounding cannot shift them.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

// Negative until t reaches about 0.63; at 0.5 it is about -0.088.
float InBack(float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Runs `in` over the first half and its mirror over the second.
template <class In>
float InOut(float t, In in) {
    // With `quad`, 0.25 gives 0.25 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const auto sine = [](float x) { return 1 - std::cos(x * pi / 2); };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return 1 - sine(1 - t);
        case Ease::InOutSine: return InOut(t, sine);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return 1 - quad(1 - t);
        case Ease::InOutQuad: return InOut(t, quad);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return 1 - cubic(1 - t);
        case Ease::InOutCubic: return InOut(t, cubic);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::InOutBack: return InOut(t, InBack);
    }
    return t;
}

}  // namespace Engine
