/*
 * Drives tweens through a stepped engine and checks values, callbacks and handle state after a
 * known number of frames. A test starts tweens on the fixture's transform t or on plain locals
 * through getter and setter lambdas, advances time with Frames, Seconds or FramesUntilDead, then
 * compares. One second is 60 frames, so most expected numbers follow from the duration, the ease
 * and the frames already run. Lambdas capture locals by reference, so those locals have to stay
 * alive for as long as their tween can still run.
 */
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include "TweenFixture.h"

#include <memory>
#include <vector>

namespace ps::test {
namespace {

using TweenTest = TweenFixture;

// OutBack overshoots its end before settling, so the exact comparison at the end shows that the
// last update puts the target on the end value itself, without a leftover from the curve.
TEST_F(TweenTest, MoveLandsExactlyOnItsEndAndCompletesOnce) {
    t.SetPosition({1, 1, 1});
    int completes = 0;
    bool activeInComplete = true;
    // Declared before it is assigned so that the OnComplete lambda can capture it by reference; by
    // the time the callback runs, it holds the real handle.
    Tween move;
    move = Tweens::Move(t, {3, -4, 5}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        ++completes;
        activeInComplete = move.IsActive();
    });
    Frames(15);
    EXPECT_NE(t.Position(), Vec3(3, -4, 5));
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completes, 0);
    // 15 frames have already run, and 0.5 s is 30 frames in all. The tolerance of one frame
    // absorbs rounding in the summed frame times.
    const int frames = 15 + FramesUntilDead(move);
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(t.Position(), Vec3(3, -4, 5)); // exactly, not nearly
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(activeInComplete); // a finished tween reads dead, even in its own OnComplete
    // Another half second would expose a tween that completes a second time or stays counted as
    // active.
    Frames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EasingComesFromTheTweenOrTheDefault) {
    struct Case {
        const char* what;
        bool setDefault;
        bool setOwn;
        float halfway;
    } cases[] = {
        {"initial default OutQuad", false, false, 0.75f},
        {"default set to Linear", true, false, 0.5f},
        {"own InQuad over the default", true, true, 0.25f},
    };
    // Each case makes its own Engine and steps only that one, so a default ease set in one row is
    // tried on a new engine and not on the fixture's.
    for (const Case& c : cases) {
        Engine e;
        if (c.setDefault) Tweens::SetDefaultEase(Ease::Linear);
        float v = -1;
        Tween tw = Tweens::Value(0, 1, 1, [&](float x) { v = x; });
        if (c.setOwn) tw.SetEase(Ease::InQuad);
        for (int i = 0; i < 30; ++i)
            e.Step(Frame);
        // 30 frames are half of the one second duration. At 0.5, OutQuad gives 1 - 0.5 * 0.5 =
        // 0.75, Linear gives 0.5 and InQuad gives 0.5 * 0.5 = 0.25, so the three values tell the
        // eases apart.
        EXPECT_NEAR(v, c.halfway, 2e-3f) << c.what;
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheValueIsReadWhenItEnds) {
    t.SetLocalPosition({0, 0, 0});
    int starts = 0;
    Tween move = Tweens::MoveLocalX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Seconds(0.25f);
    t.SetLocalPosition({4, 0, 0}); // moved by someone else during the delay
    Seconds(0.2f);
    // 0.45 s have passed and the delay lasts 0.5 s, so the tween must not have written to the
    // transform yet; the 4 set from outside is still there.
    EXPECT_EQ(t.LocalPosition().x, 4);
    EXPECT_EQ(starts, 0);
    Seconds(0.55f); // half a second into the move, which starts from 4
    EXPECT_EQ(starts, 1);
    // Halfway from 4 to 10 is 4 + 6 * 0.5 = 7. A start value read when the tween was created would
    // give 0 + 10 * 0.5 = 5.
    EXPECT_NEAR(t.LocalPosition().x, 7, 0.05f);
    const int rest = FramesUntilDead(move);
    EXPECT_NEAR(rest, 30, 1);
    EXPECT_EQ(t.LocalPosition().x, 10);
}

TEST_F(TweenTest, YoyoGoesOutAndBackOneLegPerLoop) {
    // With Yoyo each loop is one leg, so an even count such as 4 ends back on the start value 0
    // and an odd count such as 3 ends on 1. Restart runs each loop forwards and ends on 1 whatever
    // the count.
    struct Case {
        int loops;
        LoopType type;
        float end;
    } cases[] = {{4, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {3, LoopType::Restart, 1}};
    for (const Case& c : cases) {
        float v = -1;
        int completes = 0;
        Tween tw = Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; })
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnComplete([&] { ++completes; });
        Seconds(0.25f);
        EXPECT_NEAR(v, 0.5f, 0.02f);
        Seconds(0.2f);
        EXPECT_NEAR(v, 0.9f, 0.02f);
        Seconds(0.1f); // just into the second loop
        EXPECT_EQ(tw.CompletedLoops(), 1);
        // 0.55 s is 0.05 s into the second leg of 0.5 s, a tenth of the way. Yoyo is coming back
        // from 1 and reads 0.9, while Restart has begun again from 0 and reads 0.1.
        EXPECT_NEAR(v, c.type == LoopType::Yoyo ? 0.9f : 0.1f, 0.02f);
        const int rest = FramesUntilDead(tw);
        // The steps of 0.25, 0.2 and 0.1 s are 15 + 12 + 6 = 33 frames. Each loop takes 30 frames,
        // so 4 loops should end after about 120.
        EXPECT_NEAR(33 + rest, c.loops * 30, 1);
        EXPECT_EQ(v, c.end);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndStopWhereKilled) {
    float v = 0;
    int completes = 0;
    Tween tw = Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; })
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnComplete([&] { ++completes; });
    // 100.1 s holds 200 legs of 0.5 s and leaves 0.1 s. After an even number of legs the tween
    // moves forwards again, so v is near 0.2, clear of both ends when it is killed.
    Seconds(100.1f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(tw.CompletedLoops(), 200);
    // Passing true counts the loops in, so an endless tween has an infinite duration; without it,
    // Duration gives the length of one loop.
    EXPECT_EQ(tw.Duration(true), std::numeric_limits<float>::infinity());
    const float at = v;
    EXPECT_GT(at, 0.05f);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    Frames(10);
    EXPECT_EQ(v, at);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, KillWithoutCompletingStaysAndWithCompletingJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        t.SetLocalPosition({0, 0, 0});
        int completes = 0;
        Tween tw = Tweens::MoveLocal(t, {2, 4, 6}, 1).OnComplete([&] { ++completes; });
        Seconds(0.5f);
        const Vec3 midway = t.LocalPosition();
        tw.Kill(complete);
        EXPECT_FALSE(tw.IsActive());
        // Checked with no frame in between: Kill(true) writes the end value and calls OnComplete
        // before it returns, while Kill(false) leaves the transform where the last frame put it.
        EXPECT_EQ(t.LocalPosition(), complete ? Vec3(2, 4, 6) : midway);
        EXPECT_EQ(completes, complete ? 1 : 0);
        tw.Kill(true); // a dead handle ignores it
        tw.Complete();
        // 60 frames are more than the half second that was left, so a tween that survived its Kill
        // would show up as a moved transform or a second completion.
        Frames(60);
        EXPECT_EQ(t.LocalPosition(), complete ? Vec3(2, 4, 6) : midway);
        EXPECT_EQ(completes, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsOnItsEndValue) {
    float v = 0;
    int completes = 0;
    Tween tw =
        Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completes;
        });
    Seconds(0.75f);
    // At 0.75 s the tween is in its second leg, on the way back from 1 to 0. Complete still goes
    // to the end value 1 and not to the end of the current leg, and it does so at once, without
    // another frame.
    tw.Complete();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhenTimeIsStopped) {
    SceneObject* other = engine.GetScene().CreateObject("other");
    SceneObject* third = engine.GetScene().CreateObject("third");
    // With a time scale of 0 the scaled tween gets no time at all, yet it has to stay active so
    // that it can go on once the scale is raised.
    Time::SetTimeScale(0);
    Tween scaled = Tweens::MoveLocalX(t, 5, 0.5f);
    Tween unscaled = Tweens::MoveLocalX(other->GetTransform(), 5, 0.5f).SetUnscaled(true);
    // SetUpdate(true) is expected to do the same as SetUnscaled(true), which is why both are
    // followed to the same end.
    Tween alias = Tweens::MoveLocalX(third->GetTransform(), 5, 0.5f).SetUpdate(true);
    Seconds(1);
    EXPECT_EQ(t.LocalPosition().x, 0);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 5);
    EXPECT_EQ(third->GetTransform().LocalPosition().x, 5);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_FALSE(alias.IsActive());
    Time::SetTimeScale(2);
    // None of the 0.5 s has been used while time stood still. At double speed it takes 0.25 s of
    // real time, which is 15 frames.
    EXPECT_NEAR(FramesUntilDead(scaled), 15, 1);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
    SceneObject* holder = engine.GetScene().CreateObject("holder");
    int calls = 0;
    float v = 0;
    // Update and completion share one counter, so a single comparison later shows that neither
    // callback ran after the object was destroyed.
    Tween move = Tweens::MoveLocalY(t, 3, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Tween value =
        Tweens::Value(0, 1, 1, [&](float x) { v = x; }).SetLink(holder).OnComplete([&] { ++calls; });
    Tween unlinked = Tweens::Value(0, 1, 1, [](float) {});
    Seconds(0.5f);
    ASSERT_TRUE(move.IsActive());
    const int before = calls;
    const float valueBefore = v;
    // Destroyed between frames: the object lingers until the end of the next frame, yet its
    // tweens must not run in that frame.
    engine.GetScene().Destroy(object);
    engine.GetScene().Destroy(holder);
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_TRUE(unlinked.IsActive());
    EXPECT_EQ(calls, before);
    EXPECT_EQ(v, valueBefore);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Handles of tweens on a vanished object stay safe to use.
    move.SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++calls; });
    move.Kill(true);
    // Long enough for the killed tweens to have finished, had the calls on the dead handle brought
    // one of them back.
    Frames(120);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, AReloadKillsTheOldScenesTweensAndKeepsThoseOfKeptObjects) {
    SceneObject* kept = engine.GetScene().CreateObject("kept");
    engine.GetScene().DontDestroyOnLoad(kept);
    int calls = 0;
    // This tween belongs to no object at all, and a reload is still expected to end it with the
    // old scene.
    Tween unlinked = Tweens::Value(0, 1, 1, [&](float) { ++calls; });
    Tween onGone = Tweens::MoveLocalX(t, 1, 1);
    Tween onKept = Tweens::MoveLocalX(kept->GetTransform(), 1, 1);
    Tween linkedToKept = Tweens::Value(0, 1, 1, [](float) {}).SetLink(kept);
    Frames(1);
    const int before = calls;
    engine.GetScene().RequestReload();
    Frames(1); // the reload happens at the end of this frame
    Frames(1);
    EXPECT_FALSE(unlinked.IsActive());
    EXPECT_FALSE(onGone.IsActive());
    EXPECT_TRUE(onKept.IsActive());
    EXPECT_TRUE(linkedToKept.IsActive());
    // The reload comes at the end of its frame, so the unlinked tween still updates once in that
    // frame. The second frame must not add another call.
    EXPECT_EQ(calls, before + 1);
}

TEST_F(TweenTest, KillingByTargetKillsOnlyThatObjectsTweens) {
    SceneObject* other = engine.GetScene().CreateObject("other");
    Tween a = Tweens::MoveLocalX(t, 1, 1);
    Tween b = Tweens::Scale(t, 2.0f, 1);
    Tween c = Tweens::Value(0, 1, 1, [](float) {}).SetLink(object);
    Tween d = Tweens::MoveLocalX(other->GetTransform(), 1, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 4);
    // Counts both tweens that act on the object's transform and the one that is only linked to the
    // object, 3 in total; d acts on another object and is left running.
    EXPECT_EQ(Tweens::Kill(object), 3);
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
    EXPECT_TRUE(d.IsActive());
    // The second argument asks for completion, so the transform is at its end value right after
    // the call although no frame has run.
    EXPECT_EQ(Tweens::KillTweensOf(other->GetTransform(), true), 1);
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
    // From 350 to 10 the short way is 20 degrees through 0, and the long way is 340 degrees back
    // through 180. Interpolating the plain Euler numbers would take the long one.
    t.SetLocalEulerAngles({0, 350, 0});
    const Quat zero = math::Euler(0, 0, 0);
    Tween tw = Tweens::RotateLocal(t, Vec3{0, 10, 0}, 1).SetEase(Ease::Linear);
    float closest = 180;
    while (tw.IsActive()) {
        engine.Step(Frame);
        // Within the 20 degrees between 350 and 10, never round the back through 180.
        EXPECT_LE(AngleBetween(t.LocalRotation(), zero), 10.01f);
        closest = std::min(closest, AngleBetween(t.LocalRotation(), zero));
    }
    // 20 degrees in 60 frames is a third of a degree per frame, so some frame must come within
    // half a degree of zero. This rules out a jump from one end to the other.
    EXPECT_LT(closest, 0.5f);
    EXPECT_LT(AngleBetween(t.LocalRotation(), math::Euler(0, 10, 0)), 1e-3f);

    // The same through a getter and setter, with a rotation target.
    Quat q = math::Euler(0, 0, 170);
    Tween generic =
        Tweens::RotateTo([&] { return q; }, [&](Quat v) { q = v; }, Vec3{0, 0, 190}, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    // Halfway from 170 to 190 is 180, where an angle written as -180 to 180 changes sign; the
    // rotation has to pass it smoothly.
    EXPECT_LT(AngleBetween(q, math::Euler(0, 0, 180)), 0.5f);
    FramesUntilDead(generic);
    EXPECT_LT(AngleBetween(q, math::Euler(0, 0, 190)), 1e-3f);
}

TEST_F(TweenTest, WholeNumberTweensOnlySeeRoundedValues) {
    int shown = 0;
    std::vector<int> seen;
    Tween count = Tweens::To([&] { return shown; },
                             [&](int v) {
                                 shown = v;
                                 seen.push_back(v);
                             },
                             10, 1)
                      .SetEase(Ease::Linear);
    Seconds(0.32f); // 3.2 rounds to 3
    EXPECT_EQ(shown, 3);
    FramesUntilDead(count);
    EXPECT_EQ(shown, 10);
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LE(seen[i - 1], seen[i]);
    // After the first frame the value is 10 / 60, about 0.17, which rounds to 0; the setter is
    // handed this 0 although it changes nothing.
    EXPECT_EQ(seen.front(), 0);

    // A new count starts from the value shown at that moment.
    int life = 0;
    Tween up = Tweens::To([&] { return life; }, [&](int v) { life = v; }, 100, 1).SetEase(Ease::Linear);
    Seconds(0.25f);
    up.Kill();
    EXPECT_EQ(life, 25);
    Tweens::To([&] { return life; }, [&](int v) { life = v; }, 0, 0.5f).SetEase(Ease::Linear);
    Seconds(0.2f);
    // The second tween starts from the 25 left by the first. 0.2 s of 0.5 s is 40 percent of the
    // way to 0, so 25 - 10 = 15.
    EXPECT_EQ(life, 15);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAndGoesToTheCurrentOne) {
    t.SetLocalScale({2, 2, 2});
    // SetFrom turns the direction round: the tween starts at 0.5 and ends at the scale the
    // transform had, 2. The 5 passed to Scale is no longer used as an end.
    Tween pop = Tweens::Scale(t, 5.0f, 0.5f).SetFrom(Vec3{0.5f});
    EXPECT_EQ(t.LocalScale(), Vec3(0.5f)); // jumps at once, before the first frame
    Frames(1);
    EXPECT_GT(t.LocalScale().x, 0.5f);
    FramesUntilDead(pop);
    EXPECT_EQ(t.LocalScale(), Vec3(2));

    float alpha = 1;
    Tween fade = Tweens::Value(0, 1, 0.5f, [&](float v) { alpha = v; }).SetFrom(0.25);
    FramesUntilDead(fade);
    EXPECT_EQ(alpha, 0); // Value's current value is its own start
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 30, 0});
    Tween move = Tweens::MoveLocal(t, {1, 1, 1}, 0.5f).SetRelative();
    Tween turn = Tweens::RotateLocal(t, Vec3{0, 90, 0}, 0.5f).SetRelative();
    FramesUntilDead(move);
    // Both tweens last 0.5 s and start together, so waiting for the move is enough to see the turn
    // finished as well.
    EXPECT_FALSE(turn.IsActive());
    ExpectNear(t.LocalPosition(), {2, 3, 4});
    // The start rotation of 30 degrees plus the relative 90 gives 120.
    EXPECT_LT(AngleBetween(t.LocalRotation(), math::Euler(0, 120, 0)), 1e-3f);
}

TEST_F(TweenTest, FadeMovesOnlyTheOpacityAndColorToMovesAll) {
    Color c{1, 0, 0, 1};
    Tween fade = Tweens::Fade([&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    // The fade has to read the colour anew on each update and change only its opacity. Writing
    // back a colour remembered from the start would undo this green.
    c.g = 1; // recoloured while fading
    Seconds(0.25f);
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 1);
    EXPECT_NEAR(c.a, 0.25f, 0.02f);
    FramesUntilDead(fade);
    EXPECT_EQ(c, Color(1, 1, 0, 0));

    Tween paint = Tweens::ColorTo([&] { return c; }, [&](Color v) { c = v; }, Color::Hex(0x336699), 0.3f);
    FramesUntilDead(paint);
    EXPECT_EQ(c, Color::Hex(0x336699));
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    float v = 0;
    Tween tw = Tweens::Value(0, 1, 1, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Seconds(0.25f);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    const float held = v;
    const float elapsed = tw.Elapsed();
    Seconds(2);
    EXPECT_EQ(v, held);
    EXPECT_EQ(tw.Elapsed(), elapsed);
    EXPECT_NEAR(elapsed, 0.25f, 1e-4f);
    EXPECT_EQ(tw.Duration(), 1);
    tw.Play();
    // A quarter of the second was used before the pause and the 2 s of waiting do not count, so
    // 0.75 s or 45 frames remain.
    EXPECT_NEAR(FramesUntilDead(tw), 45, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, HandlesNeverReachAnotherTweenOrADeadEngine) {
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    // An empty handle accepts the whole chain of setters without effect; the callback fails the
    // test if it is ever run.
    empty.SetEase(Ease::Linear).SetLoops(2).OnComplete([] { FAIL(); });
    empty.Kill(true);

    TweenSystem& system = engine.GetSystem<TweenSystem>();
    float a = 0, b = 0;
    Tween old = Tweens::Value(0, 1, 1, [&](float x) { a = x; });
    old.Kill();
    Frames(1); // the record goes back to the pool
    Tween fresh = Tweens::Value(0, 1, 1, [&](float x) { b = x; });
    EXPECT_EQ(system.PoolSize(), 1u); // the same record, reused
    // The old handle now points at a record that holds another tween. It must notice this and do
    // nothing, or it would complete fresh and give it a callback that fails the test.
    old.Kill(true);
    old.OnUpdate([] { FAIL(); });
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    Frames(1);
    EXPECT_GT(b, 0);
    // The first tween was killed before any frame ran, so its setter was never due; a value other
    // than 0 would mean that the late Kill(true) had reached it.
    EXPECT_EQ(a, 0);

    Tween orphan;
    {
        // A second engine beside the fixture's, destroyed while orphan still refers to a tween in
        // it. The handle has to read as dead and ignore Kill, and the fixture's own tween must be
        // untouched.
        Engine gone;
        orphan = Tweens::Value(0, 1, 1, [](float) {});
        EXPECT_TRUE(orphan.IsActive());
    }
    EXPECT_FALSE(orphan.IsActive());
    orphan.Kill(true);
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensFreely) {
    // Chaining in OnComplete and killing a tween from inside its own update must be safe.
    int chain = 0;
    // The tweens run to 0, 1, 2, 3 and 4, each started by the completion of the one before. The
    // fifth completion raises chain to 5 and starts nothing, which leaves x at 4.
    std::function<void()> next = [&] {
        if (++chain < 5) Tweens::MoveLocalX(t, static_cast<float>(chain), 0.1f).OnComplete(next);
    };
    Tweens::MoveLocalX(t, 0, 0.1f).OnComplete(next);
    Tween self;
    int updates = 0;
    self = Tweens::Value(0, 1, 1, [](float) {}).OnUpdate([&] {
        ++updates;
        self.Kill();
        // Asks for many new tweens while the system is still updating the one just killed, so the
        // update must cope with its set of tweens growing under it.
        for (int i = 0; i < 50; ++i)
            Tweens::Value(0, 1, 0.05f, [](float) {});
    });
    Seconds(1);
    EXPECT_EQ(chain, 5);
    EXPECT_EQ(t.LocalPosition().x, 4);
    EXPECT_EQ(updates, 1);
    // The tweens of 0.05 s and the chain of five at 0.1 s each are all over well within the
    // second, so anything still counted here would have leaked.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
} // namespace ps::test
