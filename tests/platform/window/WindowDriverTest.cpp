/*
 * Runs the window driver on a real SDL window for a set number of frames and checks what reaches
 * the engine, the UI and the disk. Tests put events on SDL's own queue and then call Run, whose
 * frames pick them up, so the push has to come before the Run that should see it. State carries
 * over between the Run calls of a test: the focus, the open panel and the engine's time all
 * continue. The test of screenshot names at the end works on plain functions and opens no window.
 */
#include "GlTestWorld.h"

#include "platform/debug/DebugOptionContainer.h"
#include "platform/debug/DebugOptionsRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderState.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UISystem.h"
#include "support/TempFolder.h"

#include <SDL.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace ps::test {
namespace {

// Fills the `button` member, so it suits presses and releases but not motion. The point is in
// window units and loses its fraction. SDL_PushEvent copies the event, so the local may go out of
// scope.
void PushMouse(Uint32 type, Vec2 windowPoint) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(windowPoint.x);
    e.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&e);
}

// Queues the press and the release together, with no frame in between. Where a key has to be seen
// as held during a frame, push the two halves separately with a Run between them, as the number
// field's test does for Return.
void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

struct WindowDriverTest : ::testing::Test {
    GlTestWorld world;
    // Has to stay declared above `folder`: members are initialised in declaration order, and
    // `folder` takes its path from here.
    TempFolder temp;
    const std::filesystem::path folder = temp.Path();
    // Overrides the frame count and the frame length in its own copy of the options; other
    // settings pass through. The fixed 1/60 s makes engine time independent of how fast the
    // machine draws.
    WindowDriver::Result Run(std::uint64_t frames, WindowDriver::Options options = {}) {
        options.frames = frames;
        options.fixedFrameLength = 1.0f / 60;
        return world.driver->Run(options);
    }
    // A screen point (drawable pixels) in window units, where SDL reports the mouse.
    Vec2 ToWindow(Vec2 pixels) {
        // With two pixels per unit, pixel 540 is unit 270.
        return {pixels.x / world.window.PixelRatioX(), pixels.y / world.window.PixelRatioY()};
    }
};

TEST_F(WindowDriverTest, TheScreenIsTheDrawableAndFollowsResizes) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    // Held by reference, so the checks after the resize read the current values without fetching
    // the state again.
    const RenderState& screen = world.engine.GetSystem<RenderState>();
    EXPECT_EQ(screen.width, world.window.DrawableWidth());
    EXPECT_EQ(screen.height, world.window.DrawableHeight());
    EXPECT_EQ(world.window.WindowWidth(), 540);
    EXPECT_EQ(world.window.WindowHeight(), 960);

    // The frames of the next Run carry the new size to the render state. The pixel size is
    // compared with the drawable and not with 400 x 700, since the display may have more than one
    // pixel per unit.
    SDL_SetWindowSize(world.window.Handle(), 400, 700);
    Run(2);
    EXPECT_EQ(screen.width, world.window.DrawableWidth());
    EXPECT_EQ(screen.height, world.window.DrawableHeight());
    EXPECT_EQ(world.window.WindowWidth(), 400);
    const PngImage picture = *world.Renderer().ReadPixels();
    EXPECT_EQ(picture.width, world.window.DrawableWidth());
}

TEST_F(WindowDriverTest, ClosingTheWindowAsksTheEngineToQuit) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    Run(2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // 100 is just an upper bound: the queued quit is handled before the first frame is counted,
    // hence the 0 below.
    const auto result = Run(100);
    EXPECT_TRUE(result.windowClosed);
    EXPECT_EQ(result.frames, 0u);
    EXPECT_TRUE(world.engine.QuitRequested());
}

TEST_F(WindowDriverTest, AClickInTheWindowPressesTheButtonUnderIt) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    int clicks = 0;
    Image& image = world.MakeImage("Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, Color::White());
    image.GameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Run(1);
    const UIRect r = world.engine.GetSystem<UISystem>().ScreenRectOf(image.GameObject());

    PushMouse(SDL_MOUSEBUTTONDOWN, ToWindow(r.Center()));
    PushMouse(SDL_MOUSEBUTTONUP, ToWindow(r.Center()));
    Run(2);
    EXPECT_EQ(clicks, 1);
    // 20 pixels past the right edge at the same height, so the position alone decides.
    const Vec2 beside = {r.Max().x + 20, r.Center().y};
    PushMouse(SDL_MOUSEBUTTONDOWN, ToWindow(beside));
    PushMouse(SDL_MOUSEBUTTONUP, ToWindow(beside));
    Run(2);
    EXPECT_EQ(clicks, 1) << "a click beside the button is not its click";
    // PushMouse cuts the point down to whole window units, so the position may come back slightly
    // off; at one pixel per unit the difference stays below 1.
    EXPECT_NEAR(world.engine.GetSystem<InputSystem>().MousePosition().x, beside.x, 1.0f);
}

TEST_F(WindowDriverTest, TypingReachesTheFocusedFieldAndTextEntryFollowsTheFocus) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    Image& box = world.MakeImage("Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 120}, Color::White());
    InputField* field = box.GameObject().AddComponent<InputField>();
    Run(1);
    EXPECT_FALSE(SDL_IsTextInputActive());

    const Vec2 centre = world.engine.GetSystem<UISystem>().ScreenRectOf(box.GameObject()).Center();
    PushMouse(SDL_MOUSEBUTTONDOWN, ToWindow(centre));
    PushMouse(SDL_MOUSEBUTTONUP, ToWindow(centre));
    Run(2);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "the on-screen keyboard comes up with the focus";

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The last letter takes two bytes. Backspace must remove both to leave "Mo"; removing a single
    // byte would leave half a character behind.
    std::strcpy(typed.text.text, "Mo\xC3\xAF");
    SDL_PushEvent(&typed);
    PushKey(SDLK_BACKSPACE);
    Run(2);
    EXPECT_EQ(field->GetText(), "Mo");

    PushKey(SDLK_RETURN);
    Run(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The developer panel's number fields are typed into like any field: text entry comes on
// while one is being edited, though no field of the game has the focus, and goes off after.
TEST_F(WindowDriverTest, DigitsTypedIntoTheDeveloperPanelsNumberFieldReachIt) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    struct Page : DebugOptionContainer {
        Page() : DebugOptionContainer("Typing page") {
            // Both callbacks capture `this`, so the page must stay at one address while they can
            // be called; it is created in a shared_ptr and not copied.
            AddInt(
                "life", [this] { return life; }, [this](int v) { life = v; });
        }
        int life = 5;
    };
    auto page = std::make_shared<Page>();
    DebugOptionsRegistry::Current().AddContainer(page);
    PushKey(SDLK_F1);
    Run(3); // a window that fits its contents is measured in its first frame
    const DebugPanel::Area* field = world.driver->Panel().WidgetArea("Typing page", "life");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());

    // In the field's left part, clear of its step buttons.
    const Vec2 at{field->x + 20, field->y + field->height / 2};
    // PushMouse does not fill `motion`, so the move is built by hand. Move, press and release get
    // separate runs, which gives the panel a frame with the pointer over the field and one with
    // the button down. The panel's area is used as window units here, without ToWindow.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<Sint32>(at.x);
    move.motion.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&move);
    Run(1);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    Run(1);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    Run(2);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "text entry is on while the number is edited";

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "42");
    SDL_PushEvent(&typed);
    Run(2);
    // Held for a frame: the panel reads keys as held or not at each frame.
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    enter.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&enter);
    Run(1);
    enter.type = SDL_KEYUP;
    SDL_PushEvent(&enter);
    Run(2);
    // 42 and not 542: the typed digits replace the 5 the field held.
    EXPECT_EQ(page->life, 42);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "and off once the field is left";
    world.driver->Panel().SetOpen(false);
    DebugOptionsRegistry::Current().RemoveContainer(*page);
}

TEST_F(WindowDriverTest, F12WritesAScreenshotIntoTheFolder) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    // The blue part is 0x99 = 153, which passes the test for more than 100 below, while a black
    // frame would give 0.
    world.MakeCamera({0, 0, -5}, Color::Hex(0x336699));
    WindowDriver::Options options;
    options.screenshotFolder = folder;
    // A frame without the key first: naming a folder alone must not write a picture.
    Run(1, options);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    PushKey(SDLK_F12);
    const auto result = Run(1, options);
    ASSERT_EQ(result.screenshots.size(), 1u);
    const auto& path = result.screenshots[0];
    EXPECT_EQ(path.parent_path(), folder);
    // rfind with start 0 can match at the very beginning only, so a result of 0 means the name
    // starts with the prefix.
    EXPECT_EQ(path.filename().string().rfind("screenshot-", 0), 0u);
    const auto picture = PngFile::Read(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, world.window.DrawableWidth());
    EXPECT_GT(picture->At(picture->width / 2, picture->height / 2).b, 100)
        << "the frame as drawn, not a blank";
}

TEST_F(WindowDriverTest, AScriptedScreenshotEndsTheRunAtItsFrame) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    WindowDriver::Options options;
    // The picture is asked for at frame 3. No frame count is set here, so the end of the run comes
    // from the screenshot; the fixture's Run would set a count of its own.
    options.screenshot = {folder / "shot.png", 3};
    options.fixedFrameLength = 1.0f / 60;
    const auto result = world.driver->Run(options);
    EXPECT_EQ(result.frames, 3u);
    EXPECT_TRUE(result.screenshotWritten);
    EXPECT_TRUE(PngFile::Read(folder / "shot.png"));
    EXPECT_NEAR(world.engine.GetTime().unscaledTime, 3.0 / 60, 1e-6);

    // The parent folder does not exist, so the file cannot be created, and the result has to say
    // so.
    options.screenshot = {folder / "missing-folder" / "shot.png", 1};
    EXPECT_FALSE(world.driver->Run(options).screenshotWritten);
}

TEST(ScreenshotNameTest, NamesCarryTheLocalTimeAndNeverOverwrite) {
    // With UTC as the local zone, the fields below, which timegm reads as UTC, come back unchanged
    // in the name. tzset makes the time functions take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is the 03 in the name.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    const auto when = std::chrono::system_clock::from_time_t(timegm(&t));
    EXPECT_EQ(WindowDriver::ScreenshotName(when), "screenshot-20240305-070809.png");

    const TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    EXPECT_EQ(WindowDriver::ScreenshotPath(folder, when).filename(), "screenshot-20240305-070809.png");
    // Each temporary stream closes at the end of its statement, so both files exist before the
    // next call. With the plain name and -2 taken, the next free name is -3.
    std::ofstream(folder / "screenshot-20240305-070809.png") << "x";
    std::ofstream(folder / "screenshot-20240305-070809-2.png") << "x";
    EXPECT_EQ(WindowDriver::ScreenshotPath(folder, when).filename(), "screenshot-20240305-070809-3.png");
}

} // namespace
} // namespace ps::test
