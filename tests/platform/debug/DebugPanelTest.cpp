/*
 * Drives the debug panel with hand-made SDL events and reads rendered pixels back to see what it
 * shows. A Page registered in the options registry supplies the widgets, and its fields record
 * which actions ran. Each test opens a window, creates the panel on it, then alternates events
 * with frames, because widget areas come from drawing. HandleEvent's result tells whether the
 * panel took an event or left it to the game.
 */
#include "platform/debug/DebugPanel.h"

#include "platform/debug/DebugOptionContainer.h"
#include "platform/debug/DebugOptionsRegistry.h"
#include "platform/window/GlTestWorld.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace ps::test {
namespace {

class Page : public DebugOptionContainer {
  public:
    Page() : DebugOptionContainer("Panel page") {
        // The callbacks capture this, so the page must outlive its options; the fixture's
        // shared_ptr holds it until after it has been removed from the registry.
        AddBool(
            "sound", [this] { return sound; }, [this](bool v) { sound = v; });
        AddButton("reset", [this] { ++resets; }, {DebugAnnotation::DisplayName("Reset everything")});
        // AddButton hands back the option it made, and the question is set on that. With it, a
        // click in the panel asks first instead of running the action.
        AddButton("wipe", [this] { ++wipes; }, {DebugAnnotation::DisplayName("Wipe the save")}).confirmation =
            "Wipe the save? This cannot be undone.";
    }
    bool sound = false;
    int resets = 0;
    int wipes = 0;
};

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Mouse(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so motion and button events keep their coordinates in different
    // members; the position has to go into the one that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
    }
    return e;
}

int Difference(PngImage::Pixel a, PngImage::Pixel b) {
    // Sums the red, green and blue differences and ignores alpha: pixels (10, 20, 30) and (13, 18,
    // 30) differ by 5.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct DebugPanelTest : ::testing::Test {
    GlTestWorld world;
    std::shared_ptr<Page> page = std::make_shared<Page>();
    // Stays empty until a test has opened its window. The reset in TearDown does nothing on an
    // empty pointer, so a skipped test ends the same way.
    std::unique_ptr<DebugPanel> panel;

    void SetUp() override { DebugOptionsRegistry::Current().AddContainer(page); }
    void TearDown() override {
        panel.reset(); // while the window's context lives
        DebugOptionsRegistry::Current().RemoveContainer(*page);
    }
    // The game's picture, then the panel over it, read back before it would be shown.
    PngImage Frame() {
        world.Renderer().DrawFrame();
        panel->Draw();
        return *world.Renderer().ReadPixels();
    }
    // Moves there, presses and releases, a frame after each.
    void Click(const DebugPanel::Area& area, bool expectTaken = true) {
        // The centre is worked out once, before any frame is drawn, so the three events share one
        // point even if redrawing changes the areas.
        const float x = area.x + area.width / 2, y = area.y + area.height / 2;
        for (Uint32 type :
             {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            EXPECT_EQ(panel->HandleEvent(Mouse(type, x, y)), expectTaken) << type;
            Frame();
        }
    }
};

TEST_F(DebugPanelTest, ToggleKeyShowsThePagesOverThePictureAndTheirWidgetsTakeTheClicks) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.PlainSky();
    world.MakeCamera({0, 0, -10}, Color{0.2f, 0.6f, 0.3f, 1});
    panel = std::make_unique<DebugPanel>(world.window);

    // Baseline without the panel, taken before it opens; later pictures are compared with it at
    // the same pixels.
    const PngImage closed = Frame();
    EXPECT_FALSE(panel->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60))); // closed: the game's click
    EXPECT_TRUE(panel->HandleEvent(Key(SDL_KEYDOWN, SDLK_F1)));
    EXPECT_TRUE(panel->HandleEvent(Key(SDL_KEYUP, SDLK_F1)));
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_FALSE(panel->HandleEvent(Key(SDL_KEYDOWN, SDLK_a))); // no widget wants keys yet

    Frame(); // a window that fits its contents is measured in its first frame, shown from the next
    const PngImage shown = Frame();
    const DebugPanel::Area* sound = panel->WidgetArea("Panel page", "sound");
    const DebugPanel::Area* reset = panel->WidgetArea("Panel page", "reset");
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(reset, nullptr);
    // Samples a point four pixels inside the widget's left edge, halfway down its height.
    const int x = static_cast<int>(sound->x + 4), y = static_cast<int>(sound->y + sound->height / 2);
    EXPECT_GT(Difference(shown.At(x, y), closed.At(x, y)), 30) << "the panel is not drawn over the picture";
    const int farX = shown.width - 5, farY = shown.height - 5;
    EXPECT_LT(Difference(shown.At(farX, farY), closed.At(farX, farY)), 3)
        << "the panel covers the whole picture";

    Click(*sound);
    EXPECT_TRUE(page->sound);
    // The area is looked up again after each click, since frames have been drawn in between.
    Click(*panel->WidgetArea("Panel page", "sound"));
    EXPECT_FALSE(page->sound);
    Click(*panel->WidgetArea("Panel page", "reset"));
    EXPECT_EQ(page->resets, 1);
    Click({static_cast<float>(farX) - 10, static_cast<float>(farY) - 10, 4, 4},
          false); // beside it: the game's
    EXPECT_EQ(page->resets, 1);

    EXPECT_TRUE(panel->HandleEvent(Key(SDL_KEYDOWN, SDLK_F1)));
    EXPECT_FALSE(panel->IsOpen());
    const PngImage again = Frame();
    EXPECT_LT(Difference(again.At(x, y), closed.At(x, y)), 3);
    // Widgets have no area once a frame has been drawn with the panel closed.
    EXPECT_EQ(panel->WidgetArea("Panel page", "sound"), nullptr);
}

TEST_F(DebugPanelTest, AButtonThatCannotBeUndoneRunsOnlyOnceItsQuestionIsAnswered) {
    PS_OPEN_WINDOW_OR_SKIP(world);
    world.PlainSky();
    world.MakeCamera({0, 0, -10}, Color{0.2f, 0.6f, 0.3f, 1});
    panel = std::make_unique<DebugPanel>(world.window);
    panel->SetOpen(true);
    Frame();
    Frame();
    // The two answers are looked up under the button's own name plus a suffix, and have no area
    // until the question is shown.
    const std::string confirm = std::string("wipe") + DebugPanel::ConfirmSuffix;
    const std::string cancel = std::string("wipe") + DebugPanel::CancelSuffix;
    ASSERT_NE(panel->WidgetArea("Panel page", "wipe"), nullptr);
    EXPECT_EQ(panel->WidgetArea("Panel page", confirm), nullptr);

    Click(*panel->WidgetArea("Panel page", "wipe"));
    Frame();
    EXPECT_EQ(page->wipes, 0) << "asked first";
    ASSERT_NE(panel->WidgetArea("Panel page", cancel), nullptr);
    // While the question is asked, a click anywhere is the panel's, not the game's.
    const PngImage asked = Frame();
    // The same kind of corner point that was left to the game in the toggle test is taken here,
    // because the question is open.
    EXPECT_TRUE(panel->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, asked.width - 5.0f, asked.height - 5.0f)));
    EXPECT_TRUE(panel->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, asked.width - 5.0f, asked.height - 5.0f)));
    Frame();
    // Cancelling must close the question without running the action, so the second wipe click has
    // to ask afresh.
    Click(*panel->WidgetArea("Panel page", cancel));
    Frame();
    EXPECT_EQ(page->wipes, 0);
    EXPECT_EQ(panel->WidgetArea("Panel page", confirm), nullptr) << "the question is gone";

    Click(*panel->WidgetArea("Panel page", "wipe"));
    Frame();
    ASSERT_NE(panel->WidgetArea("Panel page", confirm), nullptr);
    Click(*panel->WidgetArea("Panel page", confirm));
    Frame();
    EXPECT_EQ(page->wipes, 1);
    EXPECT_EQ(panel->WidgetArea("Panel page", confirm), nullptr);
    // Press goes straight to the action without a question, so the count moves from 1 to 2.
    EXPECT_TRUE(page->Press("wipe")) << "a page's own press is the confirmed operation";
    EXPECT_EQ(page->wipes, 2);
}

} // namespace
} // namespace ps::test
