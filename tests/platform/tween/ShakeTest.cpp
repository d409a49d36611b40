/*
 * Checks that shakes of position, rotation and scale stay within their strength and leave the
 * transform exactly where it was when they began. The tests step the engine until the shake's
 * handle reads dead and examine the value seen in each frame. Because shakes draw on randomness,
 * the checks use bounds and counts, and one test compares whole runs made from equal and different
 * seeds.
 */
#include "platform/tween/Tweens.h"

#include "TweenFixture.h"

#include <cmath>
#include <vector>

namespace ps::test {
namespace {

using ShakeTest = TweenFixture;

// Local positions seen every frame while the shake runs.
std::vector<Vec3> Record(Engine& engine, Transform& t, const Tween& shake) {
    // Positions are read after each step, so the last entry comes from the frame in which the
    // shake ended. There is no frame limit, so the shake passed in must be finite.
    std::vector<Vec3> seen;
    while (shake.IsActive()) {
        engine.Step(TweenFixture::Frame);
        seen.push_back(t.LocalPosition());
    }
    return seen;
}

TEST_F(ShakeTest, PositionShakeStaysWithinStrengthFadesAndEndsAtTheStart) {
    const Vec3 start{1.5f, -2, 0.25f};
    t.SetLocalPosition(start);
    Tween shake = Tweens::ShakePosition(t, 0.5f, 0.025f); // a tile's "no" shake
    const std::vector<Vec3> seen = Record(engine, t, shake);
    EXPECT_NEAR(static_cast<int>(seen.size()), 30, 1);
    EXPECT_EQ(t.LocalPosition(), start); // exactly
    float early = 0, late = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const float d = glm::length(seen[i] - start);
        EXPECT_LE(d, 0.025f + 1e-5f) << "frame " << i;
        // Compares the peaks of the first and last thirds: with 30 frames, frames 0 to 9 against
        // 20 to 29. Peaks are used because a single frame may fall near the start position in
        // mid-swing.
        if (i < seen.size() / 3) early = std::max(early, d);
        if (i >= 2 * seen.size() / 3) late = std::max(late, d);
    }
    EXPECT_GT(early, 0.015f); // it really shakes
    EXPECT_LT(late, early);   // and fades out
}

TEST_F(ShakeTest, PerAxisStrengthBoundsEachAxisAndAFlatShakeStaysFlat) {
    t.SetLocalPosition({0, 0, 5});
    const Vec3 strength{10, 4, 0};
    Tween shake = Tweens::ShakePosition(t, 0.3f, strength, 30, 90, false, false);
    float reachX = 0, reachY = 0;
    for (const Vec3& p : Record(engine, t, shake)) {
        EXPECT_LE(std::fabs(p.x), 10 + 1e-4f);
        EXPECT_LE(std::fabs(p.y), 4 + 1e-4f);
        EXPECT_EQ(p.z, 5);
        reachX = std::max(reachX, std::fabs(p.x));
        reachY = std::max(reachY, std::fabs(p.y));
    }
    // The upper bounds alone would also pass for a shake that hardly moves, so each axis must
    // exceed half its strength.
    EXPECT_GT(reachX, 5);
    EXPECT_GT(reachY, 2);
    EXPECT_EQ(t.LocalPosition(), Vec3(0, 0, 5));
}

TEST_F(ShakeTest, VibratoIsTheNumberOfSwingsAcrossTheStart) {
    // Along one axis without randomness every swing crosses the start: vibrato swings, vibrato - 1 crossings.
    for (int vibrato : {4, 10}) {
        t.SetLocalPosition({0, 0, 0});
        Tween shake = Tweens::ShakePosition(t, 1, Vec3{1, 0, 0}, vibrato, 0, false, false);
        int crossings = 0;
        float last = 0;
        for (const Vec3& p : Record(engine, t, shake)) {
            // Frames exactly at the start have no side and are skipped, with last keeping the
            // earlier sign. The values 1, 0, -1 thus count as one crossing.
            if (p.x != 0 && last != 0 && (p.x > 0) != (last > 0)) ++crossings;
            if (p.x != 0) last = p.x;
        }
        EXPECT_EQ(crossings, vibrato - 1) << "vibrato " << vibrato;
    }
}

TEST_F(ShakeTest, SnappingKeepsWholeNumbers) {
    t.SetLocalPosition({3, 7, 0});
    Tween shake = Tweens::ShakePosition(t, 0.3f, 10, 30, 90, true);
    for (const Vec3& p : Record(engine, t, shake)) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.z, std::round(p.z));
    }
    EXPECT_EQ(t.LocalPosition(), Vec3(3, 7, 0));
}

TEST_F(ShakeTest, SameSeedGivesTheSameShake) {
    // Each run builds its own engine and object, so the seed is the only thing that differs
    // between runs.
    auto run = [](std::uint64_t seed) {
        Engine e(seed);
        Transform& tr = e.GetScene().CreateObject("o")->GetTransform();
        Tween shake = Tweens::ShakePosition(tr, 0.5f, 1);
        std::vector<Vec3> seen;
        while (shake.IsActive()) {
            e.Step(TweenFixture::Frame);
            seen.push_back(tr.LocalPosition());
        }
        return seen;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST_F(ShakeTest, RotationAndScaleShakesEndWhereTheyStarted) {
    t.SetLocalEulerAngles({10, 20, 30});
    t.SetLocalScale({1, 2, 3});
    // Read back from the transform rather than built from the angles, so the exact comparison at
    // the end is not upset by conversion rounding.
    const Quat rotation = t.LocalRotation();
    Tween turn = Tweens::ShakeRotation(t, 0.4f, Vec3{0, 0, 15});
    Tween size = Tweens::ShakeScale(t, 0.4f, 0.2f, 12);
    float maxAngle = 0;
    // Both shakes run at once on one transform, which also shows that neither disturbs the other's
    // property.
    while (turn.IsActive() || size.IsActive()) {
        engine.Step(Frame);
        maxAngle = std::max(maxAngle, AngleBetween(t.LocalRotation(), rotation));
        // The strength is 15 degrees about z alone; the extra 0.01 absorbs rounding in the angle
        // calculation.
        EXPECT_LE(maxAngle, 15.01f);
        EXPECT_LE(glm::length(t.LocalScale() - Vec3(1, 2, 3)), 0.2f + 1e-4f);
    }
    EXPECT_GT(maxAngle, 5);
    EXPECT_EQ(t.LocalRotation(), rotation);
    EXPECT_EQ(t.LocalScale(), Vec3(1, 2, 3));
}

TEST_F(ShakeTest, KillingAShakeMidwayAndStartingAgainFromRest) {
    // A tile stops its running shake, puts the model back and shakes again.
    const Vec3 rest{0, 1, 0};
    t.SetLocalPosition(rest);
    Tween shake = Tweens::ShakePosition(t, 0.5f, 0.5f);
    Frames(7);
    EXPECT_NE(t.LocalPosition(), rest);
    // Must come before the handle is reassigned below, as that handle is what the test uses to
    // reach the running shake.
    shake.Kill();
    // A shake ends where it started, so the position has to be at rest again before the next one
    // begins; otherwise the displaced position would become its end.
    t.SetLocalPosition(rest);
    shake = Tweens::ShakePosition(t, 0.5f, 0.5f);
    FramesUntilDead(shake);
    EXPECT_EQ(t.LocalPosition(), rest);
}

} // namespace
} // namespace ps::test
