#include "render_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Pixel = std::array<int, 4>;

class CameraTest : public RenderTest {};

TEST_F(CameraTest, ClearsItsViewportToItsBackground) {
    const Ref<Camera> left = MakeCamera({0, 0, 1, 1});
    left->rect = {0, 0, 0.5f, 1};
    const Ref<Camera> right = MakeCamera({1, 0, 0, 1});
    right->rect = {0.5f, 0, 0.5f, 1};
    Step();
    EXPECT_EQ(ScreenPixel(10, 30), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(ScreenPixel(50, 30), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Testing
