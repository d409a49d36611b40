// The windowed frame under the software renderer (Mesa llvmpipe under Xvfb here): a board of 30
// tiles, two towers of 20 parts, 200 particles, a floating number and a UI of 40 elements.
// Each iteration is a whole frame: engine step (which draws) and the buffer swap.
// Skipped when no display can be opened.
#include "WindowedRun.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace ps;

namespace {

// Builds the fixed scene in code, from constants alone and with no shipped content read, so both
// window sizes draw the same objects. Call it once per engine: a second call would add another
// full set of objects.
void BuildScene(Engine& engine) {
    Scene& scene = engine.GetScene();
    SceneObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->GetTransform().SetPosition({0, 11, -14});
    cam->GetTransform().LookAt({0, 0, 0.5f});
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x6FA8DC);
    scene.CreateObject("Ground")->AddComponent<MeshRenderer>(
        MeshFactory::Plane(30, 1), Material::Create("Ground", Color::Hex(0x7CB342)));

    // Three materials shared by all 30 tiles, rather than one made for each tile.
    MaterialRef tiles[3] = {Material::Create("A", Color::Hex(0xF4D35E)),
                            Material::Create("B", Color::Hex(0xEE964B)),
                            Material::Create("C", Color::Hex(0xF95738))};
    for (int i = 0; i < 30; ++i) {
        SceneObject* o = scene.CreateObject("Tile");
        // Five columns by six rows centred on the origin, 1.1 apart for tiles 1 wide. The row
        // relies on integer division: tile 7 is column 2, row 1, so x is 0 and z is (1 - 2.5) *
        // 1.1 = -1.65.
        o->GetTransform().SetPosition({(i % 5 - 2) * 1.1f, 0.1f, (i / 5 - 2.5f) * 1.1f});
        o->AddComponent<MeshRenderer>(MeshFactory::RoundedBox({1, 0.2f, 1}, 0.08f, 2), tiles[i % 3]);
    }
    // Two towers of 20 parts: stacked drums, battlements, a roof and banners.
    MaterialRef stone = Material::Create("Stone", Color::Hex(0xB0A8B9)),
                roof = Material::Create("Roof", Color::Hex(0x3D5A80)),
                banner = Material::Create("Banner", Color::Hex(0xC0392B));
    // The side is also the sign of x, so the towers mirror each other at -3.6 and 3.6. Each has 5
    // drums, 12 merlons, a roof and 2 banners, which makes the 20 parts.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 5; ++k) {
            SceneObject* o = scene.CreateObject("Drum");
            // The step of 0.6 equals the drum's height, so the drums at 0.3, 0.9, 1.5, 2.1 and 2.7
            // meet without gaps while narrowing from 0.9 to 0.66.
            o->GetTransform().SetPosition({side * 3.6f, 0.3f + k * 0.6f, 0});
            o->AddComponent<MeshRenderer>(MeshFactory::Cylinder(0.9f - k * 0.06f, 0.6f, 16), stone);
        }
        for (int k = 0; k < 12; ++k) {
            // Pi comes into the product before the division by 12, so nothing is truncated:
            // merlons sit 30 degrees apart, and k = 3 is a quarter turn, at z = 0.7.
            const float a = k * math::Pi * 2 / 12;
            SceneObject* o = scene.CreateObject("Merlon");
            o->GetTransform().SetPosition({side * 3.6f + std::cos(a) * 0.7f, 3.2f, std::sin(a) * 0.7f});
            o->AddComponent<MeshRenderer>(MeshFactory::Box({0.25f, 0.3f, 0.25f}), stone);
        }
        SceneObject* r = scene.CreateObject("Roof");
        r->GetTransform().SetPosition({side * 3.6f, 3.9f, 0});
        r->AddComponent<MeshRenderer>(MeshFactory::Cone(0.8f, 1.2f, 16), roof);
        for (int k = 0; k < 2; ++k) {
            SceneObject* b = scene.CreateObject("Banner");
            b->GetTransform().SetPosition({side * 3.6f + (k ? 0.5f : -0.5f), 2.0f, -0.85f});
            b->AddComponent<MeshRenderer>(MeshFactory::Quad({0.4f, 0.9f}), banner);
        }
    }
    // Two bursts of 100 give the 200 particles. With no further emission and a lifetime of a
    // million seconds, the number alive stays level however many frames are run. A shorter
    // lifetime would make the cost of a frame depend on the iteration count.
    for (int s = 0; s < 2; ++s) {
        ParticleSettings p;
        p.burstCount = 100;
        p.emissionRate = 0;
        p.startLifetime = 1e6f;
        p.startSpeed = {0.2f, 0.8f};
        p.drag = 0.5f;
        p.startSize = {0.2f, 0.4f};
        p.startColor = s ? Color::Hex(0xFFC857) : Color::Hex(0x9E9E9E);
        p.shape = ParticleShape::Sphere;
        p.material = Material::Create(s ? "Glow" : "Smoke", Color::White());
        // Only the second effect's material glows, so the two differ in more than colour.
        if (s) p.material->emission = Color::Hex(0x553300);
        SceneObject* fx = scene.CreateObject("Effect");
        fx->GetTransform().SetPosition({s ? 2.0f : -2.0f, 1.5f, 0});
        fx->AddComponent<ParticleSystem>(p);
    }
    SceneObject* label = scene.CreateObject("Damage");
    label->GetTransform().SetPosition({0, 3.2f, 0});
    label->AddComponent<TextMesh3D>("-25", Color::Hex(0xFF5252));

    // A UI of 40 elements: 20 images (plain, rounded, filled) and 20 texts.
    Canvas* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = scene.CreateObject("Panel", &canvas->GetTransform());
        // Four columns by five rows, each step 20 more than the panel's size, so panels do not
        // overlap. Panel 7 is column 3, row 1: x = 30 + 780 = 810, y = -30 - 110 = -140.
        RectTransform::Of(*o).Place({0, 1}, {0, 1}, {240, 90},
                                    {30.0f + (i % 4) * 260.0f, -30.0f - (i / 4) * 110.0f});
        Image* image = o->AddComponent<Image>();
        image->color = Color::Hex(0x263238);
        if (i % 3 == 0) image->sprite = "RoundedRect:20";
        // Picks panels 1, 6, 11 and 16: the odd ones fill radially, the even ones horizontally.
        // Panel 6 is a multiple of 3 too, so it is both rounded and filled.
        if (i % 5 == 1) {
            image->type = Image::Type::Filled;
            image->fillMethod = i % 2 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal;
            image->SetFillAmount(0.6f);
        }
        SceneObject* t = scene.CreateObject("Label", &o->GetTransform());
        RectTransform::Of(*t).Stretch(8);
        Text* text = t->AddComponent<Text>();
        text->text = "Gold " + std::to_string(100 * i);
        text->fontSize = 36;
        text->alignment = TextAnchor::MiddleCenter;
    }
}

// Sets up an engine, window and scene of its own on every call, all before the timed loop. The
// driver is declared last because it refers to the engine and the window, and so is destroyed
// before them.
void WindowedFrame(benchmark::State& state, int width, int height) {
    // The final 0 keeps a value already set in the environment. This has to come before the window
    // opens, since Mesa looks at the variable when it sets up GL.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    Engine engine;
    Window window;
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    if (!bench::OpenWindow(state, window, settings)) return;
    std::string error;
    WindowDriver driver(engine, window);
    if (!driver.Attach(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildScene(engine);
    // Untimed warm-up, so that work done only in the first frames stays out of the measure.
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0f / 60);
        window.SwapBuffers();
    }
    for (auto _ : state) {
        driver.PumpEvents();
        // The whole picture every frame: what a frame costs when everything on it changes.
        driver.Renderer().Invalidate();
        // The step is a constant 1/60 s however long the frame really took, so a slow machine
        // advances the scene by the same amount per iteration.
        engine.Step(1.0f / 60);
        window.SwapBuffers();
    }
    // Read once after the loop and reported as plain numbers, neither averaged over iterations nor
    // divided by time.
    const RenderStats& stats = driver.Renderer().Stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["meshes"] = stats.meshInstances;
    state.counters["particles"] = stats.particles;
    state.counters["ui"] = stats.uiElements;
    state.counters["glyphs"] = stats.glyphs;
}

void BM_WindowedFrame540x960(benchmark::State& state) {
    WindowedFrame(state, 540, 960);
}
// No iteration count is fixed, so the library chooses one and may call the function several times
// while doing so, each time with a new window.
BENCHMARK(BM_WindowedFrame540x960)->Unit(benchmark::kMillisecond);

// Four times the pixels of the smaller window (2,073,600 against 518,400) with the same scene, so
// the gap between the two results shows the cost that grows with the picture's size.
void BM_WindowedFrame1080x1920(benchmark::State& state) {
    WindowedFrame(state, 1080, 1920);
}
BENCHMARK(BM_WindowedFrame1080x1920)->Unit(benchmark::kMillisecond);

} // namespace
