#pragma once
// The real game in a real window (under Xvfb in the test runs), driven to a moment of play by
// the headless bot at headless speed, then drawn once and read back. Frames go by without
// drawing (the renderer draws only when a picture is asked for), so reaching the end of a whole
// match costs what the headless game costs.
//
// Pictures are written as PNG files into "look-screenshots" next to the test executable: in the
// build folder, never in the source tree.
#include "app/GameSession.h"
#include "app/bots/HumanBot.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ps::test {

class WindowedGame {
  public:
    static constexpr float Frame = 1.0f / 60.0f;

    ~WindowedGame() {
        driver.reset(); // the GL objects go while the context exists
        if (started) session.Finish(frames, 0);
    }

    // Starts the shipped game on a fresh data folder, past its tutorial unless asked for it,
    // and opens the window. False (with `error`) when no window can be opened here.
    bool Open(std::uint64_t seed, bool tutorial = false, int width = 540, int height = 960) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        RunOptions options;
        options.dataDir = (folder / "data").string();
        options.content = ContentLoader::DefaultFolder();
        options.seed = seed;
        options.logLevel = LogLevel::Warning;
        if (!session.Start(options)) {
            error = "the game did not start";
            return false;
        }
        started = true;
        if (!tutorial) {
            // A player back for another game: the title screen comes first.
            PlayerPrefs::SetInt("KEY_IsTutorial", 1);
            PlayerPrefs::SetInt("GDPR_hasAsked", 1); // the consent question was answered before
            Engine().GetScene().RequestReload();
            Step();
        }
        WindowSettings settings;
        settings.vsync = false;
        settings.width = width;
        settings.height = height;
        if (!window.Open(settings, error)) return false;
        driver = std::make_unique<WindowDriver>(Engine(), window);
        if (!driver->Attach(error)) return false;
        Renderer().SetDrawEachFrame(false);
        return true;
    }

    void Bot(const std::string& policy) {
        HumanBot::Settings settings;
        std::string why;
        ASSERT_TRUE(HumanBot::ParsePolicy(policy, settings, why)) << why;
        Bot(settings);
    }
    void Bot(const HumanBot::Settings& settings) { Engine().GetSystem<HumanBot>().Configure(settings); }
    // The bot stops pressing buttons (and playing tiles).
    void StopBot() {
        HumanBot::Settings still = Engine().GetSystem<HumanBot>().GetSettings();
        still.menuButtons.clear();
        still.reactionTime = {1e6f, 1e6f};
        Bot(still);
    }

    ps::Engine& Engine() { return session.GetEngine(); }
    ps::Window& GetWindow() { return window; }
    GlRenderer& Renderer() { return driver->Renderer(); }
    WindowDriver& Driver() { return *driver; }
    UISystem& Ui() { return Engine().GetSystem<UISystem>(); }

    void Step() {
        Engine().Step(Frame);
        ++frames;
    }
    // Frames until `reached` says yes (checked after each frame), at most `seconds` of game.
    bool Until(const std::function<bool()>& reached, double seconds) {
        const auto most = static_cast<std::uint64_t>(seconds / Frame);
        for (std::uint64_t i = 0; i < most; ++i) {
            Step();
            if (reached()) return true;
        }
        return false;
    }
    void Seconds(double seconds) {
        Until([] { return false; }, seconds);
    }

    // The frame as it is now.
    PngImage Draw() {
        Renderer().DrawFrame();
        EXPECT_EQ(Renderer().TakeGlError(), 0u) << "a GL call was refused";
        return *Renderer().ReadPixels();
    }
    // Draws the frame and keeps it as <name>.png among the screenshots.
    PngImage Shot(const std::string& name) {
        PngImage picture = Draw();
        std::filesystem::create_directories(ScreenshotFolder());
        std::string why;
        EXPECT_TRUE(PngFile::Write(ScreenshotFolder() / (name + ".png"), picture, &why)) << why;
        return picture;
    }
    // The frame drawn without `hidden` (and everything under it), for pictures that prove an
    // object is drawn where it stands: it is put on a layer the camera does not see, for this
    // one drawing only.
    PngImage DrawWithout(const std::vector<SceneObject*>& hidden) {
        constexpr int Unseen = 31;
        Camera& camera = *Camera::Main();
        const std::uint32_t mask = camera.cullingMask;
        camera.cullingMask &= ~(1u << Unseen);
        std::vector<std::pair<SceneObject*, int>> layers;
        std::function<void(SceneObject&)> hide = [&](SceneObject& o) {
            layers.emplace_back(&o, o.Layer());
            o.SetLayer(Unseen);
            for (Transform* child : o.GetTransform().Children())
                hide(child->Object());
        };
        for (SceneObject* o : hidden)
            hide(*o);
        PngImage picture = Draw();
        for (auto& [o, layer] : layers)
            o->SetLayer(layer);
        camera.cullingMask = mask;
        return picture;
    }

    // Whether a window can be opened here at all.
    static bool DisplayAvailable(std::string& why) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        Window probe;
        WindowSettings hidden;
        hidden.hidden = true;
        hidden.width = hidden.height = 16;
        return probe.Open(hidden, why);
    }

    static std::filesystem::path ScreenshotFolder() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "look-screenshots";
    }

    // Where a point of the world is drawn (pixels from the top-left corner); z < 0 behind.
    static Vec3 OnScreen(const Vec3& world) { return Camera::Main()->WorldToScreenPoint(world); }

    SceneObject* Find(const std::string& name) { return Engine().GetScene().Find(name); }
    UIRect RectOf(const std::string& name) {
        SceneObject* o = Find(name);
        return o ? Ui().ScreenRectOf(*o) : UIRect{};
    }
    // Objects switched on whose name begins with `prefix`.
    std::vector<SceneObject*> ActiveStartingWith(const std::string& prefix) {
        std::vector<SceneObject*> found;
        for (const auto& o : Engine().GetScene().Objects())
            if (!o->IsDestroying() && o->ActiveInHierarchy() && o->name.rfind(prefix, 0) == 0)
                found.push_back(o.get());
        return found;
    }

    std::string error;

  private:
    TempFolder folder;
    GameSession session;
    Window window;
    std::unique_ptr<WindowDriver> driver;
    std::uint64_t frames = 0;
    bool started = false;
};

// Skips the test when no window can be opened at all here (no display), and fails it when
// the display is there but the game does not come up in its window.
#define PS_OPEN_GAME_WINDOW_OR_SKIP(game, ...)                                                               \
    if (std::string why; !::ps::test::WindowedGame::DisplayAvailable(why))                                   \
        GTEST_SKIP() << "no display to open a window on: " << why;                                           \
    ASSERT_TRUE((game).Open(__VA_ARGS__)) << (game).error

} // namespace ps::test
