// The kept picture: frames where nothing changed draw and show nothing new, and whatever does
// change after such a stretch is drawn and shown, with the same pixels a whole redraw gives; a
// change of the UI alone draws no 3D.
#include "GlTestWorld.h"

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderState.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UISystem.h"

#include <cstdlib>
#include <functional>

namespace ps {
namespace {

using test::GlTestWorld;
using Pixel = PngImage::Pixel;

const Color Sky{0.2f, 0.3f, 0.5f};
const Color Red{0.9f, 0.1f, 0.1f};
const Color Green{0.1f, 0.8f, 0.2f};
const Color Yellow{0.95f, 0.85f, 0.1f};

MaterialRef Unlit(const char* name, Color c) {
    auto m = Material::Create(name, c);
    m->unlit = true;
    return m;
}
bool Near(Pixel p, Color c) {
    auto close = [](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= 6; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}
Pixel At(const PngImage& image, Vec2 p) {
    return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
}
// Pixels that differ between two pictures of the same size.
int Differences(const PngImage& a, const PngImage& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        n += a.rgba[i] != b.rgba[i];
    return n;
}

struct PictureKeptTest : ::testing::Test {
    GlTestWorld world;
    MeshRenderer* box = nullptr;
    Image* left = nullptr;
    Image* right = nullptr;

    // A box in the middle of the 3D picture, an image in each upper corner.
    bool Build() {
        if (!world.Open()) return false;
        world.PlainSky();
        world.MakeCamera({0, 0, -10}, Sky);
        box = &world.MakeBox("Box", {0, 0, 0}, {2, 2, 2}, Unlit("Red", Red));
        left = &world.MakeImage("Left", {0, 1}, {0, 1}, {120, 120}, Green, {20, -20});
        right = &world.MakeImage("Right", {1, 1}, {1, 1}, {120, 120}, Green, {-20, -20});
        return true;
    }
    WindowDriver::Result Run(int frames) {
        WindowDriver::Options options;
        options.frames = static_cast<std::uint64_t>(frames);
        options.fixedFrameLength = 1.0f / 60;
        return world.driver->Run(options);
    }
    Vec2 Middle() {
        const RenderState& s = world.engine.GetSystem<RenderState>();
        return {s.width * 0.5f, s.height * 0.5f};
    }
    // What the window was last given: the back buffer as it was swapped, since a frame that is
    // not shown writes nothing into it.
    PngImage Shown() { return *world.Renderer().ReadPixels(); }
    Vec2 CentreOf(const Image& image) {
        return world.engine.GetSystem<UISystem>().ScreenRectOf(image.GameObject()).Center();
    }
};

TEST_F(PictureKeptTest, AStillPictureIsShownOnceAndAChangeAfterAnIdleStretchIsShown) {
    if (!Build()) GTEST_SKIP() << "no display to open a window on: " << world.error;
    Run(2);
    const std::uint64_t drawn = world.Renderer().FramesDrawn();
    const auto idle = Run(60);
    EXPECT_EQ(idle.framesShown, 0u) << "nothing moved, so nothing new was shown";
    EXPECT_EQ(world.Renderer().FramesDrawn(), drawn);
    EXPECT_EQ(world.Renderer().FramesKept(), 60u + (2 - drawn));

    right->color = Yellow;
    const auto changed = Run(1);
    EXPECT_EQ(changed.framesShown, 1u);
    const RenderStats& stats = world.Renderer().Stats();
    EXPECT_LT(stats.pixelsDrawn, 200 * 200) << "only around the image that changed";
    EXPECT_EQ(stats.scenePixelsDrawn, 0) << "the UI alone changed: the kept 3D picture is laid under it";
    const PngImage shown = Shown();
    EXPECT_TRUE(Near(At(shown, CentreOf(*right)), Yellow)) << "the change is on the screen";
    EXPECT_TRUE(Near(At(shown, CentreOf(*left)), Green));
    EXPECT_TRUE(Near(At(shown, Middle()), Red)) << "the kept 3D picture is still there";

    // After another still stretch, a change in the 3D picture alone.
    Run(30);
    box->GameObject().GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(Run(1).framesShown, 1u);
    EXPECT_GT(world.Renderer().Stats().scenePixelsDrawn, 0);
    const PngImage moved = Shown();
    EXPECT_TRUE(Near(At(moved, Middle()), Sky)) << "where the box was";
    EXPECT_TRUE(Near(At(moved, CentreOf(*right)), Yellow));
}

TEST_F(PictureKeptTest, WhatIsRedrawnInPlacesMatchesAWholeRedraw) {
    if (!Build()) GTEST_SKIP() << "no display to open a window on: " << world.error;
    MeshRenderer& second = world.MakeBox("Second", {-2.5f, -2.5f, 0}, {1, 1, 1}, Unlit("Green", Green));
    Text& label = world.MakeText("Label", {0.5f, 0}, {0.5f, 0}, {300, 60}, "12", 40);
    ParticleSystem* sparks = world.engine.GetScene().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    // An image wider than the mask that clips it: widening the mask shows more of it, though the
    // image itself does not change.
    RectTransform& mask = world.Element("Mask", {0.5f, 0}, {0.5f, 0}, {200, 120}, {0, 200});
    mask.GameObject().AddComponent<RectMask>();
    SceneObject* masked = world.engine.GetScene().CreateObject("Masked", &mask.GetTransform());
    RectTransform::Of(*masked).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {440, 80});
    masked->AddComponent<Image>()->color = Yellow;
    Run(3);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a box moved",
         [&] {
             box->GameObject().GetTransform().SetPosition({1.5f, 1, 0});
         }},
        {"a box turned", [&] { second.GameObject().GetTransform().SetRotation(Quat(Vec3(0.3f, 0.7f, 0))); }},
        {"a material's colour", [&] { box->GetMaterial(0)->color = Yellow; }},
        {"an image's colour", [&] { left->color = Red; }},
        {"an image switched off", [&] { right->GameObject().SetActive(false); }},
        {"a text", [&] { label.text = "345"; }},
        {"a text moved over the 3D picture",
         [&] {
             label.Rect().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60});
         }},
        {"a mask widened",
         [&] {
             mask.Place({0.5f, 0}, {0.5f, 0}, {360, 120}, {0, 200});
         }},
        {"particles", [&] { sparks->Emit(12); }},
        {"the particles gone", [&] { sparks->Clear(); }},
        {"a box removed", [&] { world.engine.GetScene().Destroy(&second.GameObject()); }},
        {"the sky", [&] { Camera::Main()->backgroundColor = Green; }},
    };
    for (const Change& c : changes) {
        c.make();
        Run(1);
        const PngImage kept = *world.Renderer().ReadPicture();
        const PngImage shown = Shown();
        world.Renderer().Invalidate();
        world.Renderer().DrawFrame();
        const PngImage whole = *world.Renderer().ReadPixels();
        EXPECT_EQ(Differences(kept, whole), 0) << c.what;
        EXPECT_EQ(Differences(shown, whole), 0) << c.what << ": on the screen";
    }
    // Under Xvfb the swap copies, so after its first checks the renderer copied only what
    // changed into the back buffer: the later changes above checked those partial copies.
    EXPECT_TRUE(world.Renderer().BackBufferKept());
}

} // namespace
} // namespace ps
