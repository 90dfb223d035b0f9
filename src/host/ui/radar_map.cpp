/*
 * Builds the radar chart's mesh from its settings and values. Setters store a value and mark the
 * mesh dirty; `Fill` then recomputes the spokes and lets `DrawRadar` and `DrawData` append to
 * shared buffers, which it copies out and empties. `SetData` either replaces the values at once or
 * starts a task that blends them step by step. Only one such task may run, since it writes the
 * same values that the drawing reads.
 */
#include "host/ui/radar_map.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace Corvane {

using Engine::Color;
using Engine::Vector2;

namespace {

/// A colour as 8-bit channels, back on the scale of 1.
Color Quantized(Color color) {
    // Rounds to the nearest of 256 levels: 0.5 becomes 128 / 255, about 0.502.
    const auto channel = [](float value) {
        return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255) / 255;
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void RadarMap::Awake() {
    Graphic::Awake();
    // The side count is a public field and may be negative here, which gives an empty list.
    m_Values.assign(static_cast<std::size_t>(std::max(0, m_SideCount)), 0.0f);
}

void RadarMap::OnDisable() {
    twnner.Stop();
    Graphic::OnDisable();
}

void RadarMap::SetSideCount(int count) {
    // Both limits are tested before anything changes, so a refused count leaves the chart as it
    // was.
    if (count < 0) throw Engine::Error("SideCount cannot be negative: " + std::to_string(count));
    if (count > maxCount) {
        throw Engine::Error("SideCount cannot be above {}: {}", maxCount, count);
    }
    if (count != m_SideCount) {
        m_SideCount = count;
        m_Values.resize(static_cast<std::size_t>(count), 0.0f);
    }
    SetMeshDirty();
}

void RadarMap::SetSplit(int value) {
    // Values below 1 are accepted and simply draw no bands.
    if (value > maxCount) throw Engine::Error("Split cannot be above {}: {}", maxCount, value);
    m_Split = value;
    SetMeshDirty();
}

void RadarMap::SetRadius(float value) {
    m_Radius = value;
    SetMeshDirty();
}

void RadarMap::SetLineColor(Color value) {
    m_LineColor = value;
    SetMeshDirty();
}

void RadarMap::SetWidth(float value) {
    m_Width = value;
    SetMeshDirty();
}

void RadarMap::SetData(std::vector<float> values, bool useAnmi) {
    const int count = static_cast<int>(values.size());
    if (m_SideCount != count) Engine::Log::Error("数据应尽量和雷达图边数保持一致");
    // Must come before the animation copies `m_Values`: the start then has the new length, and
    // added spokes grow from 0. A refused count throws before the running animation is stopped.
    SetSideCount(count);
    twnner.Stop();
    if (!useAnmi) {
        m_Values = std::move(values);
        SetMeshDirty();
        return;
    }
    // Starts from the values now shown, so interrupting an animation causes no jump.
    twnner = StartTask(StartAnim(m_Values, std::move(values)));
}

Engine::Task RadarMap::StartAnim(std::vector<float> start, std::vector<float> end) {
    m_Values = start;
    int counter = 1;
    co_await Engine::Seconds(0.01);
    while (true) {
        // Runs from 0.02 at step 1 to 1 at step 50; a value going from 0 to 1 stands at 0.5 after
        // step 25.
        const float t = std::clamp(float(counter) / 50, 0.0f, 1.0f);
        // `SetSideCount` can resize `m_Values` between steps, so all three lengths are tested each
        // time.
        for (std::size_t i = 0; i < m_Values.size() && i < start.size() && i < end.size(); ++i) {
            m_Values[i] = start[i] + t * (end[i] - start[i]);
        }
        SetMeshDirty();
        if (++counter > 50) co_return;
        co_await Engine::Seconds(0.01);
    }
}

void RadarMap::Add(Vector2 at, Color color) const {
    m_Vertexs.push_back({{at.x, at.y, 0}, {0, 0}, color});
}

void RadarMap::Fill(Engine::UiMesh& mesh) const {
    std::vector<Vector2> spokes;
    spokes.reserve(static_cast<std::size_t>(std::max(0, m_SideCount)));
    for (int i = 0; i < m_SideCount; ++i) {
        const float angle = 6.2831855f / float(m_SideCount) * float(i);
        // Sine for x and cosine for y start at the top: with 4 spokes, spoke 1 lies to the right.
        spokes.push_back({m_Radius * std::sin(angle), m_Radius * std::cos(angle)});
    }
    // The bands go first so that the data polygon's triangles come after them and cover them.
    DrawRadar(spokes);
    DrawData(spokes);
    mesh.vertices.assign(m_Vertexs.begin(), m_Vertexs.end());
    mesh.indices.assign(m_Triangles.begin(), m_Triangles.end());
    m_Vertexs.clear();
    m_Triangles.clear();
}

void RadarMap::DrawRadar(const std::vector<Vector2>& spokes) const {
    if (m_Split < 1 || spokes.empty()) return;
    const Color color = Quantized(m_LineColor);
    const auto n = static_cast<std::uint32_t>(spokes.size());
    for (int k = 1; k <= m_Split; ++k) {
        const std::uint32_t base = static_cast<std::uint32_t>(m_Vertexs.size());
        for (std::uint32_t i = 0; i < n; ++i) {
            const Vector2 point = spokes[i] / float(m_Split) * float(k);
            const float length = Engine::Length(point);
            // A point at the centre has no direction; zero avoids the division and gives it no
            // thickness.
            const Vector2 along = length > 0.00001f ? point / length : Vector2{};
            const float value = i < m_Values.size() ? m_Values[i] : 0;
            // The bands follow the data, scaled by the value itself; screens rely on it.
            const Vector2 centre = point * (value - m_MinValue);
            Add(centre - along * m_Width, color);
            Add(centre + along * m_Width, color);
        }
        const std::uint32_t wrap = 2 * n;
        for (std::uint32_t i = 0; i < n; ++i) {
            // Each spoke owns an inner and an outer vertex, and the remainder closes the ring.
            // With 3 spokes, the last one has a = 4 and makes triangles 4, 5, 0 and 0, 5, 1.
            const std::uint32_t a = 2 * i;
            m_Triangles.insert(m_Triangles.end(),
                               {base + a, base + a + 1, base + (a + 2) % wrap,
                                base + (a + 2) % wrap, base + a + 1, base + (a + 3) % wrap});
        }
    }
}

void RadarMap::DrawData(const std::vector<Vector2>& spokes) const {
    // The public side count can differ from the number of values; the polygon is then left out, as
    // the loop below indexes both lists together.
    if (m_Values.size() != spokes.size()) return;
    const float range = m_MaxValue - m_MinValue;
    if (range == 0) return;
    const Color color = Quantized(GetColor());
    const auto centre = static_cast<std::uint32_t>(m_Vertexs.size());
    Add({0, 0}, color);
    const auto n = static_cast<std::uint32_t>(spokes.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        // The minimum falls on the centre and the maximum on the full radius; with the default
        // limits, 0 lies at a quarter of it. Values outside the limits are not cut.
        Add(spokes[i] * (m_Values[i] - m_MinValue) / range, color);
    }
    // A fan around the centre: 3 spokes give (1, 2), (2, 3) and the closing (3, 1), counted from
    // the centre vertex.
    for (std::uint32_t j = 2; j <= n + 1; ++j) {
        if (j <= n) {
            m_Triangles.insert(m_Triangles.end(), {centre, centre + j - 1, centre + j});
        } else {
            m_Triangles.insert(m_Triangles.end(), {centre, centre + n, centre + 1});
        }
    }
}

}  // namespace Corvane
