/*
 * Steps the gameplay screen through time and checks where its banners, countdown, hints and badges
 * are at chosen moments. A test calls a panel method, lets the world advance with Step or Seconds,
 * then reads positions, texts, colours and haptics. What the panel passes on to the match shows in
 * the controller's move count and in the board's pending call, both reached through static
 * pointers that the fixture sets and clears. Time runs at 60 frames per second, so frame 150 is
 * 2.5 s. Several tests run a table of cases on one panel and call Init between them, which has to
 * undo the case before.
 */
#include "presentation/GameplayPanel.h"

#include "common/UserConfig.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/PlayerUI.h"
#include "support/ScreenWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::ScreenWorld;

// The gameplay screen with every content reference filled, shown, and reset by a first Init,
// next to a match controller and a board that are never switched on: the screen only reads the
// controller's tutorial state and calls NextMove and StartBoardGame. The controller has one side
// and many moves per turn and no screens to drive, so NextMove only counts the move.
class GameplayPanelTest : public ::testing::Test {
  protected:
    static constexpr Vec3 TimerRest{0, -120, 0};
    // Not 0, so coming back to this place can be told apart from sliding to the middle, where the
    // hint panel goes.
    static constexpr float WarningRest = 250;

    // Has to stay declared above `panel`, whose initialiser uses it.
    ScreenWorld world;
    GameplayPanel& panel = world.AddPanel<GameplayPanel>(UIPanelName::GAMEPLAY);
    GameManager* game = nullptr;
    BoardManager* board = nullptr;

    // Without a parent the object goes under the panel itself; `local` is relative to whichever
    // parent is used.
    SceneObject* Child(const std::string& name, SceneObject* parent = nullptr, Vec3 local = {0, 0, 0}) {
        SceneObject* o = world.engine.GetScene().CreateObject(
            name, &(parent ? parent : &panel.GameObject())->GetTransform());
        RectTransform::Of(*o);
        o->GetTransform().SetLocalPosition(local);
        return o;
    }
    Text* AddText(const std::string& name, SceneObject* parent = nullptr) {
        return Child(name, parent)->AddComponent<Text>();
    }

    void SetUp() override {
        panel.parentTurnPlayer = Child("TurnPlayer");
        panel.parentTurnOpponent = Child("TurnOpponent", nullptr, {-3000, 0, 0});
        panel.parentInfoManche = Child("RoundBanner");
        panel.textInfoManche = AddText("RoundTitle", panel.parentInfoManche.Get());
        panel.parentMultiplicateur = Child("DamageLine", panel.parentInfoManche.Get());
        panel.textInfoMancheMultiplicateur = AddText("DamageText", panel.parentMultiplicateur.Get());
        panel.timerObj = Child("Timer", nullptr, TimerRest);
        panel.imageTimer = Child("Ring", panel.timerObj.Get())->AddComponent<Image>();
        panel.text = AddText("Countdown", panel.timerObj.Get());
        panel.waringImage = Child("Warning")->AddComponent<Image>();
        // The visible alpha of 0.6 lets a test see that StartTimer clears the alpha and keeps the
        // red.
        panel.waringImage->color = Color(1, 0, 0, 0.6f);
        // A five-second move therefore starts its warning 3 s in, at frame 180.
        panel.timerWarning = 2;
        // The badge is hidden at x = 100 and slides to 0 when shown.
        panel.transMultiplicateur = Child("Badge", nullptr, {100, 0, 0});
        panel.multiplicateur = AddText("BadgeText", panel.transMultiplicateur.Get());
        panel.parentTuto = Child("Hints");
        panel.text1 = Child("Hint0", panel.parentTuto.Get());
        panel.text2 = Child("Hint1", panel.parentTuto.Get());
        panel.text3 = Child("Hint2", panel.parentTuto.Get());
        // The hints start switched off, so an active one later on was switched on by the panel.
        for (const Ref<SceneObject>& hint : {panel.text1, panel.text2, panel.text3})
            hint->SetActive(false);
        panel.parentTutoWarning = Child("TutoWarning", nullptr, {WarningRest, 40, 0});

        SceneObject* match = world.engine.GetScene().CreateObject("Match");
        // Switched off before the components are added, so that adding them does not switch them
        // on.
        match->SetActive(false);
        game = match->AddComponent<GameManager>();
        board = match->AddComponent<BoardManager>();
        game->player = match->AddComponent<Player>();
        // The panel reaches the match through these statics, so they are set before its first
        // Init.
        GameManager::Instance = game;
        BoardManager::instance = board;
        UIController::Instance = nullptr; // the controller is not created yet: the match keeps none
        game->movePerPlayer = 1000;
        game->InitGame();
        game->isTutorial = false;
        UserConfig::SetVibration(true); // the match start turned it off
        board->PreviewStart = true;     // StartBoardGame only schedules the faces to hide

        world.Open();
        world.controller->ShowPanelInstantly(UIPanelName::GAMEPLAY);
        panel.Init();
        // Lets movements begun by Init finish. Haptics and log lines are cleared after that, so
        // each test counts from zero.
        world.Seconds(0.5f);
        world.haptics.Clear();
        world.log.lines.clear();
    }
    void TearDown() override {
        // The statics outlive the fixture. Left set, they would point at components of a world
        // that is gone by the next test.
        GameManager::Instance = nullptr;
        BoardManager::instance = nullptr;
    }

    static float X(const Ref<SceneObject>& o) { return o->GetTransform().LocalPosition().x; }
    static Vec3 Local(const Ref<SceneObject>& o) { return o->GetTransform().LocalPosition(); }
    int HapticsPlayed() const { return static_cast<int>(world.haptics.played.size()); }
};

TEST_F(GameplayPanelTest, InitPutsEverythingAtItsStart) {
    EXPECT_FLOAT_EQ(X(panel.parentTurnPlayer), GameplayPanel::BannerOffLeft);
    EXPECT_FLOAT_EQ(X(panel.parentTurnOpponent), GameplayPanel::BannerOffLeft);
    EXPECT_FLOAT_EQ(X(panel.parentInfoManche), GameplayPanel::BannerOffLeft);
    EXPECT_FLOAT_EQ(X(panel.transMultiplicateur), 100);
    EXPECT_FLOAT_EQ(panel.imageTimer->FillAmount(), 1);
    // The timer rests where the content put it and waits 700 units higher.
    EXPECT_EQ(panel.PosStartTimer(), TimerRest);
    // -120 + 700 = 580.
    EXPECT_NEAR(Local(panel.timerObj).y, TimerRest.y + 700, 1e-3f);
    EXPECT_FLOAT_EQ(X(panel.parentTuto), GameplayPanel::TutoOff);
    EXPECT_FLOAT_EQ(X(panel.parentTutoWarning), GameplayPanel::TutoOff);
    EXPECT_FLOAT_EQ(Local(panel.parentTutoWarning).y, 40);

    // Slides the timer down from 580 to its rest at -120 within the quarter second.
    panel.DisplayTimer(true);
    world.Seconds(0.25f);
    EXPECT_NEAR(Local(panel.timerObj).y, TimerRest.y, 1e-3f);

    // The next round's Init finds the warning panel parked, yet it still comes back to its place.
    panel.Init();
    panel.DisplayWarningTuto(true);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(panel.parentTutoWarning), WarningRest);
}

TEST_F(GameplayPanelTest, EachGivenSideGetsItsOwnBadge) {
    PlayerUI* badges[2];
    for (int i = 0; i < 2; ++i) {
        badges[i] = Child(i == 0 ? "PlayerBadge" : "OpponentBadge")->AddComponent<PlayerUI>();
        badges[i]->namePlayer = AddText("Name", &badges[i]->GameObject());
        badges[i]->rankedPlayer = AddText("Points", &badges[i]->GameObject());
    }
    panel.playerUI = badges[0];
    panel.opponentUI = badges[1];
    Player* human = game->player;
    human->namePlayer = "Ana";
    human->currentScore = 75;
    Player* computer = human->GameObject().AddComponent<Player>();
    computer->namePlayer = "Brick";
    computer->currentScore = 420;

    // The session start registers the opponent only.
    world.controller->InitPlayersUI(nullptr, computer);
    EXPECT_EQ(badges[1]->namePlayer->text, "Brick");
    EXPECT_EQ(badges[1]->rankedPlayer->text, "420");
    EXPECT_EQ(badges[0]->namePlayer->text, "");

    // Now the opponent is null, and the badge filled before must still say Brick.
    world.controller->InitPlayersUI(human, nullptr);
    EXPECT_EQ(badges[0]->namePlayer->text, "Ana");
    EXPECT_EQ(badges[0]->rankedPlayer->text, "75");
    EXPECT_EQ(badges[1]->namePlayer->text, "Brick");
}

TEST_F(GameplayPanelTest, TurnBannerSlidesInStaysAndSlidesOut) {
    // Linear slides, so half the time is half the way.
    panel.easeTurnInfoIN = Ease::Linear;
    panel.easeTurnInfoOUT = Ease::Linear;
    // The first argument shows or hides, the second picks the player's banner (true) or the
    // opponent's (false).
    panel.DisplayTurn(true, true);
    EXPECT_FLOAT_EQ(X(panel.parentTurnPlayer), -3000);
    // The slide in takes 0.3 s for 3000 units, about 167 a frame, so the tolerance of 120 allows
    // less than one frame of drift around the half-way point.
    world.Seconds(0.15f);
    EXPECT_NEAR(X(panel.parentTurnPlayer), -1500, 120);
    world.Seconds(0.2f);
    EXPECT_NEAR(X(panel.parentTurnPlayer), 0, 0.01f);
    world.Seconds(0.7f); // 1.05 s: still shown
    EXPECT_NEAR(X(panel.parentTurnPlayer), 0, 0.01f);
    // 1.4 s after the call the banner has left on the far side, at +3000; it does not go back the
    // way it came.
    world.Seconds(0.35f);
    EXPECT_FLOAT_EQ(X(panel.parentTurnPlayer), 3000);
    EXPECT_FLOAT_EQ(X(panel.parentTurnOpponent), -3000);

    // Asked away mid-slide, a banner stays away.
    panel.DisplayTurn(true, false);
    world.Seconds(0.2f);
    panel.DisplayTurn(false, false);
    // Longer than the whole slide in, stay and slide out, so a slide or delayed step left over
    // from the first call would have shown itself.
    world.Seconds(2);
    EXPECT_FLOAT_EQ(X(panel.parentTurnOpponent), -3000);
}

TEST_F(GameplayPanelTest, TheFirstTurnBannerOfTheTutorialBringsTheFirstHint) {
    struct Case {
        bool tutorial;
        int index;
        bool hint;
    };
    // The hint needs both conditions, the tutorial and its index 0; the other two cases each break
    // one of them.
    for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        game->isTutorial = c.tutorial;
        game->indexTutorial = c.index;
        panel.Init();
        panel.DisplayTurn(true, true);
        // The hint comes after the banner: still off at 1.3 s, on by 1.7 s and slid into place by
        // 2 s.
        world.Seconds(1.3f);
        EXPECT_FALSE(panel.text1->ActiveSelf());
        world.Seconds(0.4f);
        EXPECT_EQ(panel.text1->ActiveSelf(), c.hint) << c.tutorial << " " << c.index;
        world.Seconds(0.3f);
        EXPECT_NEAR(X(panel.parentTuto), c.hint ? 0 : GameplayPanel::TutoOff, 0.01f);
        panel.DisplayTuto(-1); // switch the hint off for the next case
    }
}

TEST_F(GameplayPanelTest, RoundBannerNamesTheRoundAndItsDamageThenStartsTheBoardOnce) {
    struct Round {
        int number;
        const char* title;
        bool damageLine;
        const char* damage; // what the damage line says while shown
        const char* badge;  // nullptr: the badge stays hidden
    };
    // From round 5 on the damage line keeps one wording, while the badge goes on counting, as
    // round 7 shows. Round 1 has neither line nor badge.
    const Round rounds[] = {
        {1, "ROUND I", false, "", nullptr},
        {2, "ROUND II", true, "double damage", "x2"},
        {3, "ROUND III", true, "triple damage", "x3"},
        {4, "ROUND IV", true, "quadruple damage", "x4"},
        {5, "ROUND V", true, "lot of damage", "x5"},
        {7, "ROUND VII", true, "lot of damage", "x7"},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.number);
        panel.Init();
        world.Seconds(0.3f);
        // Other calls may be waiting already, so the checks below look for exactly one more than
        // this.
        const std::size_t pendingBefore = world.engine.Calls().PendingCount();

        panel.DisplayManche(true, r.number, r.number);
        EXPECT_EQ(panel.textInfoManche->text, r.title);
        EXPECT_EQ(panel.parentMultiplicateur->ActiveSelf(), r.damageLine);
        if (r.damageLine) {
            EXPECT_EQ(panel.textInfoMancheMultiplicateur->text, r.damage);
        }
        EXPECT_FLOAT_EQ(X(panel.parentInfoManche), -3000);

        world.Seconds(0.35f);
        EXPECT_NEAR(X(panel.parentInfoManche), 0, 0.01f);
        world.Seconds(1.15f); // 1.5 s: sliding out, the board still waits
        EXPECT_FALSE(board->IsInvoking("HideOnePerOne"));
        EXPECT_GT(X(panel.parentInfoManche), 0);
        // 1.65 s after the call the banner is out, and that is when the board gets its start.
        world.Seconds(0.15f);
        EXPECT_FLOAT_EQ(X(panel.parentInfoManche), 3000);
        EXPECT_TRUE(board->IsInvoking("HideOnePerOne"));
        EXPECT_EQ(world.engine.Calls().PendingCount(), pendingBefore + 1);

        // Time for the badge to slide from 100 to 0, which it does after the banner has left.
        world.Seconds(0.25f);
        EXPECT_NEAR(X(panel.transMultiplicateur), r.badge ? 0 : 100, 0.01f);
        if (r.badge) {
            EXPECT_EQ(panel.multiplicateur->text, r.badge);
        }
        // A second later there is still just the one extra call, so the board was not started
        // twice.
        world.Seconds(1);
        EXPECT_EQ(world.engine.Calls().PendingCount(), pendingBefore + 1);
        // Left waiting, this call would make the next round's check that the board has not started
        // yet fail.
        board->CancelInvoke("HideOnePerOne");
    }
}

TEST_F(GameplayPanelTest, SetMultiplicateurBelowTwoLeavesTheBadgeHidden) {
    panel.SetMultiplicateur(1);
    panel.SetMultiplicateur(0);
    world.Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(panel.transMultiplicateur), 100);
    EXPECT_EQ(panel.multiplicateur->text, "");
}

// A five-second move with the warning at two seconds, frame by frame.
TEST_F(GameplayPanelTest, AFiveSecondMoveCountsDownPulsesWarnsAndEndsTheMove) {
    // The start values must be in place at once, before any frame has run.
    panel.StartTimer(5);
    EXPECT_EQ(panel.text->text, "5");
    EXPECT_FLOAT_EQ(panel.imageTimer->FillAmount(), 1);
    EXPECT_FLOAT_EQ(panel.waringImage->color.a, 0);
    EXPECT_EQ(panel.waringImage->color.r, 1); // the colour is kept

    struct Event {
        int frame;
        std::string text;
    };
    std::vector<Event> pulses, warnings;
    float previousScale = 1;
    float alphaAt2_9 = -1, alphaAt3_2 = -1, fillAt2_5 = -1;
    for (int frame = 1; frame <= 300; ++frame) {
        world.Step();
        const float scale = panel.text->GetTransform().LocalScale().x;
        // A pulse is counted on the frame where the text's scale rises past 1, not on every frame
        // it is enlarged. The small margin keeps rounding around 1 from counting.
        if (scale > 1.0001f && previousScale <= 1.0001f) pulses.push_back({frame, panel.text->text});
        previousScale = scale;
        // Adds an entry when there are more haptics than entries, which ties each warning to the
        // text shown at that frame.
        if (HapticsPlayed() > static_cast<int>(warnings.size()))
            warnings.push_back({frame, panel.text->text});
        // Frame 174 is 2.9 s, just before the warning begins at 3 s, and frame 192 is 3.2 s,
        // shortly after. Frame 150 is half of the five seconds, so the ring should be half full.
        if (frame == 174) alphaAt2_9 = panel.waringImage->color.a;
        if (frame == 192) alphaAt3_2 = panel.waringImage->color.a;
        if (frame == 150) fillAt2_5 = panel.imageTimer->FillAmount();
        // The move may end on frame 300 and no earlier.
        if (frame < 300) {
            EXPECT_EQ(game->CurrentCountMove(), 0) << frame;
        }
    }
    ASSERT_EQ(pulses.size(), 5u);
    const char* shown[] = {"5", "4", "3", "2", "1"};
    // Expected frames are 2, 62, 122, 182 and 242, each give or take one.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pulses[i].text, shown[i]);
        // The first pulse as soon as the value drops below 5, then one per whole second.
        EXPECT_NEAR(pulses[i].frame, i == 0 ? 2 : 60 * i + 2, 1) << i;
    }
    // One warning for each whole second inside the last two.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].text, "2");
    EXPECT_EQ(warnings[1].text, "1");
    EXPECT_EQ(world.haptics.Kinds(), (std::vector{HapticKind::Warning, HapticKind::Warning}));
    EXPECT_FLOAT_EQ(alphaAt2_9, 0);
    EXPECT_GT(alphaAt3_2, 0.3f);
    EXPECT_NEAR(fillAt2_5, 0.5f, 0.02f);

    EXPECT_EQ(panel.text->text, "0");
    EXPECT_FLOAT_EQ(panel.imageTimer->FillAmount(), 0);
    EXPECT_EQ(game->CurrentCountMove(), 1);
    // The finished countdown must not end another move by itself.
    world.Seconds(2);
    EXPECT_EQ(game->CurrentCountMove(), 1);
}

// The shipped game paces its tweens with OutQuad by default: the ring drains on that curve, but
// the number still shows each whole second left for one second, and the warning (the phone's
// pulse, or the tutorial's stop) comes `timerWarning` seconds before the end.
TEST_F(GameplayPanelTest, TheCountdownShowsRealSecondsWhateverEasesTheRing) {
    // OutQuad has covered 75 % of the way at half the time. A number read off the ring would show
    // 2 at the middle of the six-second move (a quarter of 6 is 1.5, rounded up), where 3 s are
    // really left.
    Tweens::SetDefaultEase(Ease::OutQuad);
    struct Case {
        float seconds;
        bool tutorial;
    };
    for (const Case c : {Case{6, false}, Case{8, true}}) {
        SCOPED_TRACE(c.seconds);
        game->isTutorial = c.tutorial;
        game->indexTutorial = 0;
        panel.Init();
        world.haptics.Clear();
        panel.StartTimer(c.seconds);
        int firstWarning = -1, wrong = 0;
        const int frames = static_cast<int>(c.seconds * 60);
        // Stops one frame short of the end, so the move is not ended inside the loop.
        for (int frame = 1; frame < frames; ++frame) {
            world.Step();
            // An ordinary move warns by a haptic, a tutorial move by its warning panel; whichever
            // comes first marks the frame.
            if (firstWarning < 0 && (HapticsPlayed() > 0 || panel.WarningDisplayed())) firstWarning = frame;
            if (firstWarning >= 0) continue; // the tutorial stops the count there
            // At frame 60 of the six-second move 5 s are left. The slack is 0.025 s each way,
            // giving ceil(4.975) = 5 and ceil(5.025) = 6, so either number passes there.
            const float left = c.seconds - static_cast<float>(frame) / 60;
            // Whole seconds left, one frame's slack at each change.
            const int low = static_cast<int>(std::ceil(left - 1.5f / 60)),
                      high = static_cast<int>(std::ceil(left + 1.5f / 60));
            const int shown = std::stoi(panel.text->text);
            if (shown < low || shown > high) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "frames showing another number than the seconds left";
        // Frame (6 - 2) x 60 = 240 for the first case and (8 - 2) x 60 = 360 for the tutorial.
        EXPECT_NEAR(firstWarning, (c.seconds - panel.timerWarning) * 60, 2);
        EXPECT_EQ(panel.WarningDisplayed(), c.tutorial);
    }
}

TEST_F(GameplayPanelTest, StoppingInTheWarningTimeFreezesTheTimerUntilTheNextMove) {
    panel.StartTimer(5);
    // Half a second into the warning time, with 1.5 s left.
    world.Seconds(3.5f);
    panel.StopTimer();
    const float alpha = panel.waringImage->color.a;
    const float fill = panel.imageTimer->FillAmount();
    const std::string shown = panel.text->text;
    const int haptics = HapticsPlayed();
    // The freeze can be checked on the warning only if it is visible at this moment.
    ASSERT_GT(alpha, 0);
    // More than the 1.5 s that were left: a timer still running would have reached 0 and ended the
    // move.
    world.Seconds(4);
    EXPECT_FLOAT_EQ(panel.waringImage->color.a, alpha);
    EXPECT_FLOAT_EQ(panel.imageTimer->FillAmount(), fill);
    EXPECT_EQ(panel.text->text, shown);
    EXPECT_EQ(HapticsPlayed(), haptics);
    EXPECT_EQ(game->CurrentCountMove(), 0);

    panel.StartTimer(5);
    EXPECT_FLOAT_EQ(panel.waringImage->color.a, 0);
    EXPECT_FLOAT_EQ(panel.imageTimer->FillAmount(), 1);
    EXPECT_EQ(panel.text->text, "5");
}

TEST_F(GameplayPanelTest, AMoveShorterThanTheWarningTimeBlinksAtOnce) {
    // 1.5 s is less than the 2 s of warning time, so the move is inside it from the start.
    panel.StartTimer(1.5f);
    world.Step(2);
    EXPECT_GT(panel.waringImage->color.a, 0);
    // A restart within the move begins a fresh count.
    panel.StartTimer(5);
    // Past the end of the first count, which would have ended the move had it gone on, and still
    // before the new count's warning at 3 s.
    world.Seconds(2.5f);
    EXPECT_FLOAT_EQ(panel.waringImage->color.a, 0);
    EXPECT_EQ(game->CurrentCountMove(), 0);
}

TEST_F(GameplayPanelTest, TheFirstTutorialStepsNeverRunOutOfTime) {
    struct Case {
        int index;
        bool stops;
    };
    // At indexes 0 and 1 the countdown halts at the warning; from the case of index 2 the move
    // runs out as usual.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        game->isTutorial = true;
        game->indexTutorial = c.index;
        // The match is not set up anew between cases, so each one compares with the count it
        // started from.
        const int movesBefore = game->CurrentCountMove();
        panel.Init();
        world.haptics.Clear();
        panel.StartTimer(5);
        // One second more than the move lasts, enough for it to end if nothing stops it.
        world.Seconds(6);
        EXPECT_EQ(game->CurrentCountMove(), movesBefore + (c.stops ? 0 : 1));
        EXPECT_EQ(panel.WarningDisplayed(), c.stops);
        EXPECT_FLOAT_EQ(X(panel.parentTutoWarning), c.stops ? WarningRest : GameplayPanel::TutoOff);
        if (c.stops) {
            // Stopped as "2" was shown; one pulse when the warning panel arrived.
            EXPECT_EQ(panel.text->text, "2");
            EXPECT_EQ(world.haptics.Kinds(), std::vector{HapticKind::Warning});
        } else {
            // The usual pulses, as "2" and as "1" appears.
            EXPECT_EQ(world.haptics.played.size(), 2u);
        }
        // Also called in the case that shows no warning, where the panel has to stay off the
        // screen.
        panel.HideTutorial();
        world.Seconds(0.3f);
        EXPECT_FALSE(panel.WarningDisplayed());
        EXPECT_FLOAT_EQ(X(panel.parentTutoWarning), GameplayPanel::TutoOff);
    }
}

TEST_F(GameplayPanelTest, HintsSwitchOneAtATimeAndTheLastLeavesByItself) {
    // Indexes count from 0 and the fields from 1, so index 1 is text2.
    panel.DisplayTuto(1);
    EXPECT_TRUE(panel.text2->ActiveSelf());
    EXPECT_EQ(panel.CurrentTuto(), panel.text2.Get());
    world.Seconds(0.3f);
    EXPECT_NEAR(X(panel.parentTuto), 0, 0.01f);

    panel.DisplayWarningTuto(true);
    world.Seconds(0.3f);
    // No time passes before the checks that follow: a new hint takes the warning down and puts the
    // hint panel back at its off position at once, then slides it in again.
    panel.DisplayTuto(2);
    EXPECT_FALSE(panel.WarningDisplayed());
    EXPECT_FLOAT_EQ(X(panel.parentTuto), GameplayPanel::TutoOff);
    EXPECT_FALSE(panel.text2->ActiveSelf());
    EXPECT_TRUE(panel.text3->ActiveSelf());
    // The last hint, index 2, is still in place after 1.4 s and gone by 1.8 s without another
    // call.
    world.Seconds(1.4f);
    EXPECT_NEAR(X(panel.parentTuto), 0, 0.01f);
    world.Seconds(0.4f);
    EXPECT_FLOAT_EQ(X(panel.parentTuto), GameplayPanel::TutoOff);
    EXPECT_FLOAT_EQ(X(panel.parentTutoWarning), GameplayPanel::TutoOff);

    // An index with no hint empties the panel, which still slides in.
    panel.DisplayTuto(3);
    EXPECT_EQ(panel.CurrentTuto(), nullptr);
    EXPECT_FALSE(panel.text1->ActiveSelf() || panel.text2->ActiveSelf() || panel.text3->ActiveSelf());
    world.Seconds(0.3f);
    EXPECT_NEAR(X(panel.parentTuto), 0, 0.01f);
    // SetUp emptied the log, so this covers the whole test: even the index without a hint must not
    // log a line.
    EXPECT_TRUE(world.log.lines.empty());
}

} // namespace
} // namespace ps
