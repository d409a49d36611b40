#include "GlTestWorld.h"

#include <filesystem>

namespace ps::test {
namespace {

bool Reddish(PngImage::Pixel p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; }

TEST(GlRendererTest, DrawsTheBoxOnTheSkyWithTheUiOnTop) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.MakeCamera({0, 0, -6}, Color::Hex(0x3A6FC4));
    world.MakeBox("Box", {0, 0, 0}, Vec3(2), Material::Create("Red", Color::Hex(0xE02020)));
    world.MakeImage("Corner", {0, 1}, {0, 1}, {160, 160}, Color::Hex(0x20E060));
    world.MakeText("Label", {0.5f, 0}, {0.5f, 0}, {900, 200}, "PAIR SIEGE", 110).color = Color::White();

    const PngImage picture = world.Frames(2);
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "gl_renderer_scene.png";
    ASSERT_TRUE(PngFile::Write(file, picture));
    const int w = picture.width, h = picture.height;
    EXPECT_TRUE(Reddish(picture.At(w / 2, h / 2)));
}

} // namespace
} // namespace ps::test
