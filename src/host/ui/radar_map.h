#pragma once

#include "engine/toolkit/graphic.h"

namespace Corvane {

/// A radar chart drawn as its own mesh: `Split` closed bands over `SideCount` spokes, scaled by
/// the data so that they move with it, and a filled data polygon in the graphic's colour over
/// them. Spoke 0 points up and the others follow clockwise. Values may be set at once or in 50
/// steps 0.01 s apart; deactivating the object ends such an animation.
///
/// A negative `SideCount` is an error, and so is a `SideCount` or `Split` above `maxCount`, whose
/// mesh would not fit in memory. Equal `m_MinValue` and `m_MaxValue` leave the data polygon
/// out rather than divide by zero. Main thread only.
class RadarMap final : public Engine::Graphic {
public:
    static constexpr int maxCount = 1024;

    int m_SideCount = 6;
    int m_Split = 3;
    float m_Radius = 100;
    Engine::Color m_LineColor{1, 0, 0, 1};
    float m_Width = 1;  ///< Half a band's thickness, along the spoke.
    float m_MinValue = -0.33333f;
    float m_MaxValue = 1;

    int SideCount() const { return m_SideCount; }
    /// Keeps the first values and pads with zeros.
    void SetSideCount(int count);
    int Split() const { return m_Split; }
    void SetSplit(int value);
    float Radius() const { return m_Radius; }
    void SetRadius(float value);
    Engine::Color LineColor() const { return m_LineColor; }
    void SetLineColor(Engine::Color value);
    float Width() const { return m_Width; }
    void SetWidth(float value);

    /// Takes as many spokes as there are values, and says so in the log when that changes them.
    void SetData(std::vector<float> values, bool useAnmi = false);
    const std::vector<float>& Values() const { return m_Values; }

private:
    void Awake() override;
    void OnDisable() override;
    void Fill(Engine::UiMesh& mesh) const override;
    void DrawRadar(const std::vector<Engine::Vector2>& spokes) const;
    void DrawData(const std::vector<Engine::Vector2>& spokes) const;
    void Add(Engine::Vector2 at, Engine::Color color) const;
    Engine::Task StartAnim(std::vector<float> start, std::vector<float> end);

    std::vector<float> m_Values = std::vector<float>(6);
    // Reused by every build, which empties them at its end.
    mutable std::vector<Engine::UiVertex> m_Vertexs;
    mutable std::vector<std::uint32_t> m_Triangles;
    Engine::TaskHandle twnner;
};

}  // namespace Corvane
