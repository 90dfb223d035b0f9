/*
 * Holds the picture's size in two plain globals; `SetSize` clamps, so readers never see zero or
 * less.
 */
#include "engine/device/screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

int width = 1280;
int height = 720;

}  // namespace

int Width() {
    return width;
}

int Height() {
    return height;
}

void SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

}  // namespace Engine::Screen
