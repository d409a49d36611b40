/*
 * Plays damage numbers in a preview world and follows them through their short life: a number
 * grows from nothing, rises, fades and then removes itself. Number builds the object, PlayEffect
 * starts it, and world.Seconds moves time on between the checks.
 */
#include "presentation/DMG_Effect.h"

#include "PreviewWorld.h"
#include "platform/render/TextMesh3D.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

class DMG_EffectTest : public ::testing::Test {
  protected:
    // Builds an object with a text child at the given point and fills in the effect's settings,
    // leaving PlayEffect to the test. The returned reference must not be used once the effect has
    // removed its object.
    DMG_Effect& Number(const Vec3& at) {
        SceneObject* object = world.Object("DMG");
        object->GetTransform().SetPosition(at);
        auto* effect = object->AddComponent<DMG_Effect>();
        effect->textDMG = world.Object("Text", object)->AddComponent<TextMesh3D>();
        effect->delayAnim = 1; // d = 0.1 s: pop 0.3 s, fade from 0.4 s to 0.6 s
        effect->hauteurMoveY = 2;
        effect->colorDmg = Red;
        effect->colorHeal = Green;
        return *effect;
    }

    test::PreviewWorld world;
};

TEST_F(DMG_EffectTest, TextAndColourFollowTheSignOfTheChange) {
    struct Case {
        int dmg;
        const char* text;
        Color color;
    };
    // Zero counts as a heal and is green, and a heal is written without a plus sign.
    for (const Case& c : {Case{-12, "-12", Red}, Case{5, "5", Green}, Case{0, "0", Green}}) {
        DMG_Effect& number = Number({0, 0, 0});
        number.PlayEffect(c.dmg);
        EXPECT_EQ(number.textDMG->text, c.text);
        EXPECT_EQ(number.textDMG->color, c.color) << c.dmg;
    }
}

TEST_F(DMG_EffectTest, PopsRisesFadesAndIsGoneBeforeTheRiseEnds) {
    DMG_Effect& number = Number({1, 4, 0});
    // A Ref turns false once its object is gone, which the plain references number and t cannot
    // show.
    Ref<SceneObject> object = &number.GameObject();
    Ref<TextMesh3D> text = number.textDMG;
    Transform& t = number.GetTransform();
    number.PlayEffect(-3);

    EXPECT_EQ(t.LocalScale(), Vec3(0, 0, 0));
    EXPECT_GE(t.Position().x, 0.5f); // a sideways nudge of at most half a unit
    EXPECT_LE(t.Position().x, 1.5f);
    const float x = t.Position().x;

    world.Seconds(0.3f);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);
    // A steady rise of 2 units per second gives 0.6 after 0.3 s, from 4 to 4.6.
    EXPECT_NEAR(t.Position().y, 4 + 2 * 0.3f, 0.02f);
    EXPECT_EQ(t.Position().x, x);
    EXPECT_EQ(text->color.a, 1); // the fade waits 0.4 s

    // 0.5 s in total, the middle of the fade from 0.4 s to 0.6 s, so alpha must lie strictly
    // between its ends.
    world.Seconds(0.2f);
    EXPECT_GT(text->color.a, 0);
    EXPECT_LT(text->color.a, 1);
    EXPECT_TRUE(object);

    // 0.65 s in total: the fade is over and the object gone, while a rise of 2 units at this speed
    // would last 1 s.
    world.Seconds(0.15f);
    EXPECT_FALSE(object);
}

TEST_F(DMG_EffectTest, TheSidewaysNudgeSpreadsOverTheWholeUnitWidth) {
    // Each starts beyond the far end of the allowed range, so the first x replaces both.
    float lowest = 1, highest = -1;
    for (int i = 0; i < 200; ++i) {
        DMG_Effect& number = Number({0, 0, 0});
        number.PlayEffect(-1);
        const float x = number.GetTransform().Position().x;
        ASSERT_GE(x, -0.5f);
        ASSERT_LE(x, 0.5f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // If the draws are even, 200 of them all miss the outer tenth on one side with odds of
    // 0.9^200, under one in a billion.
    EXPECT_LT(lowest, -0.4f);
    EXPECT_GT(highest, 0.4f);
}

} // namespace
} // namespace ps
