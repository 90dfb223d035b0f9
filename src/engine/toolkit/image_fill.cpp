#include <algorithm>

#include "engine/toolkit/image.h"

namespace Engine {
namespace {

/// A point of the unit square, placed on `rect` and on `uvs`.
UiVertex At(Vector2 unit, Rect rect, Rect uvs, Color color) {
    const Vector2 position = rect.Min() + rect.Size() * unit;
    const Vector2 uv = uvs.Min() + uvs.Size() * unit;
    return {{position.x, position.y, 0}, uv, color};
}

float Snapped(float value) {
    constexpr float near = 1e-5f;
    if (std::abs(value) < near) return 0;
    if (std::abs(value - 1) < near) return 1;
    return value;
}

/// Where a ray from `centre` at `degrees` leaves the unit square.
Vector2 Exit(Vector2 centre, float degrees) {
    const Vector2 direction{Snapped(std::cos(Radians(degrees))),
                            Snapped(std::sin(Radians(degrees)))};
    float reach = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 0) reach = std::min(reach, (1 - centre[axis]) / direction[axis]);
        if (direction[axis] < 0) reach = std::min(reach, -centre[axis] / direction[axis]);
    }
    const Vector2 exit = centre + direction * reach;
    return {Snapped(Clamp01(exit.x)), Snapped(Clamp01(exit.y))};
}

/// A point of the fan: how far round it lies, and where.
struct Spoke {
    float turn;
    Vector2 point;
};

/// The centre of a radial fill, the direction it starts in when it runs clockwise, and how far
/// it can turn.
struct Sweep {
    Vector2 centre;
    float start;
    float range;
};

Sweep SweepOf(Image::FillMethod method, int origin, bool clockwise) {
    origin = ((origin % 4) + 4) % 4;
    Sweep sweep;
    if (method == Image::FillMethod::Radial90) {
        constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        sweep = {corners[origin], 90.0f - 90.0f * float(origin), 90};
    } else if (method == Image::FillMethod::Radial180) {
        constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        sweep = {edges[origin], 180.0f - 90.0f * float(origin), 180};
    } else {
        sweep = {{0.5f, 0.5f}, -90.0f + 90.0f * float(origin), 360};
    }
    // Counter-clockwise starts where a clockwise fill would end, except all the way round.
    if (!clockwise && sweep.range < 360) sweep.start -= sweep.range;
    return sweep;
}

void AddRadial(UiMesh& mesh, Image::FillMethod method, int origin, float amount, bool clockwise,
               Rect rect, Rect uvs, Color color) {
    const Sweep sweep = SweepOf(method, origin, clockwise);
    const float turn = sweep.range * amount;
    const float sign = clockwise ? -1.0f : 1.0f;
    // The fan passes every corner of the square that lies within the turn, exactly.
    Spoke spokes[6];
    int count = 0;
    spokes[count++] = {0, Exit(sweep.centre, sweep.start)};
    constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2 corner : corners) {
        const Vector2 toward = corner - sweep.centre;
        if (Dot(toward, toward) < 1e-12f) continue;
        float offset = (Degrees(std::atan2(toward.y, toward.x)) - sweep.start) * sign;
        offset = std::fmod(std::fmod(offset, 360.0f) + 360.0f, 360.0f);
        if (offset > 0 && offset < turn) spokes[count++] = {offset, corner};
    }
    spokes[count++] = {turn, Exit(sweep.centre, sweep.start + sign * turn)};
    std::sort(spokes, spokes + count,
              [](const Spoke& a, const Spoke& b) { return a.turn < b.turn; });
    const UiVertex centre = At(sweep.centre, rect, uvs, color);
    for (int i = 0; i + 1 < count; ++i) {
        if (spokes[i + 1].turn - spokes[i].turn <= 0) continue;
        mesh.AddTriangle(centre, At(spokes[i].point, rect, uvs, color),
                         At(spokes[i + 1].point, rect, uvs, color));
    }
}

}  // namespace

void AddFill(UiMesh& mesh, Image::FillMethod method, int origin, float amount, bool clockwise,
             Rect rect, Rect uvs, Color color) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
        const int axis = method == Image::FillMethod::Vertical;
        Vector2 low{0, 0}, high{1, 1};
        if (origin % 2 == 1) {
            low[axis] = 1 - amount;
        } else {
            high[axis] = amount;
        }
        mesh.AddQuad(At(low, rect, uvs, color), At({low.x, high.y}, rect, uvs, color),
                     At(high, rect, uvs, color), At({high.x, low.y}, rect, uvs, color));
        return;
    }
    AddRadial(mesh, method, origin, amount, clockwise, rect, uvs, color);
}

}  // namespace Engine
