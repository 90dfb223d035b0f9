/*
 * Checks the mesh that a radar chart builds from its values, the limits on its shape settings, and
 * how the values change at once or over time. Tests set the chart up from Lua, then call `Built`,
 * which runs a frame before handing over the mesh, or read `Values` directly. Bands come first in
 * the vertex list and the value polygon last, so the indices used here depend on the band and side
 * counts.
 */
#include <cmath>

#include "host/ui/radar_map.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::RadarMap;
using testing::HasSubstr;

class RadarMapTest : public Testing::UiTest {
protected:
    RadarMapTest() {
        const Ref<SceneObject> object = SceneObject::Create("radar", &canvas->Owner());
        object->AddComponent<RectLayout>();
        chart = object->AddComponent<RadarMap>();
        Name("chart", *chart);
    }
    const UiMesh& Built() {
        Step();
        return chart->Mesh();
    }
    // Looks at x and y alone; a mesh with no vertices passes.
    static bool Finite(const UiMesh& mesh) {
        return std::ranges::all_of(mesh.vertices, [](const UiVertex& v) {
            return std::isfinite(v.position.x) && std::isfinite(v.position.y);
        });
    }

    Ref<RadarMap> chart;
};

TEST_F(RadarMapTest, DrawsBandsThatFollowTheDataUnderThePolygon) {
    Lua("chart:SetData({1, 1, 1, 1, 1, 1}); chart.color = Engine.Color.New(0, 0, 1, 0.5)");
    const UiMesh& mesh = Built();
    // Three bands of 12 vertices, two for each of the 6 sides, then the polygon's centre and 6
    // corners: 36 + 7 = 43. Each band takes 12 triangles and the polygon 6, which gives 108 + 18 =
    // 126 indices.
    ASSERT_EQ(mesh.vertices.size(), 3u * 12 + 7);
    EXPECT_EQ(mesh.indices.size(), 3u * 12 * 3 + 6 * 3);
    const float scale = 1 + 0.33333f;
    // The outer band's outer point on spoke 0, straight up, and the polygon's corner there.
    EXPECT_FLOAT_EQ(mesh.vertices[2 * 12 + 1].position.y, 100 * scale + 1);
    EXPECT_NEAR(mesh.vertices[36 + 1].position.y, 100, 1e-4);
    EXPECT_NEAR(mesh.vertices[36 + 2].position.x, 100 * std::sin(6.2831855f / 6), 1e-3)
        << "clockwise";
    EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 1}));
    // An alpha of 0.5 is 127.5 in a byte, so the mesh holds 128/255.
    EXPECT_EQ(mesh.vertices[36].color, (Color{0, 0, 1, 128.0f / 255}));
    // The centre is vertex 36 and the corners are 37 to 42, so the last triangle joins corner 42
    // back to 37.
    EXPECT_EQ((std::vector<std::uint32_t>(mesh.indices.end() - 3, mesh.indices.end())),
              (std::vector<std::uint32_t>{36, 42, 37}))
        << "the fan closes on the first corner";
}

TEST_F(RadarMapTest, ShapeSettingsAndTheirEdges) {
    Lua("chart.Split = 0");
    EXPECT_EQ(Built().vertices.size(), 7u) << "no bands, still the polygon";
    Lua("chart.SideCount = 0");
    // `Split` is still 0, so the one vertex left is the polygon's centre, with no triangle to use
    // it.
    EXPECT_EQ(Built().vertices.size(), 1u);
    EXPECT_TRUE(Built().indices.empty());
    EXPECT_THAT(LuaFailure("chart.SideCount = -1"), HasSubstr("negative"));
    EXPECT_THAT(LuaFailure("chart.SideCount = 2^31 - 1"), HasSubstr("above 1024"));
    EXPECT_THAT(LuaFailure("chart.Split = 1e9"), HasSubstr("above 1024"));

    // A range of 0 must not put NaN or infinity into the mesh through a division. Three values
    // also turn the side count from 0 to 3, so two bands of 6 vertices remain.
    chart->m_MaxValue = chart->m_MinValue;
    Lua("chart.Split = 2; chart:SetData({0.5, 1, 0})");
    EXPECT_TRUE(Finite(Built()));
    EXPECT_EQ(Built().vertices.size(), 2u * 6) << "no polygon without a range";
    EXPECT_EQ(TakeErrors("数据应尽量和雷达图边数保持一致"), 1);
}

TEST_F(RadarMapTest, ChangingTheSideCountKeepsTheFirstValues) {
    Lua("chart:SetData({1, 2, 3, 4, 5, 6}); chart.SideCount = 4");
    EXPECT_EQ(chart->Values(), (std::vector<float>{1, 2, 3, 4}));
    // The two values cut off at 4 sides are gone: growing back to 6 fills with 0, not with 5 and
    // 6.
    Lua("chart.SideCount = 6");
    EXPECT_EQ(chart->Values(), (std::vector<float>{1, 2, 3, 4, 0, 0}));
    // Five values for six sides log one error, yet are taken, and the side count follows them.
    Lua("chart:SetData({1, 2, 3, 4, 5})");
    EXPECT_EQ(TakeErrors("数据应尽量和雷达图边数保持一致"), 1);
    EXPECT_EQ(chart->SideCount(), 5);
}

TEST_F(RadarMapTest, AnimatesToItsValuesAndAnotherCallTakesOver) {
    // The first call sets its values at once; `true` makes the second move towards its own over
    // time.
    Lua("chart:SetData({0, 0, 0, 0, 0, 0}); chart:SetData({1, 1, 1, 1, 1, 1}, true)");
    Advance(0.2);
    const float reached = chart->Values()[0];
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    Lua("chart:SetData({0, 0, 0, 0, 0, 0}, true)");
    Step();
    EXPECT_NEAR(chart->Values()[0], reached, 0.1) << "starts from where the first had got";
    Advance(1);
    // Compared exactly, so the animation has to finish on the target itself and not merely close
    // to it.
    EXPECT_EQ(chart->Values(), std::vector<float>(6, 0.0f)) << "ends exactly on its values";
}

}  // namespace
