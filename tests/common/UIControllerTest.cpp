#include "common/UIController.h"

#include "common/UIPanelAnimation.h"
#include "platform/core/Prefab.h"
#include "platform/core/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "presentation/GameplayPanel.h"
#include "support/ScreenWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::ScreenWorld;

// Remembers the hooks it received, as "show 0.25", "hide 0".
class RecordingAnimation : public UIPanelAnimation {
  public:
    void ShowAnimation(float animDuration) override {
        // Formatting with "{}" gives the shortest text of the float, so 0.25f is kept as "show
        // 0.25" and 0 as "show 0".
        calls.push_back("show " + fmt::format("{}", animDuration));
    }
    void HideAnimation(float animDuration) override {
        calls.push_back("hide " + fmt::format("{}", animDuration));
    }
    std::vector<std::string> calls;
};

// Stands in for the title and result screens: takes the calls meant for them.
class RecordingMenu : public UIPanel {
  public:
    void StartTutorial() override { calls.push_back("StartTutorial"); }
    void InitMenu(Player* player, Player* opponent) override {
        // Pointers are noted as present or absent, so two nulls give "InitMenu false false".
        calls.push_back(fmt::format("InitMenu {} {}", player != nullptr, opponent != nullptr));
    }
    void InitSuccess(Player*, int rankWin) override {
        calls.push_back(fmt::format("InitSuccess {}", rankWin));
    }
    void InitGameOver(Player*, int rankLoose) override {
        calls.push_back(fmt::format("InitGameOver {}", rankLoose));
    }
    std::vector<std::string> calls;
};

// Three panels and two recording animations, ready before each navigation test. The members are
// initialised in the order written, so world must stay first: the others are references into it.
class NavigationTest : public ::testing::Test {
  protected:
    ScreenWorld world;
    UIPanel& title = world.AddPanel(UIPanelName::TITLE_SCREEN);
    UIPanel& gameplay = world.AddPanel(UIPanelName::GAMEPLAY);
    UIPanel& shop = world.AddPanel(UIPanelName::SHOP);
    // Placed by the content, so the panels collect them when they are created.
    RecordingAnimation& titleAnimation = *title.GameObject().AddComponent<RecordingAnimation>();
    RecordingAnimation& gameplayAnimation = *gameplay.GameObject().AddComponent<RecordingAnimation>();
    UIController& ui = *world.controller;

    // Runs after all members are built, so the panels and animations already exist when the world
    // opens.
    void SetUp() override { world.Open(); }

    // Lists the history as names, oldest first, with the screen on display at the end. Each entry
    // is dereferenced, so the panels must still be alive.
    std::vector<UIPanelName> History() const {
        std::vector<UIPanelName> names;
        for (const Ref<UIPanel>& panel : ui.screenHistory)
            names.push_back(panel->PanelName);
        return names;
    }
    static bool Active(const UIPanel& panel) { return panel.GameObject().ActiveSelf(); }
    static float Alpha(UIPanel& panel) { return panel.PanelCanvasGroup()->alpha; }
};

TEST_F(NavigationTest, HistoryGrowsByScreensOtherThanTheTopAndGoesBackOneAtATime) {
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    // Showing the screen that is already on top adds no entry.
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    ui.ShowPanel(UIPanelName::GAMEPLAY);
    ui.ShowPanelInstantly(UIPanelName::SHOP);
    // GAMEPLAY is in the history already, but SHOP is on top, so it is entered a second time.
    ui.ShowPanel(UIPanelName::GAMEPLAY);
    using enum UIPanelName;
    EXPECT_EQ(History(), (std::vector{TITLE_SCREEN, GAMEPLAY, SHOP, GAMEPLAY}));

    ui.ShowPreviousPanelInstantly();
    EXPECT_EQ(History(), (std::vector{TITLE_SCREEN, GAMEPLAY, SHOP}));
    // No frame has run since the call, so the instant variant must have switched the objects by
    // itself.
    EXPECT_TRUE(Active(shop));
    EXPECT_FALSE(Active(gameplay));
    EXPECT_FALSE(Active(title));

    ui.ShowPreviousPanel();
    EXPECT_EQ(History(), (std::vector{TITLE_SCREEN, GAMEPLAY}));
    // Half a second is twice the 0.25 s fade, enough for both panels to settle.
    world.Seconds(0.5f);
    EXPECT_TRUE(Active(gameplay));
    EXPECT_FALSE(Active(shop));
    EXPECT_FLOAT_EQ(Alpha(gameplay), 1);
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
}

TEST_F(NavigationTest, GoingBackWithOneScreenLogsAndChangesNothing) {
    ui.ShowPanelInstantly(UIPanelName::SHOP);
    for (const bool instantly : {false, true}) {
        // Clearing here ties the error to this pass, not to the previous variant.
        world.log.lines.clear();
        if (instantly)
            ui.ShowPreviousPanelInstantly();
        else
            ui.ShowPreviousPanel();
        EXPECT_TRUE(world.log.Has(LogLevel::Error, {"Not enough screens in history"}));
        EXPECT_EQ(History(), std::vector{UIPanelName::SHOP});
        EXPECT_TRUE(Active(shop));
        EXPECT_FALSE(Active(title));
    }
}

TEST_F(NavigationTest, AnUnknownNameIsLoggedByNameAndChangesNothing) {
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    const std::vector<void (*)(UIController&)> operations = {
        [](UIController& c) { c.ShowPanel(UIPanelName::MYSTERY); },
        [](UIController& c) { c.ShowPanelInstantly(UIPanelName::MYSTERY, false); },
        [](UIController& c) { c.HidePanel(UIPanelName::MYSTERY); },
        [](UIController& c) { c.HidePanelInstantly(UIPanelName::MYSTERY); },
    };
    // Each operation starts with an empty log, and the half second afterwards would expose a fade
    // started by mistake.
    for (auto operation : operations) {
        world.log.lines.clear();
        operation(ui);
        world.Seconds(0.5f);
        EXPECT_TRUE(world.log.Has(LogLevel::Error, {"[UIController] Panel not found : MYSTERY"}));
        EXPECT_EQ(History(), std::vector{UIPanelName::TITLE_SCREEN});
        EXPECT_TRUE(Active(title));
        EXPECT_FALSE(Active(gameplay));
    }
    // Indices outside the list are ignored without a word.
    world.log.lines.clear();
    // With three panels the valid indices are 0 to 2, so 3 is the first one past the end and -1
    // lies just before the start.
    ui.HidePanel(3);
    ui.HidePanelInstantly(-1);
    EXPECT_TRUE(world.log.lines.empty());
    EXPECT_TRUE(Active(title));
}

TEST_F(NavigationTest, InstantShowLeavesOnlyTheTargetActiveAndRestartsItsAnimations) {
    ui.ShowPanel(UIPanelName::SHOP);
    // Three frames are 0.05 s, so the fade to the shop is still running when the instant show cuts
    // in.
    world.Step(3);
    // Drops the hooks recorded while opening and during the first show, leaving those of the
    // instant show to be compared.
    gameplayAnimation.calls.clear();

    ui.ShowPanelInstantly(UIPanelName::GAMEPLAY);
    EXPECT_TRUE(Active(gameplay));
    EXPECT_FALSE(Active(title));
    EXPECT_FALSE(Active(shop));
    EXPECT_FLOAT_EQ(Alpha(gameplay), 1);
    EXPECT_FLOAT_EQ(Alpha(shop), 0);
    EXPECT_TRUE(gameplay.PanelCanvasGroup()->interactable);
    EXPECT_TRUE(gameplay.PanelCanvasGroup()->blocksRaycasts);
    // The target itself is hidden before it is shown, both with duration 0, and that is what
    // restarts its animations.
    EXPECT_EQ(gameplayAnimation.calls, (std::vector<std::string>{"hide 0", "show 0"}));
    world.Seconds(0.5f); // the interrupted fade of the shop does not come back
    EXPECT_FALSE(Active(shop));
    EXPECT_FLOAT_EQ(Alpha(shop), 0);
}

TEST_F(NavigationTest, AnimatedShowAndHideFadeOverTheDurationOnUnscaledTime) {
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    // Forgets the hooks of the instant show, so that the list below holds the animated hide alone.
    titleAnimation.calls.clear();
    Time::SetTimeScale(0); // a paused game still fades its screens

    ui.ShowPanel(UIPanelName::GAMEPLAY);
    // The hidden screen lets input through from the start of its fade.
    EXPECT_FALSE(title.PanelCanvasGroup()->blocksRaycasts);
    EXPECT_FALSE(title.PanelCanvasGroup()->interactable);
    EXPECT_TRUE(gameplay.PanelCanvasGroup()->blocksRaycasts);
    EXPECT_EQ(titleAnimation.calls, std::vector<std::string>{"hide 0.25"});

    world.Step(9); // 0.15 s of 0.25
    // After 0.15 s the fade is at 0.15 / 0.25 = 0.6, leaving 0.4 for the old screen. The tolerance
    // of 0.07 is about one frame, since (1/60) / 0.25 is 0.067.
    EXPECT_NEAR(Alpha(title), 0.4f, 0.07f);
    EXPECT_NEAR(Alpha(gameplay), 0.6f, 0.07f);
    EXPECT_TRUE(Active(title));
    // Sixteen frames in all make about 0.267 s, just past the end of the fade. The old panel must
    // be deactivated by now, not merely transparent.
    world.Step(7);
    EXPECT_FLOAT_EQ(Alpha(title), 0);
    EXPECT_FLOAT_EQ(Alpha(gameplay), 1);
    EXPECT_FALSE(Active(title));
    EXPECT_TRUE(Active(gameplay));
}

TEST_F(NavigationTest, ShowingAPanelDuringItsFadeOutStopsTheFade) {
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    ui.ShowPanel(UIPanelName::GAMEPLAY);
    // Six frames are 0.1 s of 0.25, so the title is at roughly 0.6 when it is asked for again.
    world.Step(6);
    const float halfway = Alpha(title);
    // If the fade had already finished, the rest would not show that a running fade is stopped.
    ASSERT_GT(halfway, 0.f);
    ui.ShowPanel(UIPanelName::TITLE_SCREEN);
    world.Seconds(0.5f);
    // A leftover fade-out would have ended within this half second and switched the title off.
    EXPECT_TRUE(Active(title));
    EXPECT_FLOAT_EQ(Alpha(title), 1);
    EXPECT_FALSE(Active(gameplay));
}

TEST_F(NavigationTest, AHiddenPanelNoLongerTakesPressesFromTheFirstFrameOfItsFade) {
    auto& input = world.engine.GetSystem<UISystem>();
    // The image gives the title something that a hit test can find.
    Image* cover = title.GameObject().AddComponent<Image>();
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    const Vec2 centre{540, 960};
    // Makes sure the press does land on the cover while the title is shown; otherwise the miss
    // below would prove nothing.
    ASSERT_EQ(input.HitTest(centre), &cover->GameObject());
    ui.ShowPanel(UIPanelName::SHOP);
    world.Step();
    // One frame takes about 0.067 off the alpha, so the title is still plainly visible and
    // transparency cannot explain the miss.
    EXPECT_GT(Alpha(title), 0.5f);
    EXPECT_NE(input.HitTest(centre), &cover->GameObject());
}

TEST_F(NavigationTest, EveryScreenChangeIsTraced) {
    test::TempFolder folder;
    const auto path = folder / "trace.jsonl";
    // Tracing starts after the world has opened, so records from opening are not in the file.
    ASSERT_TRUE(Trace::Open(path.string()));
    ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    ui.ShowPanel(UIPanelName::SHOP);
    // Closed before reading, so that the reader sees the finished file.
    Trace::Close();

    std::vector<nlohmann::json> screens;
    std::ifstream in(path);
    // The file holds one JSON object per line; records of other types are skipped.
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["type"] == "screen") screens.push_back(record);
    }
    auto is = [](const nlohmann::json& r, const char* panel, bool shown, bool animated) {
        return r["panel"] == panel && r["shown"] == shown && r["animated"] == animated;
    };
    // The first instant show hides every panel once; from then on only real changes are written.
    ASSERT_EQ(screens.size(), 6u);
    // Three hides, one instant show and one animated hide and show make six records. The first
    // hides follow the order in which the panels were added. GAMEPLAY is already hidden when SHOP
    // is shown, so it gets no second record.
    EXPECT_TRUE(is(screens[0], "TITLE_SCREEN", false, false));
    EXPECT_TRUE(is(screens[1], "GAMEPLAY", false, false));
    EXPECT_TRUE(is(screens[2], "SHOP", false, false));
    EXPECT_TRUE(is(screens[3], "TITLE_SCREEN", true, false));
    EXPECT_TRUE(is(screens[4], "TITLE_SCREEN", false, true));
    EXPECT_TRUE(is(screens[5], "SHOP", true, true));
}

TEST(UIControllerTest, LoadingLockIsHiddenWhenCreatedAndFollowsTheState) {
    ScreenWorld world;
    SceneObject* lock = world.engine.GetScene().CreateObject("Lock", &world.root->GetTransform());
    // Assigned before Open(), so that the controller can hide the lock as it is created.
    world.controller->RewardedLoadingLockGo = lock;
    world.Open();
    EXPECT_FALSE(lock->ActiveSelf());
    world.controller->SetLoadingLockScreenState(true);
    EXPECT_TRUE(lock->ActiveSelf());
    world.controller->SetLoadingLockScreenState(false);
    EXPECT_FALSE(lock->ActiveSelf());
    world.controller->RewardedLoadingLockGo = nullptr;
    world.controller->SetLoadingLockScreenState(true); // no overlay: nothing to do
}

TEST(UIControllerTest, FlashGoesFromOpaqueWhiteToClearAndStaysActive) {
    ScreenWorld world;
    SceneObject* flashObject = world.engine.GetScene().CreateObject("Flash", &world.root->GetTransform());
    Image* flash = flashObject->AddComponent<Image>();
    // A colour that is neither white nor clear, to prove that opening overwrites all four
    // channels.
    flash->color = Color(0.2f, 0.3f, 0.4f, 1);
    world.controller->FlashImage = flash;
    world.Open();
    EXPECT_EQ(flash->color, Color(1, 1, 1, 0));

    // Switched off on purpose: Flash() has to activate the object again for the flash to be seen.
    flashObject->SetActive(false);
    world.controller->Flash();
    EXPECT_TRUE(flashObject->ActiveSelf());
    EXPECT_EQ(flash->color, Color::White());
    world.Step(5);
    // Five frames are 0.083 s of a 0.15 s fade, which leaves an alpha of about 0.44. The tolerance
    // is a little over one frame's share of 0.11.
    EXPECT_NEAR(flash->color.a, 1 - 5 / 60.0f / 0.15f, 0.12f);
    // Ten frames make about 0.167 s, past the end of the fade.
    world.Step(5);
    EXPECT_FLOAT_EQ(flash->color.a, 0);
    EXPECT_TRUE(flashObject->ActiveSelf());

    world.controller->FlashImage = nullptr;
    world.controller->Flash();
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"Can't flash because FlashImage is null"}));
}

TEST(UIControllerTest, RegistryIsBuiltFromThePanelsAndForwardingReachesTheNamedScreens) {
    ScreenWorld world;
    // Each recording panel keeps its own list, so a call routed to the wrong screen shows up as a
    // missing or an extra entry.
    auto& menu = world.AddPanel<RecordingMenu>(UIPanelName::TITLE_SCREEN);
    auto& success = world.AddPanel<RecordingMenu>(UIPanelName::LEVEL_SUCCESS);
    auto& gameOver = world.AddPanel<RecordingMenu>(UIPanelName::GAME_OVER);
    auto& gameplay = world.AddPanel<GameplayPanel>(UIPanelName::GAMEPLAY);
    SceneObject* badge = world.engine.GetScene().CreateObject("Badge", &gameplay.GetTransform());
    Text* badgeText = badge->AddComponent<Text>();
    gameplay.multiplicateur = badgeText;
    gameplay.transMultiplicateur = badge;
    world.Open();
    UIController& ui = *world.controller;
    ASSERT_EQ(ui.listUI.size(), 4u);
    EXPECT_EQ(ui.GetRegisteredPanel(UIPanelName::GAMEPLAY), &gameplay);

    ui.StartTutorial();
    ui.InitMenu(nullptr, nullptr);
    ui.InitSuccessPanel(nullptr, 120);
    ui.InitGameOver(nullptr, 40);
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"StartTutorial", "InitMenu false false"}));
    EXPECT_EQ(success.calls, std::vector<std::string>{"InitSuccess 120"});
    EXPECT_EQ(gameOver.calls, std::vector<std::string>{"InitGameOver 40"});

    // Reaches the text wired to the gameplay panel above, where 3 is written as "x3".
    ui.SetMultiplicateur(3);
    EXPECT_EQ(badgeText->text, "x3");
    // A panel of the wrong kind would have logged a warning, so zero warnings confirms the types
    // matched.
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 0);
}

TEST(UIControllerTest, ForwardingToScreensTheContentDidNotRegisterDoesNothingSilently) {
    ScreenWorld world;
    // SHOP is the one registered panel, and none of the calls below is meant for it.
    world.AddPanel(UIPanelName::SHOP);
    world.Open();
    UIController& ui = *world.controller;
    ui.StartTutorial();
    ui.InitMenu(nullptr, nullptr);
    ui.InitPlayersUI(nullptr, nullptr);
    ui.InitGamePlay();
    ui.DisplayTurn(true, true);
    ui.DisplayTimer(true);
    ui.StartTimer(5);
    ui.StopTimer();
    ui.SetMultiplicateur(2);
    ui.DisplayManche(true, 2, 2);
    ui.SetTutorial(1);
    ui.HideTutorial();
    ui.InitSuccessPanel(nullptr, 10);
    ui.InitGameOver(nullptr, 10);
    // Six seconds outlast the timer of 5, so anything logged when it ran out would be caught too.
    world.Seconds(6);
    EXPECT_TRUE(world.log.lines.empty());
}

TEST(UIControllerTest, APanelOfTheWrongKindUnderAForwardedScreenIgnoresTheCallWithAWarning) {
    ScreenWorld world;
    // Plain panels stand under names whose calls need a more specific type.
    world.AddPanel(UIPanelName::TITLE_SCREEN);
    world.AddPanel(UIPanelName::GAMEPLAY);
    world.Open();
    world.controller->StartTutorial();
    // The warning has to name the screen, the expected type and the call that was dropped.
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"TITLE_SCREEN", "MenuPanel", "StartTutorial"}));
    world.controller->StopTimer();
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"GAMEPLAY", "GameplayPanel"}));
}

// Sets up a notched phone for the container tests. The two bottom offsets are static and survive
// the controller, so they are zeroed before and after each test to keep one test's banner out of
// the next.
class SafeAreaTest : public ::testing::Test {
  protected:
    void SetUp() override { UIController::lastBottomOffsetPIXELS = UIController::lastBottomOffset = 0; }
    void TearDown() override { UIController::lastBottomOffsetPIXELS = UIController::lastBottomOffset = 0; }

    // A 540 x 960 phone with a notch (top 60 px) and a gesture bar (bottom 30 px) under a canvas
    // made for 1080 x 1920.
    static RectTransform* Build(ScreenWorld& world) {
        // The insets are left, top, right and bottom in pixels: the safe part runs from x 10 to
        // 540 - 20 = 520, and from y 30 to 960 - 60 = 900, counted from the bottom.
        world.engine.GetSystem<UISystem>().SetSafeArea({10, 60, 20, 30});
        world.canvas->SetScreenSize({540, 960});
        return world.controller->ScreenOffset.Get();
    }
    // Anchors are fractions of the screen with y growing upwards, so the expected values are
    // written as pixels over screen size.
    static void ExpectAnchors(const RectTransform& rect, Vec2 min, Vec2 max) {
        EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-5f);
    }
};

TEST_F(SafeAreaTest, TheContainerFitsTheSafeAreaAndRisesAboveABanner) {
    ScreenWorld world;
    RectTransform* rect = Build(world);
    world.Open();
    // From its first frame the container fits the safe area.
    ExpectAnchors(*rect, {10 / 540.f, 30 / 960.f}, {520 / 540.f, 900 / 960.f});

    world.controller->SetScreenBottomOffset(100);
    // 100 px of 960 are 200 units of the 1920-high reference; the container rises by the 100 px.
    EXPECT_FLOAT_EQ(UIController::lastBottomOffset, 200);
    // The call marks the change as pending; the container moves in the next frame, which also
    // clears the mark.
    EXPECT_TRUE(world.controller->scheduleUpdateOffset);
    world.Step();
    EXPECT_FALSE(world.controller->scheduleUpdateOffset);
    // The bottom edge goes to 30 + 100 = 130 px while the top stays at 900, so the container
    // shrinks instead of sliding up.
    ExpectAnchors(*rect, {10 / 540.f, 130 / 960.f}, {520 / 540.f, 900 / 960.f});

    // The window resized to half the height: the banner keeps its 100 px, now a larger share.
    world.canvas->SetScreenSize({270, 480});
    world.Step();
    // The insets keep their pixel sizes as well: the right edge is 270 - 20 = 250 and the top is
    // 480 - 60 = 420.
    ExpectAnchors(*rect, {10 / 270.f, 130 / 480.f}, {250 / 270.f, 420 / 480.f});
    world.canvas->SetScreenSize({540, 960});
    world.Step();

    world.controller->SetScreenBottomOffset(0);
    world.Step();
    ExpectAnchors(*rect, {10 / 540.f, 30 / 960.f}, {520 / 540.f, 900 / 960.f});
}

TEST_F(SafeAreaTest, AnOffsetAskedForBeforeAReloadIsAppliedByTheNextController) {
    {
        ScreenWorld before;
        Build(before);
        before.Open();
        before.controller->SetScreenBottomOffset(100);
        // Leaving the block destroys this world, and the offset lives on in the static fields
        // alone.
        before.Step();
    }
    ScreenWorld after;
    RectTransform* rect = Build(after);
    after.Open();
    // Nobody set an offset on the second controller, yet its container opens at 30 + 100 = 130 px.
    ExpectAnchors(*rect, {10 / 540.f, 130 / 960.f}, {520 / 540.f, 900 / 960.f});
}

TEST_F(SafeAreaTest, AMissingContainerIsReportedAndAVanishedOneKeepsTheUpdatePending) {
    ScreenWorld world;
    RectTransform* rect = Build(world);
    world.controller->ScreenOffset = nullptr;
    world.Open();
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"You must fill a RectTransform as ScreenOffset"}));
    world.controller->SetScreenBottomOffset(100);
    // Without a container the request is dropped: neither the static offset nor the pending mark
    // changes.
    EXPECT_FLOAT_EQ(UIController::lastBottomOffsetPIXELS, 0);
    EXPECT_FALSE(world.controller->scheduleUpdateOffset);

    world.controller->ScreenOffset = rect;
    // From here the reference was filled once but its object is gone, unlike the plain null above.
    Destroy(&rect->GameObject());
    world.Step();
    world.controller->scheduleUpdateOffset = true; // an update was pending when it went
    world.log.lines.clear();
    world.Step(3);
    int reports = 0;
    // Counts exact matches, leading space included; each true comparison adds 1.
    for (const auto& line : world.log.lines)
        reports += line.message == " SCREEN OFFSET NOT FOUND";
    // One report per frame, because the update stays pending and is tried again each time.
    EXPECT_EQ(reports, 3);
    EXPECT_TRUE(world.controller->scheduleUpdateOffset);
}

} // namespace
} // namespace ps
