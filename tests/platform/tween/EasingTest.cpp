/*
 * Checks the easing curves as plain functions of time from 0 to 1. One list of curves drives the
 * tests of endpoints and names, while a table of hand-worked samples pins the shape of individual
 * formulas. A sweep over the whole range bounds the bounce curves, and single samples show that
 * the back curves leave the range.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ps;

namespace {

// Kept by hand: a curve left out of this list escapes the endpoint and name checks without any
// test failing.
constexpr Ease AllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases) {
        // Also selects the symmetric curves below: rfind with position 0 can match only at the
        // start of the name, so InOutSine qualifies and InSine does not.
        const std::string name(Easing::Name(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f) << name;
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6f) << name;
        // Symmetric in-out curves pass through the middle.
        if (name.rfind("InOut", 0) == 0) {
            EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f) << name;
        }
    }
}

struct Known {
    Ease ease;
    float t;
    float value;
};

TEST(EasingTest, KnownValuesOfTheClassicFormulas) {
    const float s = 1.70158f; // back overshoot
    // Samples can be worked by hand. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it
    // mirrors to 1 - 0.125. OutBounce at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625,
    // so InBounce there is 1 - 0.765625 = 0.234375. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
    const Known table[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, (s + 1) * 0.125f - s * 0.25f},
        {Ease::OutBack, 0.5f, 1 - (s + 1) * 0.125f + s * 0.25f},
        {Ease::InOutBack, 0.25f, 0.125f * ((s * 1.525f + 1) * 0.5f - s * 1.525f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::OutBounce, 0.9f, 7.5625f * (0.9f - 2.25f / 2.75f) * (0.9f - 2.25f / 2.75f) + 0.9375f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, (1 - 0.765625f) / 2},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
    };
    for (const Known& k : table)
        EXPECT_NEAR(Easing::Evaluate(k.ease, k.t), k.value, 1e-5f) << Easing::Name(k.ease) << " at " << k.t;
}

TEST(EasingTest, BackOvershootsAndBounceStaysInside) {
    // At 0.2 the formula gives 0.04 * (2.70158 * 0.2 - 1.70158), about -0.046; OutBack at 0.8 is
    // its mirror, about 1.046.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1);
    // Takes 101 samples with both ends included; the small tolerance leaves room for float
    // rounding at 0 and 1.
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
            EXPECT_GE(Easing::Evaluate(e, t), -1e-6f);
            EXPECT_LE(Easing::Evaluate(e, t), 1 + 1e-6f);
        }
    }
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRefused) {
    // The comparison also fails when Parse returns nothing, and two curves sharing a name could
    // not both pass.
    for (Ease e : AllEases)
        EXPECT_EQ(Easing::Parse(Easing::Name(e)), e);
    // Differs from the curve's identifier only in the case of its first letter, so matching has to
    // be case-sensitive.
    EXPECT_FALSE(Easing::Parse("outBack").has_value());
    EXPECT_FALSE(Easing::Parse("").has_value());
}

} // namespace
