/*
 * Sets up the host for the actor tests and loads their characters. The constructor opens a package
 * with an empty Lua Main before it starts the host and then the manager. The loaders pack the
 * engine tests' character files with one-colour PNGs into a zip in memory and load the asset from
 * that bundle, so a single pixel tells which part was drawn.
 */
#include "actors_test.h"

#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/base/files.h"

namespace Testing {

using namespace Engine;

namespace {

std::string SolidPng(Color color) {
    const Ref<Texture> texture = Texture::Create(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, color);
    }
    return texture->EncodeToPng();
}

std::string Fixture(const std::string& name) {
    return Files::Read(std::string(TEST_FOLDER) + "/../../engine/" + name);
}

}  // namespace

ActorsTest::ActorsTest() {
    OpenPackage({{"lua/Main.lua", "function Main() end"}});
    StartHost();
    Manager().InitStart();
}

Ref<PuppetData> ActorsTest::LoadFace() {
    const std::map<std::string, std::string> files{{"face.puppet", Fixture("puppet/face.puppet")},
                                                   {"skin.png", SolidPng({1, 1, 0, 1})},
                                                   {"lips.png", SolidPng({1, 0, 0, 1})}};
    return Bundle::FromBytes(BuildZip(files), "face.bundle")->LoadAsset<PuppetData>("face");
}

Ref<SkeletonData> ActorsTest::LoadHero() {
    const std::map<std::string, std::string> files{
        {"hero.skeleton", Fixture("skeleton/hero.skeleton")},
        {"body.png", SolidPng({0, 1, 0, 1})},
        {"sleeve.png", SolidPng({1, 0, 0, 1})}};
    return Bundle::FromBytes(BuildZip(files), "hero.bundle")->LoadAsset<SkeletonData>("hero");
}

Pixel ActorsTest::PixelOf(const Bitmap& image, int x, int y) {
    // Four bytes a pixel, row by row: (16, 10) in an image 32 wide starts at byte (10 * 32 + 16) *
    // 4 = 1344. The coordinates are not checked against the image.
    const auto* p = reinterpret_cast<const std::uint8_t*>(image.pixels.data()) +
                    (std::size_t(y) * image.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace Testing
