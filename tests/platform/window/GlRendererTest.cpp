/*
 * Draws small scenes through the OpenGL renderer and judges the result by reading pixels and draw
 * statistics back. Each test builds a GlTestWorld of its own, so no scene or setting passes from
 * one to the next. The window has to be opened first, because the renderer belongs to the driver
 * that opening creates. After that a test places objects, runs frames, and finds the pixels to
 * check by projecting world points through the camera or by asking the UI system for a screen
 * rectangle. Colours that must match closely come from unlit materials or UI images, while lit
 * surfaces are compared by hue or relative brightness.
 */
#include "GlTestWorld.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UISystem.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace ps::test {
namespace {

using Pixel = PngImage::Pixel;

// Judges hue rather than an exact value, because lighting scales the colour. A red of 0xE02020
// shaded to 60% is about 134,19,19 and still passes, while a white or grey never does.
bool Reddish(Pixel p) {
    return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60;
}
bool Near(Pixel p, Color c, int tolerance = 6) {
    auto close = [&](int v, float f) {
        return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= tolerance;
    };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}
// The sum runs from 0 for black to 765 for white. The brightness limits in the tests are on this
// scale, so "below 20" means nearly black.
int Brightness(Pixel p) {
    return p.r + p.g + p.b;
}
::testing::AssertionResult Is(Pixel p, Color c, const char* what) {
    if (Near(p, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b) << " expected "
           << c.r * 255 << "," << c.g * 255 << "," << c.b * 255;
}
// Projected points may fall outside the picture, so both coordinates are clamped and the nearest
// border pixel is read. The image must hold at least one pixel, since std::clamp needs a lower
// bound that does not exceed the upper.
Pixel At(const PngImage& image, Vec2 p) {
    return image.At(std::clamp(static_cast<int>(p.x), 0, image.width - 1),
                    std::clamp(static_cast<int>(p.y), 0, image.height - 1));
}
// Without lighting the material's own colour reaches the picture, which lets tests compare pixels
// with it closely.
MaterialRef Unlit(const char* name, Color c) {
    auto m = Material::Create(name, c);
    m->unlit = true;
    return m;
}

TEST(GlRendererTest, DrawsTheBoxOnTheSkyWithTheUiOnTopIntoAScreenshot) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    const Color sky = Color::Hex(0x3A6FC4), uiGreen = Color::Hex(0x20E060);
    world.MakeCamera({0, 0, -6}, sky);
    world.MakeBox("Box", {0, 0, 0}, Vec3(2), Material::Create("Red", Color::Hex(0xE02020)));
    world.MakeImage("Corner", {0, 1}, {0, 1}, {160, 160}, uiGreen);
    Text& label = world.MakeText("Label", {0.5f, 0}, {0.5f, 0}, {900, 200}, "PAIR SIEGE", 110);
    label.color = Color::White();

    const test::TempFolder folder;
    const auto file = folder / "gl_renderer_scene.png";
    WindowDriver::Options options;
    options.fixedFrameLength = 1.0f / 60;
    // The screenshot is asked for at frame 2 and no frame count is set here; the check on
    // result.frames expects the run to end with that frame.
    options.screenshot = {file, 2};
    const auto result = world.driver->Run(options);
    EXPECT_EQ(result.frames, 2u);
    ASSERT_TRUE(result.screenshotWritten);
    std::string error;
    const auto picture = PngFile::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, world.window.DrawableWidth());
    ASSERT_EQ(picture->height, world.window.DrawableHeight());
    const int w = picture->width, h = picture->height;

    EXPECT_TRUE(Reddish(picture->At(w / 2, h / 2)));
    // The image has its anchor and pivot in the top-left corner and picture rows count from the
    // top, so pixel 10,10 lies inside it.
    EXPECT_TRUE(Is(picture->At(10, 10), uiGreen, "UI corner"));
    // Both samples sit in the middle column, one above the box and one below it, so the comparison
    // is between heights of the sky alone.
    const Pixel skyTop = picture->At(w / 2, h / 5), skyLow = picture->At(w / 2, h * 3 / 4);
    EXPECT_FALSE(Reddish(skyTop));
    EXPECT_GT(skyTop.b, skyTop.r + 40);
    EXPECT_GT(Brightness(skyTop), Brightness(skyLow)) << "the sky lightens towards the top";

    // Glyphs cover part of the text's rectangle, not all of it, and nothing outside it is white.
    const UIRect r = world.engine.GetSystem<UISystem>().ScreenRectOf(label.GameObject());
    int white = 0, total = 0, whiteOutside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Pixel p = picture->At(x, y);
            const bool isWhite = p.r > 220 && p.g > 220 && p.b > 220;
            // Half a pixel is added because a pixel's centre, not its corner, decides whether it
            // belongs to the rectangle.
            if (r.Contains({x + 0.5f, y + 0.5f})) {
                ++total;
                white += isWhite;
            } else {
                whiteOutside += isWhite;
            }
        }
    // Of 180000 pixels in a 900 by 200 rectangle, more than 1800 and fewer than 90000 must be
    // white. The lower limit catches missing text, the upper one glyphs drawn as solid blocks.
    EXPECT_GT(white, total / 100) << "text pixels in " << r.X() << "," << r.Y() << " " << r.Width() << "x"
                                  << r.Height();
    EXPECT_LT(white, total / 2);
    EXPECT_EQ(whiteOutside, 0);
}

TEST(GlRendererTest, BoxesSharingAMeshAreOneDrawCallWhateverTheirColours) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    // The tiny z offset keeps the view from being exactly vertical, where a vertical up vector
    // would leave the camera's sideways axis undefined.
    Camera& camera = world.MakeCamera({0, 12, -0.01f}, Color::Black());
    camera.GetTransform().LookAt({0, 0, 0});
    // Blob shadows are switched off so the draw count below is about the sky and the boxes alone.
    world.Renderer().Settings().blobShadows = false;
    const Color colours[3] = {Color::Hex(0xE03030), Color::Hex(0x30C040), Color::Hex(0x3050E0)};
    MaterialRef materials[3];
    for (int i = 0; i < 3; ++i)
        materials[i] = Unlit("Tile", colours[i]);
    std::vector<MeshRenderer*> tiles;
    // Integer division gives five columns and six rows. Tile 13 is in column 3, row 2, at x 1.2
    // and z -0.6, with colour 13 % 3 = 1. A pitch of 1.2 leaves gaps of 0.2 between tiles one unit
    // wide.
    for (int i = 0; i < 30; ++i)
        tiles.push_back(&world.MakeBox("Tile", {(i % 5 - 2) * 1.2f, 0, (i / 5 - 2.5f) * 1.2f}, {1, 0.2f, 1},
                                       materials[i % 3]));

    const PngImage picture = world.Frames(2);
    const RenderStats stats = world.Renderer().Stats();
    EXPECT_EQ(stats.meshInstances, 30);
    EXPECT_LE(stats.drawCalls, 2) << "the sky and one instanced batch";
    // Each instance kept its own material's colour.
    for (int i : {0, 1, 2, 13, 29}) {
        // The boxes are 0.2 high, so 0.1 above the centre is the middle of the top face, the side
        // the camera sees.
        const Vec3 p = camera.WorldToScreenPoint(tiles[i]->GetTransform().Position() + Vec3(0, 0.1f, 0));
        EXPECT_TRUE(Is(At(picture, p), colours[i % 3], "tile")) << "tile " << i;
    }

    // The same boxes each with a mesh of its own cannot share a batch: the count is real.
    for (int i = 0; i < 30; ++i)
        tiles[i]->SetMesh(MeshFactory::Box({1, 0.2f + 0.001f * i, 1}));
    world.Frames(1);
    // The heights run from 0.2 to 0.229 and no two are equal, so thirty meshes need a draw each
    // and the sky adds one. This shows that the low count above came from sharing and not from a
    // counter that misses draws.
    EXPECT_GE(world.Renderer().Stats().drawCalls, 31);
}

TEST(GlRendererTest, MeshesAreUploadedOnceAndFreedWhenNobodyHoldsThem) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.MakeCamera({0, 0, -6}, Color::Black());
    auto red = Unlit("Red", Color::Hex(0xFF0000));
    world.MakeBox("A", {-1, 0, 0}, Vec3(0.5f), red);
    world.MakeBox("B", {1, 0, 0}, Vec3(0.5f), red);
    // Copies the factory's mesh into a new object owned by the test and, after SetMesh, by C. No
    // other box shares it, so its lifetime can be ended here.
    auto own = std::make_shared<Mesh>(*MeshFactory::Box(Vec3(0.7f)));
    MeshRenderer& c = world.MakeBox("C", {0, 1, 0}, Vec3(1), red);
    // The mesh is swapped before the first frame, so the unit box C was created with is never
    // drawn and must not appear in the upload count.
    c.SetMesh(own);
    world.Frames(3);
    GlMeshCache& cache = world.Renderer().Meshes();
    // A and B ask for boxes of the same size and are expected to share one mesh; C's copy is the
    // second.
    EXPECT_EQ(cache.UploadCount(), 2u) << "two meshes, however many frames and renderers";
    EXPECT_EQ(cache.Size(), 2);

    world.engine.GetScene().Destroy(&c.GameObject());
    // The destroyed renderer and this pointer both held the mesh, and both must let go before the
    // cache may free it. A frame runs before Collect, so the check does not depend on the object
    // vanishing the moment Destroy is called.
    own.reset();
    world.Frames(1);
    cache.Collect();
    EXPECT_EQ(cache.Size(), 1);
    // UploadCount is a running total, so it stays at 2 while Size drops to 1. A rise would mean
    // that the surviving mesh was uploaded again.
    EXPECT_EQ(cache.UploadCount(), 2u);
}

TEST(GlRendererTest, FrontFacesShowAndBackFacesAreCulled) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.MakeCamera({0, 0, -5}, Color::Black());
    world.PlainSky();
    SceneObject* quad = world.engine.GetScene().CreateObject("Quad");
    quad->AddComponent<MeshRenderer>(MeshFactory::Quad(Vec2(3)), Unlit("Yellow", Color::Hex(0xFFE000)));
    PngImage picture = world.Frames(1);
    EXPECT_TRUE(Is(picture.At(picture.width / 2, picture.height / 2), Color::Hex(0xFFE000), "front"));

    // Half a turn about the vertical axis shows the camera the quad's other side at the same
    // place.
    quad->GetTransform().SetRotation(math::Euler(0, 180, 0));
    picture = world.Frames(1);
    // The background is plain black, so a dark pixel means nothing was drawn. A quad drawn from
    // both sides would give 255 + 224 = 479.
    EXPECT_LT(Brightness(picture.At(picture.width / 2, picture.height / 2)), 40) << "its back is culled";
}

TEST(GlRendererTest, LightComesFromItsDirectionAndShadowsDarkenTheGroundBelow) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    Camera& camera = world.MakeCamera({0, 10, -0.01f}, Color::Black());
    camera.GetTransform().LookAt({0, 0, 0});
    RenderSettings& look = world.Renderer().Settings();
    look.lightDirection = {-1, -1, 0}; // from +x and above
    SceneObject* ground = world.engine.GetScene().CreateObject("Ground");
    ground->AddComponent<MeshRenderer>(MeshFactory::Plane(20, 1), Material::Create("Ground", Color::White()));
    SceneObject* ball = world.engine.GetScene().CreateObject("Ball");
    ball->GetTransform().SetPosition({3, 1.2f, 0});
    ball->AddComponent<MeshRenderer>(MeshFactory::Sphere(1.0f, 32, 24),
                                     Material::Create("Ball", Color::White()));
    // A box floating just above the ground, off to the side: its shadow lies beneath it, on the
    // ground visible around it.
    world.MakeBox("Crate", {-3, 0.3f, 0}, {1, 0.4f, 1}, Material::Create("Crate", Color::White()));

    const PngImage picture = world.Frames(1);
    const Vec3 centre = camera.WorldToScreenPoint({3, 1.2f, 0});
    // The ball's radius on screen is measured by projecting a point one unit along x at the same
    // height. Its sign follows the screen direction of +x, so the samples below land on the right
    // sides either way.
    const float radius = camera.WorldToScreenPoint({4, 1.2f, 0}).x - centre.x;
    // At 0.6 of the radius both samples are well inside the ball's outline, one facing the light
    // at +x and one turned away from it.
    const Pixel lit = At(picture, {centre.x + radius * 0.6f, centre.y}),
                dark = At(picture, {centre.x - radius * 0.6f, centre.y});
    EXPECT_GT(Brightness(lit), Brightness(dark) + 90) << "the side towards the light is brighter";

    // The crate's side ends at z 0.5. Seen from height 10, its top edge at height 0.5 hides the
    // ground up to about 0.5 * 10 / 9.5 = 0.53, so 0.6 is ground just beside it.
    const Vec3 besideCrate = camera.WorldToScreenPoint({-3, 0, 0.6f});
    const Vec3 openGround = camera.WorldToScreenPoint({-3, 0, 3.5f});
    EXPECT_LT(Brightness(At(picture, besideCrate)) + 25, Brightness(At(picture, openGround)))
        << "the blob shadow reaches past the crate's edge";
    // The settings are held by reference, so the change applies to the next frame. Comparing the
    // same two points again shows that the blob shadow, not the light or the camera, made the
    // difference.
    look.blobShadows = false;
    const PngImage noShadow = world.Frames(1);
    EXPECT_NEAR(Brightness(At(noShadow, besideCrate)), Brightness(At(noShadow, openGround)), 12);
}

// A white box turned on black: the pixels its slanted edges cross are grey only when each
// pixel takes several samples. The UI on top (in the top-left corner, left out of the count) is
// drawn after the resolve, its colour exact.
int GreyEdgePixels(const PngImage& picture) {
    int grey = 0;
    // Starting a quarter of the way down leaves out the top rows, where the UI patch lies.
    for (int y = picture.height / 4; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int b = Brightness(picture.At(x, y));
            // Black sums to 0 and white to 765. With four samples a partly covered pixel comes to
            // about 191, 382 or 574, well inside these limits.
            if (b > 60 && b < 700) ++grey;
        }
    return grey;
}

TEST(GlRendererTest, MultisamplingSmoothsTheSceneEdgesWhenAskedForEvenInSoftware) {
    // Each round opens a fresh world, because the sample settings are handed over when the window
    // opens. A skip inside the loop returns from the whole test.
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted ? "multisampled" : "single sample");
        GlTestWorld world;
        WindowSettings settings;
        settings.multisamples = 4;
        settings.multisampleInSoftware = wanted;
        PS_OPEN_WINDOW_OR_SKIP(world, settings);
        world.MakeCamera({0, 0, -5}, Color::Black());
        world.PlainSky();
        MeshRenderer& box = world.MakeBox("Box", {0, 0, 0}, {2, 2, 2}, Unlit("White", Color::White()));
        // Upright edges could fall exactly between pixels and leave no grey even with several
        // samples; a tilt of 20 degrees makes them cross pixels.
        box.GetTransform().SetLocalEulerAngles({0, 0, 20});
        Image& patch = world.MakeImage("Patch", {0, 1}, {0, 1}, {200, 200}, Color::Hex(0x336699));
        const PngImage picture = world.Frames(1);
        const bool software = world.window.IsSoftwareRenderer();
        // The condition groups as (wanted || !software) ? 4 : 0. Hardware is expected to give four
        // samples in both rounds, a software renderer only when asked.
        EXPECT_EQ(world.Renderer().ActiveMultisamples(), wanted || !software ? 4 : 0);
        if (wanted || !software)
            EXPECT_GT(GreyEdgePixels(picture), 300) << "smoothed edges";
        else
            EXPECT_LT(GreyEdgePixels(picture), 40) << "hard edges";
        const UIRect r = world.engine.GetSystem<UISystem>().ScreenRectOf(patch.GameObject());
        EXPECT_TRUE(Is(At(picture, r.Center()), Color::Hex(0x336699), "the UI over the picture"));
    }
}

TEST(GlRendererTest, TheVignetteDarkensTheCornersOfTheSceneButNotTheUi) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    Camera& camera = world.MakeCamera({0, 10, -0.01f}, Color::Black());
    camera.GetTransform().LookAt({0, 0, 0});
    // One evenly coloured plane fills the view, so a difference in brightness between centre and
    // corner comes from the vignette.
    world.engine.GetScene().CreateObject("Ground")->AddComponent<MeshRenderer>(
        MeshFactory::Plane(60, 1), Material::Create("Ground", Color::Hex(0x808080)));
    world.MakeImage("Corner", {0, 0}, {0, 0}, {120, 120}, Color::Hex(0x808080));
    // Opening the world sets the vignette to 0, so it has to be set after that.
    world.Renderer().Settings().vignette = 0.3f;
    const PngImage picture = world.Frames(1);
    const int w = picture.width, h = picture.height;
    EXPECT_GT(Brightness(picture.At(w / 2, h / 2)), Brightness(picture.At(w - 4, 4)) + 40)
        << "a darker corner";
    // The two top corners are compared because the UI image covers the bottom-left one.
    EXPECT_NEAR(Brightness(picture.At(w - 4, 4)), Brightness(picture.At(4, 4)), 6) << "every corner alike";
    // The image is anchored bottom left, and 20 pixels in from that corner is inside it. Its grey
    // must still sum to 3 * 128 = 384, undarkened.
    EXPECT_NEAR(Brightness(picture.At(20, h - 20)), 3 * 0x80, 3) << "the UI keeps its colour";
}

TEST(GlRendererTest, SeeThroughSurfacesBlendOverWhatIsBehindThem) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.MakeCamera({0, 0, -5}, Color::Black());
    world.MakeBox("Back", {0, 0, 2}, Vec3(2), Unlit("Red", Color::Hex(0xFF0000)));
    SceneObject* glass = world.engine.GetScene().CreateObject("Glass");
    // The quad at z 0 stands between the camera and the box, whose front is at z 1. At alpha 0.5,
    // blue over red leaves 255 * 0.5, about 128, in both channels and no green.
    glass->AddComponent<MeshRenderer>(MeshFactory::Quad(Vec2(1.5f)), Unlit("Glass", Color(0, 0, 1, 0.5f)));
    const PngImage picture = world.Frames(1);
    const Pixel p = picture.At(picture.width / 2, picture.height / 2);
    EXPECT_NEAR(p.r, 128, 8);
    EXPECT_NEAR(p.b, 128, 8);
    EXPECT_LT(p.g, 8);
}

TEST(GlRendererTest, ParticlesAndWorldTextShowWhereTheyAre) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    Camera& camera = world.MakeCamera({0, 0, -8}, Color::Black());
    // Five particles are born in one burst at a single point with no speed, so they stay stacked
    // on the emitter, where the test can sample them.
    auto emitter = [&](Vec3 at, Color colour, bool glow) {
        ParticleSettings s;
        s.burstCount = 5;
        s.emissionRate = 0;
        s.startSpeed = 0;
        // Three frames last 0.05 s, a tiny part of a 100 s life, so the fade towards the white end
        // colour cannot yet be seen.
        s.startLifetime = 100;
        s.startSize = 1.5f;
        s.startColor = colour;
        s.endColor = Color::White();
        s.shape = ParticleShape::Point;
        s.material = Material::Create(glow ? "Glow" : "Smoke", Color::White());
        // Apart from their names, emission is the one thing that sets the two materials apart; the
        // test expects particles with it to add up and those without it to blend.
        if (glow) s.material->emission = Color::Hex(0x080808);
        SceneObject* o = world.engine.GetScene().CreateObject(glow ? "Sparks" : "Smoke");
        o->GetTransform().SetPosition(at);
        o->AddComponent<ParticleSystem>(s);
    };
    emitter({-2, 2, 0}, Color::Hex(0xFF2020), false);
    // One particle gives a green of about 64 and a red of about 13. Five added together reach the
    // cap of 255 in green but only about 64 in red, which meets both glow checks; a single
    // particle would fail the first.
    emitter({2, 2, 0}, Color(0.05f, 0.25f, 0.05f, 1), true);
    SceneObject* label = world.engine.GetScene().CreateObject("Damage");
    label->GetTransform().SetPosition({0, -2, 0});
    TextMesh3D* text = label->AddComponent<TextMesh3D>("88", Color::Hex(0x40A0FF));
    text->characterSize = 1.5f;

    const PngImage picture = world.Frames(3);
    const RenderStats stats = world.Renderer().Stats();
    EXPECT_EQ(stats.particles, 10);
    EXPECT_EQ(stats.glyphs, 2);
    EXPECT_TRUE(Reddish(At(picture, camera.WorldToScreenPoint({-2, 2, 0})))) << "blended particles";
    // Five glowing particles on one spot add up well past one particle's colour.
    const Pixel glow = At(picture, camera.WorldToScreenPoint({2, 2, 0}));
    EXPECT_GT(glow.g, 200);
    EXPECT_GT(glow.g, glow.r + 60);
    int blue = 0;
    const Vec3 at = camera.WorldToScreenPoint({0, -2, 0});
    // Searches a window of 121 by 81 pixels around the projected position, since a given point may
    // fall in a hole of a digit. The text colour has red 64 and blue 255, so its solid parts pass
    // the test.
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            const Pixel p = At(picture, {at.x + dx, at.y + dy});
            blue += p.b > 200 && p.r < 100;
        }
    EXPECT_GT(blue, 150) << "the digits are drawn around the text's position";
}

// One row of the table below: a setter that shapes the image, one point that must then show its
// colour and one that must stay dark.
struct UiCase {
    const char* what;
    std::function<void(Image&)> set;
    Vec2 inside;  // fractions of the rectangle from its top-left corner, that show the colour
    Vec2 outside; // ... that show what is behind
};

TEST(GlRendererTest, UiImagesFillRoundAndClipAsTheySay) {
    // No camera is made here, so the "outside" checks rely on the empty background being nearly
    // black.
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    const Color colour = Color::Hex(0xF0C020);
    auto filled = [](Image::FillMethod method, Image::FillOrigin origin, float amount) {
        // The arguments are captured by value because the returned setter runs later, after this
        // call has ended.
        return [=](Image& i) {
            i.type = Image::Type::Filled;
            i.fillMethod = method;
            i.fillOrigin = origin;
            i.SetFillAmount(amount);
        };
    };
    // The y fractions count downwards. Filling 0.3 from the bottom covers 0.7 to 1, so 0.85 is
    // inside and 0.4 outside. For the circle, 0.06,0.94 lies about 0.62 of the width from the
    // centre, beyond its radius of 0.5.
    const UiCase cases[] = {
        {"horizontal from the left",
         filled(Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f),
         {0.25f, 0.5f},
         {0.75f, 0.5f}},
        {"horizontal from the right",
         filled(Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.5f),
         {0.75f, 0.5f},
         {0.25f, 0.5f}},
        {"vertical from the bottom",
         filled(Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0.3f),
         {0.5f, 0.85f},
         {0.5f, 0.4f}},
        {"vertical from the top",
         filled(Image::FillMethod::Vertical, Image::FillOrigin::Top, 0.3f),
         {0.5f, 0.15f},
         {0.5f, 0.6f}},
        {"radial a quarter from the top, clockwise",
         filled(Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f),
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"radial a quarter from the top, anticlockwise",
         [&](Image& i) {
             filled(Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f)(i);
             i.fillClockwise = false;
         },
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"rounded corners", [](Image& i) { i.sprite = "RoundedRect:60"; }, {0.5f, 0.5f}, {0.02f, 0.02f}},
        {"circle", [](Image& i) { i.sprite = "Circle"; }, {0.95f, 0.5f}, {0.06f, 0.94f}},
    };
    std::vector<Image*> images;
    int index = 0;
    for (const UiCase& c : cases) {
        // Three columns at a pitch of 340 leave gaps of 60 between images 280 wide. The y offsets
        // are negative because they run down from the top-left anchor: index 7 lands at 400,-740.
        const Vec2 position{static_cast<float>(60 + (index % 3) * 340),
                            static_cast<float>(-60 - (index / 3) * 340)};
        Image& image = world.MakeImage(c.what, {0, 1}, {0, 1}, {280, 280}, colour, position);
        c.set(image);
        // Images are stored in the order of the cases, so one index finds both in the checking
        // loop.
        images.push_back(&image);
        ++index;
    }
    // A display group at half opacity, and an image half outside the mask that clips it.
    Image& faded = world.MakeImage("Faded", {0, 0}, {0, 0}, {200, 200}, Color::White(), {60, 60});
    faded.GameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform& mask = world.Element("Mask", {1, 0}, {1, 0}, {200, 200}, {-60, 60});
    mask.GameObject().AddComponent<RectMask>();
    SceneObject* inner = world.engine.GetScene().CreateObject("Clipped", &mask.GetTransform());
    // The pivot at the left edge puts the image's left side on the mask's centre. Of its 400 units
    // the first 100 lie inside the mask, and the other 300 stick out to the right and must be
    // clipped.
    RectTransform::Of(*inner).Place({0.5f, 0.5f}, {0, 0.5f}, {400, 100});
    inner->AddComponent<Image>()->color = colour;

    const PngImage picture = world.Frames(1);
    UISystem& ui = world.engine.GetSystem<UISystem>();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const UIRect r = ui.ScreenRectOf(images[i]->GameObject());
        const Pixel in = At(picture, r.min + cases[i].inside * r.size);
        const Pixel out = At(picture, r.min + cases[i].outside * r.size);
        EXPECT_TRUE(Is(in, colour, cases[i].what));
        EXPECT_LT(Brightness(out), 20) << cases[i].what;
    }
    const Pixel half = At(picture, ui.ScreenRectOf(faded.GameObject()).Center());
    // White at half opacity over black gives about 128.
    EXPECT_NEAR(half.r, 128, 4);
    const UIRect m = ui.ScreenRectOf(mask.GameObject());
    EXPECT_TRUE(Is(At(picture, {m.Center().x + m.size.x * 0.25f, m.Center().y}), colour, "inside the mask"));
    // Ten pixels past the right edge the unclipped image would still be drawn, so darkness here
    // proves the clip.
    EXPECT_LT(Brightness(At(picture, {m.Max().x + 10, m.Center().y})), 20) << "past the mask's edge";
    // Shapes, the two radial fills (a program of their own), shapes again, the clipped one.
    EXPECT_LE(world.Renderer().Stats().drawCalls, 4)
        << "only the radial fills and the clip break the UI batch";
}

TEST(GlRendererTest, PicturesShowOnSpritesAndTexturedMaterials) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.MakeCamera({0, 0, -5}, Color::Black());
    world.PlainSky();
    // Rows from the top: red green / blue white.
    const PngImage checker{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    ASSERT_TRUE(world.Renderer().SetTexture("Checker", checker));
    const PngImage wide{2, 1, {255, 255, 0, 255, 255, 255, 0, 255}};
    ASSERT_TRUE(world.Renderer().SetTexture("Wide", wide));
    ASSERT_TRUE(world.Renderer().SetTexture("Magenta", PngImage{1, 1, {255, 0, 255, 255}}));

    Image& sprite = world.MakeImage("Checker", {0, 1}, {0, 1}, {400, 400}, Color::White(), {40, -40});
    // The sprite is looked up by the name given to SetTexture above.
    sprite.sprite = "Checker";
    Image& kept = world.MakeImage("Wide", {1, 1}, {1, 1}, {400, 400}, Color::White(), {-40, -40});
    kept.sprite = "Wide";
    kept.preserveAspect = true;
    // White leaves the texture's colours as they are when the two are multiplied.
    auto textured = Unlit("Textured", Color::White());
    textured->textureName = "Magenta";
    world.engine.GetScene().CreateObject("Quad")->AddComponent<MeshRenderer>(MeshFactory::Quad(Vec2(1)),
                                                                             textured);

    const PngImage picture = world.Frames(1);
    UISystem& ui = world.engine.GetSystem<UISystem>();
    const UIRect r = ui.ScreenRectOf(sprite.GameObject());
    // The quarter points are the centres of the four enlarged texels, where even linear filtering
    // gives the pure colour. They also show that the picture is neither flipped nor mirrored.
    EXPECT_TRUE(Is(At(picture, r.min + r.size * Vec2(0.25f, 0.25f)), Color::Hex(0xFF0000), "top left"));
    EXPECT_TRUE(Is(At(picture, r.min + r.size * Vec2(0.75f, 0.25f)), Color::Hex(0x00FF00), "top right"));
    EXPECT_TRUE(Is(At(picture, r.min + r.size * Vec2(0.25f, 0.75f)), Color::Hex(0x0000FF), "bottom left"));
    EXPECT_TRUE(Is(At(picture, r.min + r.size * Vec2(0.75f, 0.75f)), Color::White(), "bottom right"));

    // The aspect is read after the frame because drawing is what fills it in: 2 pixels by 1 gives
    // 2.
    EXPECT_FLOAT_EQ(kept.spriteAspect, 2.0f) << "the renderer tells the image its picture's proportions";
    const UIRect k = ui.ScreenRectOf(kept.GameObject());
    EXPECT_TRUE(Is(At(picture, k.Center()), Color::Hex(0xFFFF00), "letterboxed picture"));
    // Proportions of 2 to 1 inside a 400 by 400 rectangle give a picture 200 high with bands of
    // 100 above and below. A tenth of the way down is 40, inside the upper band.
    EXPECT_LT(Brightness(At(picture, k.min + k.size * Vec2(0.5f, 0.1f))), 20) << "the band above the picture";

    EXPECT_TRUE(Is(picture.At(picture.width / 2, picture.height / 2), Color::Hex(0xFF00FF), "textured quad"));
}

TEST(GlRendererTest, UiTextTurnsWithItsRectangle) {
    GlTestWorld world;
    PS_OPEN_WINDOW_OR_SKIP(world);
    Text& label = world.MakeText("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 120}, "SIEGE SIEGE", 90);
    label.alignment = TextAnchor::MiddleCenter;
    // Finds the extent of the bright pixels, as last index minus first. The limits start reversed
    // so that the first bright pixel sets all four; with no ink both results are negative.
    auto inkBox = [&](const PngImage& picture) {
        int x0 = picture.width, x1 = -1, y0 = picture.height, y1 = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (Brightness(picture.At(x, y)) > 300) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return Vec2(x1 - x0, y1 - y0);
    };
    const Vec2 upright = inkBox(world.Frames(1));
    EXPECT_GT(upright.x, 3 * upright.y);
    // Pivot and alignment are both centred, so a quarter turn keeps the text around the same point
    // and swaps its width and height.
    label.GetTransform().SetLocalRotation(math::Euler(0, 0, 90));
    const Vec2 turned = inkBox(world.Frames(1));
    EXPECT_GT(turned.y, 3 * turned.x);
    // The length of the line must survive the turn, apart from small differences in how the edges
    // are rasterised.
    EXPECT_NEAR(turned.y, upright.x, 3);
}

TEST(GlRendererTest, TheShadersCompileAsOpenGlEs3) {
    GlTestWorld world;
    WindowSettings es;
    es.openGlEs = true;
    // Opened by hand rather than through the macro, so that the skip message names the missing ES
    // context.
    if (!world.Open(es)) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << world.error;
    // Makes sure the context really is ES; on a desktop context the rest would pass without
    // testing the ES shaders.
    ASSERT_TRUE(world.window.IsOpenGlEs());
    world.MakeCamera({0, 0, -6}, Color::Hex(0x3A6FC4));
    world.MakeBox("Box", {0, 0, 0}, Vec3(2), Material::Create("Red", Color::Hex(0xE02020)));
    // The scene mixes a lit mesh, a rounded UI shape and text so that different kinds of drawing
    // run under ES. Pixel 40,40, checked below, is well clear of the rounded corner.
    world.MakeImage("Corner", {0, 1}, {0, 1}, {160, 160}, Color::Hex(0x20E060)).sprite = "RoundedRect:10";
    world.MakeText("Label", {0.5f, 0}, {0.5f, 0}, {900, 200}, "ES", 110);
    const PngImage picture = world.Frames(1);
    EXPECT_TRUE(Reddish(picture.At(picture.width / 2, picture.height / 2)));
    EXPECT_TRUE(Is(picture.At(40, 40), Color::Hex(0x20E060), "UI corner"));
}

} // namespace
} // namespace ps::test
