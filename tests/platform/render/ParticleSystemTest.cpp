/*
 * Runs particle effects frame by frame and checks how many particles exist, where they are and
 * when an effect counts as finished. Emission happens in engine steps, so settings changed after
 * creation and before the first step still apply. IsEmitting tells whether new particles are due,
 * while IsAlive also holds as long as old ones remain. Particles come from the engine's seeded
 * random source, which makes runs repeatable.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

constexpr float kFrame = 1.0f / 60;

// A single burst with no steady emission. The 0.1 s cycle is shorter than the lifetimes used here,
// so emission ends while the particles still live.
ParticleSettings Burst(int count, float lifetime) {
    ParticleSettings s;
    s.burstCount = count;
    s.emissionRate = 0;
    s.duration = 0.1f;
    s.startLifetime = lifetime;
    s.startSpeed = 2.0f;
    s.shape = ParticleShape::Sphere;
    s.shapeRadius = 0.5f;
    return s;
}

class ParticleSystemTest : public ::testing::Test {
  protected:
    void StepFor(float seconds) {
        // Rounds instead of truncating, because a quotient such as 0.2 / (1/60) can land just
        // below 12 and lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Step(kFrame);
    }
    Engine engine{42};
};

TEST_F(ParticleSystemTest, BurstFromACopiedTemplateEmitsWherePlacedInItsStartColour) {
    const Prefab hit = ParticleSystem::MakePrefab("Hit", Burst(30, 0.5f));
    SceneObject* o = Instantiate(hit, Vec3{3, 0, 0}, nullptr);
    auto* fx = o->GetComponent<ParticleSystem>();
    ASSERT_TRUE(fx);
    const Color red{1, 0, 0, 1};
    fx->settings.startColor = red; // the side that threw it, set right after the copy
    engine.Step(kFrame);
    ASSERT_EQ(fx->ParticleCount(), 30);
    for (const auto& p : fx->Particles()) {
        // The shape's radius is the whole allowance. A particle is not moved in the frame that
        // emits it; at speed 2 that would add up to 2/60 = 0.033.
        EXPECT_LE(glm::length(p.position - Vec3(3, 0, 0)), 0.5f + 1e-4f);
        EXPECT_EQ(p.color, red);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    // No further burst: the cycle is not looping.
    StepFor(0.2f);
    // 0.2 s is past the 0.1 s cycle but short of the 0.5 s lifetime, so the effect is alive
    // without emitting.
    EXPECT_EQ(fx->ParticleCount(), 30);
    EXPECT_FALSE(fx->IsEmitting());
    EXPECT_TRUE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFadeOutThenTheEffectDies) {
    ParticleSettings s = Burst(10, 0.5f);
    s.looping = true;
    s.emissionRate = 60;
    s.endColor = {1, 1, 1, 0};
    s.endSize = 0.5f;
    auto* fx = engine.GetScene().CreateObject("Smoke")->AddComponent<ParticleSystem>(s);
    StepFor(0.25f);
    const int out = fx->ParticleCount();
    // More than the opening burst of 10, so the steady rate or a repeated cycle has added to it.
    EXPECT_GT(out, 10);
    fx->Stop();
    EXPECT_TRUE(fx->IsAlive());
    // Above any real alpha, so the first comparison passes.
    float lastAlpha = 2;
    for (int i = 0; i < 10; ++i) {
        engine.Step(kFrame);
        EXPECT_LE(fx->ParticleCount(), out); // nothing new
        float maxAlpha = 0;
        for (const auto& p : fx->Particles()) {
            maxAlpha = std::max(maxAlpha, p.color.a);
            EXPECT_LT(p.size, p.startSize);
        }
        // With nothing newly emitted, even the youngest and most opaque particle ages each frame,
        // so the maximum must strictly fall.
        EXPECT_LT(maxAlpha, lastAlpha);
        lastAlpha = maxAlpha;
    }
    StepFor(0.5f);
    // The wait equals the full lifetime, so even a particle emitted just before Stop has expired.
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());

    fx->Play();
    engine.Step(kFrame);
    EXPECT_GT(fx->ParticleCount(), 0);
    fx->Stop(false); // and clear at once
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, EmissionRateAndDuration) {
    ParticleSettings s;
    s.emissionRate = 30;
    s.duration = 1.0f;
    s.startLifetime = 5.0f;
    auto* fx = engine.GetScene().CreateObject("Trail")->AddComponent<ParticleSystem>(s);
    engine.Step(kFrame); // starts
    StepFor(0.5f);
    // 30 per second for 0.5 s gives 15; the margin of one covers a particle falling on a frame
    // boundary.
    EXPECT_NEAR(fx->ParticleCount(), 15, 1);
    EXPECT_TRUE(fx->IsEmitting());
    StepFor(1.0f);
    // Emission stopped at the 1 s duration, after 30 particles. Their 5 s lifetime means that none
    // has expired by now.
    EXPECT_NEAR(fx->ParticleCount(), 30, 1);
    EXPECT_FALSE(fx->IsEmitting());
    EXPECT_FLOAT_EQ(fx->Duration(), 1.0f);
}

TEST_F(ParticleSystemTest, GravityPullsAndLifetimeFollowsScaledTime) {
    ParticleSettings s = Burst(1, 1.0f);
    s.startSpeed = 0;
    s.shape = ParticleShape::Point;
    s.gravityModifier = 1;
    auto* fx = engine.GetScene().CreateObject("Drop")->AddComponent<ParticleSystem>(s);
    engine.Step(kFrame);
    engine.GetTime().timeScale = 0.5f;
    StepFor(1.0f); // half a second of game time
    ASSERT_EQ(fx->ParticleCount(), 1);
    // 60 frames at half speed are 0.5 s, so the velocity is -9.81 * 0.5 = -4.905. The emitting
    // frame adds neither age nor fall.
    EXPECT_NEAR(fx->Particles()[0].velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(fx->Particles()[0].age, 0.5f, 1e-4f);
    StepFor(1.1f);
    // 66 more frames at half speed add 0.55 s, taking the age to 1.05 s, past the 1 s lifetime.
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto run = [](std::uint64_t seed) {
        // Each run has its own engine, so no random state carries over; the second step lets
        // velocity affect the positions too.
        Engine e(seed);
        auto* fx = e.GetScene().CreateObject("Fx")->AddComponent<ParticleSystem>(Burst(5, 1));
        e.Step(kFrame);
        e.Step(kFrame);
        std::vector<Vec3> out;
        for (const auto& p : fx->Particles())
            out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesFollowTheEmitterAndFinishedEffectsCanDestroyThemselves) {
    ParticleSettings s = Burst(4, 0.2f);
    s.worldSpace = false;
    s.startSpeed = 0;
    s.shape = ParticleShape::Point;
    s.stopAction = ParticleStopAction::Destroy;
    SceneObject* o = engine.GetScene().CreateObject("Aura");
    auto* fx = o->AddComponent<ParticleSystem>(s);
    engine.Step(kFrame);
    o->GetTransform().SetPosition({0, 7, 0});
    ASSERT_EQ(fx->ParticleCount(), 4);
    // No step has run since the move, so the position must come from the emitter's current
    // transform. A point shape at speed 0 keeps the particle at the local origin, which makes the
    // exact comparison possible.
    EXPECT_EQ(fx->WorldPosition(fx->Particles()[0]), Vec3(0, 7, 0));
    // The raw pointers o and fx dangle once the effect destroys its object; the Ref can still be
    // asked and turns false.
    Ref<SceneObject> ref(o);
    StepFor(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSettings s = Burst(50, 1);
    s.maxParticles = 20;
    auto* fx = engine.GetScene().CreateObject("Fx")->AddComponent<ParticleSystem>(s);
    engine.Step(kFrame);
    EXPECT_EQ(fx->ParticleCount(), 20);
}

} // namespace
} // namespace ps
