/*
 * Checks how sequences place tweens, intervals, callbacks and nested sequences on one timeline,
 * and what becomes of them on looping, killing or losing a target. Most tests build a sequence,
 * step the engine in frames of 1/60 s and compare either the position of the fixture's transform
 * or a log of events stamped with frame numbers. Tweens handed to a sequence share its life: their
 * handles stay active until the whole sequence ends, unless their own target is destroyed first.
 */
#include "platform/tween/Tweens.h"

#include "TweenFixture.h"

#include <string>
#include <vector>

namespace ps::test {
namespace {

class SequenceTest : public TweenFixture {
  protected:
    // "name@frame" for every event, in order.
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }
    // A tween that discards its value, so just its start and end events matter. The name is
    // captured by copy because the callbacks run long after this call has returned.
    Tween Part(const std::string& name, float duration) {
        return Tweens::Value(0, 1, duration, [](float) {})
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " end"); });
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirTimes) {
    // The timeline is a from 0 to 0.5 s, b beside it from 0 to 0.25, a gap up to 0.75, the
    // callback there, then c up to 1.25. Insert places i at 0.11 s without moving the end. At 60
    // frames a second, i starts at 6.6 frames and so shows up on frame 7, and it ends at 12.6, on
    // frame 13.
    Sequence s = Tweens::NewSequence()
                     .Append(Part("a", 0.5f))
                     .Join(Part("b", 0.25f))
                     .AppendInterval(0.25f)
                     .AppendCallback([this] { Note("call"); })
                     .Append(Part("c", 0.5f))
                     .Insert(0.11f, Part("i", 0.1f))
                     .OnComplete([this] { Note("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    const int frames = FramesUntilDead(s);
    EXPECT_NEAR(frames, 75, 1);
    const std::vector<std::string> expected = {
        // A frame of 1/60 s as a float is a hair longer than 1/60, so a part ending on a frame's
        // boundary hands over to the next within that frame.
        "a start@1", "b start@1", "i start@7",  "i end@13", "b end@15",
        "a end@30",  "call@45",   "c start@45", "c end@75", "done@75",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, TweensInASequenceStartFromWhereThePreviousLeftOff) {
    t.SetLocalPosition({0, 0, 0});
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear))
                     .Append(Tweens::MoveLocalX(t, 3, 0.5f).SetEase(Ease::Linear));
    // Halfway through the second move, which runs from 1 to 3, so x is 2. Had that move taken its
    // start when it was created, at x = 0, the value here would be 1.5.
    Seconds(0.75f);
    EXPECT_NEAR(t.LocalPosition().x, 2, 0.02f);
    FramesUntilDead(s);
    EXPECT_EQ(t.LocalPosition().x, 3);
}

TEST_F(SequenceTest, LoopsRestartOrPlayBackwards) {
    // Callbacks run whenever the sequence passes them: at each loop's start and middle and end
    // when restarting; a yoyo passes its middle both ways, turns at its end once and finishes on its start.
    struct Case {
        LoopType type;
        float secondLoopStart; // just into the second loop
        float end;
        int atStart, atMiddle, atEnd;
    } cases[] = {{LoopType::Restart, 0.1f, 3, 2, 2, 2}, {LoopType::Yoyo, 2.8f, 0, 2, 2, 1}};
    for (const Case& c : cases) {
        t.SetLocalPosition({0, 0, 0});
        int atStart = 0, atMiddle = 0, atEnd = 0, completes = 0;
        Sequence s = Tweens::NewSequence()
                         .InsertCallback(0, [&] { ++atStart; })
                         .Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++atMiddle; })
                         .Append(Tweens::MoveLocalX(t, 3, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback([&] { ++atEnd; })
                         .SetLoops(2, c.type)
                         .OnComplete([&] { ++completes; });
        // This is 0.05 s into the second loop, a tenth of a 0.5 s move. Restart has gone from 0 to
        // 0.1, while yoyo has come back from 3 towards 1 by 0.2, to 2.8.
        Seconds(1.05f);
        EXPECT_NEAR(t.LocalPosition().x, c.secondLoopStart, 0.03f);
        // The second loop runs one way only, with no frame showing another tween's value.
        float last = t.LocalPosition().x;
        while (s.IsActive()) {
            engine.Step(Frame);
            const float x = t.LocalPosition().x;
            if (c.type == LoopType::Restart) {
                EXPECT_GE(x, last);
            } else {
                EXPECT_LE(x, last);
            }
            last = x;
        }
        EXPECT_EQ(t.LocalPosition().x, c.end);
        EXPECT_EQ(atStart, c.atStart);
        EXPECT_EQ(atMiddle, c.atMiddle);
        EXPECT_EQ(atEnd, c.atEnd);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(SequenceTest, PlayingBackwardsAcrossABoundaryShowsTheEarlierTween) {
    // Long frames, so one frame leaves the second move and enters the first.
    t.SetLocalPosition({0, 0, 0});
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveLocalX(t, 3, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Four steps make 1.2 s, which is 0.2 s past the turn. Playback then stands at 0.8 s on the
    // timeline, 0.6 of the way through the second move: 1 + 2 * 0.6 = 2.2.
    for (int i = 0; i < 4; ++i)
        engine.Step(0.3f);
    EXPECT_NEAR(t.LocalPosition().x, 2.2f, 1e-3f); // 0.8 s into the way back
    engine.Step(0.25f);
    EXPECT_NEAR(t.LocalPosition().x, 1.2f, 1e-3f);
    // Goes from 0.55 s back to 0.35 s on the timeline, across the boundary at 0.5. The first move
    // must have the last word on x, giving 0.35 / 0.5 = 0.7; if the second move's start value were
    // written after it, x would read 1.
    engine.Step(0.2f);
    EXPECT_NEAR(t.LocalPosition().x, 0.7f, 1e-3f);
}

TEST_F(SequenceTest, KillingStopsEverythingAndCompletingFinishesEverything) {
    for (bool complete : {false, true}) {
        log.clear();
        t.SetLocalPosition({0, 0, 0});
        Tween move = Tweens::MoveLocalX(t, 1, 0.5f);
        Tween grow = Tweens::Scale(t, 2.0f, 0.5f);
        Sequence s = Tweens::NewSequence()
                         .Append(move)
                         .AppendCallback([this] { Note("call"); })
                         .Append(grow)
                         .OnComplete([this] { Note("done"); });
        // The sequence counts as a tween besides the two inside it; the callback does not.
        EXPECT_EQ(Tweens::ActiveCount(), 3);
        Seconds(0.25f);
        // No frame is stepped between here and Kill, so callbacks that Kill itself runs carry this
        // frame number.
        const std::string now = "@" + std::to_string(Time::FrameCount());
        s.Kill(complete);
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(grow.IsActive());
        // Stepping on past the sequence's full length shows that nothing killed still writes to
        // the transform or calls back.
        Frames(60);
        if (complete) {
            EXPECT_EQ(t.LocalPosition().x, 1);
            EXPECT_EQ(t.LocalScale(), Vec3(2));
            EXPECT_EQ(log, (std::vector<std::string>{"call" + now, "done" + now}));
        } else {
            EXPECT_LT(t.LocalPosition().x, 1);
            // The scale tween's slot begins at 0.5 s and the kill came at 0.25 s, so the scale is
            // untouched.
            EXPECT_EQ(t.LocalScale(), Vec3(1));
            EXPECT_TRUE(log.empty());
        }
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        // The completing pass leaves the scale at 2. Position is reset at the top of the loop,
        // scale here.
        t.SetLocalScale({1, 1, 1});
    }
}

TEST_F(SequenceTest, HandlesOfTweensInsideReadDeadWhenTheSequenceEnds) {
    Tween first = Part("a", 0.25f);
    Tween second = Part("b", 0.25f);
    Sequence s = Tweens::NewSequence().Append(first).Append(second);
    Seconds(0.35f);
    EXPECT_TRUE(first.IsActive()); // its part is over, but the sequence may still rewind it
    FramesUntilDead(s);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // A finished tween cannot be put in a sequence, nor can one that is already in another.
    Tween inOther = Part("c", 0.1f);
    Sequence other = Tweens::NewSequence().Append(inOther);
    // Both appends are ignored, first being dead and inOther already taken, so the new sequence
    // has no length.
    Sequence late = Tweens::NewSequence().Append(first).Append(inOther);
    EXPECT_EQ(late.Duration(), 0);
    FramesUntilDead(other);
}

TEST_F(SequenceTest, TargetDestroyedInsideASequenceKillsOnlyThatTween) {
    SceneObject* other = engine.GetScene().CreateObject("other");
    Sequence s =
        Tweens::NewSequence()
            .Append(Tweens::MoveLocalX(other->GetTransform(), 5, 0.5f).OnComplete([this] { Note("gone"); }))
            .Append(Tweens::MoveLocalX(t, 5, 0.5f).SetEase(Ease::Linear));
    Seconds(0.25f);
    engine.GetScene().Destroy(other);
    // The dead tween's slot keeps its time. Of the 1 s timeline 0.75 s is left, which is 45
    // frames; closing the gap would leave 30.
    const int frames = FramesUntilDead(s);
    EXPECT_NEAR(frames, 45, 1);
    EXPECT_EQ(t.LocalPosition().x, 5);
    // Being killed with its target does not count as completing, so OnComplete stays silent.
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, NestedSequencesAndDelaysInsideSlots) {
    Sequence inner = Tweens::NewSequence().Append(Part("x", 0.25f)).AppendCallback([this] { Note("inner"); });
    Sequence outer =
        Tweens::NewSequence().Append(Part("a", 0.25f).SetDelay(0.25f)).Append(inner).OnComplete([this] {
            Note("done");
        });
    // The delay takes up room in the slot: 0.25 delay + 0.25 for a + 0.25 for inner. That is why a
    // starts on frame 15 rather than at once.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    FramesUntilDead(outer);
    const std::vector<std::string> expected = {"a start@15", "a end@30", "x start@30",
                                               "x end@45",   "inner@45", "done@45"};
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace ps::test
