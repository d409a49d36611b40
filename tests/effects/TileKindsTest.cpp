/*
 * Plays the heal, bones, shield and blank tile effects directly on a two-sided test world and
 * checks what each leaves behind in life, shield charges, floating numbers, bursts, haptic pulses
 * and log lines. A test configures a tile, gives it a template whose copies can be counted or
 * timed, calls PlayEffect with the acting side and then reads both sides. The burst template
 * writes into a list on the fixture, which makes the order of life changes and visuals observable.
 * The last test uses no tile: it steps the engine while a shield bubble fades.
 */
#include "effects/Bones_Tile.h"
#include "effects/Heal_Tile.h"
#include "effects/NoEffect_Tile.h"
#include "effects/Shield.h"
#include "effects/Shield_Tile.h"

#include "SidesWorld.h"
#include "match/TilesManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "presentation/DMG_Effect.h"
#include "presentation/EffectElement.h"
#include "presentation/EffectPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

class TileKindsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // FloatingNumbers finds numbers by their DMG_Effect component, so this bare template is
        // enough to make them countable.
        world.board->dmg = Prefab("DMG", [](Scene& scene) {
            SceneObject* o = scene.CreateObject("DMG");
            auto* number = o->AddComponent<DMG_Effect>();
            number->delayAnim = 1;
            return o;
        });
    }

    // A burst template that notes, when it is copied, both sides' life at that moment.
    Prefab Burst(const std::string& name) {
        // The name is captured by value because the template outlives the argument; the fixture is
        // captured to reach bursts, so no copy may be made after the fixture is gone.
        return Prefab(name, [this, name](Scene& scene) {
            bursts.push_back({world.human->currentLife, world.computer->currentLife});
            return scene.CreateObject(name);
        });
    }

    int FloatingNumbers() {
        return static_cast<int>(world.engine.GetScene().FindObjectsOfType<DMG_Effect>().size());
    }

    // The defaulted comparison lets a test compare a whole list of snapshots at once. It is exact,
    // which suits the whole-number lives used here.
    struct Lives {
        float human, computer;
        bool operator==(const Lives&) const = default;
    };

    test::SidesWorld world;
    std::vector<Lives> bursts;
};

// In round 3 an amount scaled like the bones' blow would give 60 + 30 = 90. The expected 70 shows
// that healing ignores the round, and 95 + 10 stopping at 100 shows the cap.
TEST_F(TileKindsTest, HealGivesItsAmountInEveryRoundUpToTheMaximum) {
    auto& heal = world.Effect<Heal_Tile>(typeTiles::Heal, TargetType::Own, 10);
    heal.healParticules = Burst("HealBurst");
    world.SetLife(*world.human, 60);
    world.board->currentManche = 3;

    heal.PlayEffect(world.human, true);
    EXPECT_EQ(world.human->currentLife, 70);
    EXPECT_EQ(world.computer->currentLife, 100);
    EXPECT_EQ(heal.DMGDeal(), 0); // never a blow, whatever its amount
    EXPECT_EQ(test::SidesWorld::ChildrenNamed(*world.human, "HealBurst"), 1);
    EXPECT_EQ(world.haptics.Kinds(), std::vector{HapticKind::MediumImpact});

    world.SetLife(*world.human, 95);
    heal.PlayEffect(world.human, true);
    EXPECT_EQ(world.human->currentLife, 100); // capped at the maximum
}

// The computer starts at the maximum of 100, so nothing is gained. The number depends on a real
// change of life, the burst does not.
TEST_F(TileKindsTest, HealAtFullLifeShowsNoNumberButStillPlaysItsBurst) {
    auto& heal = world.Effect<Heal_Tile>(typeTiles::Heal, TargetType::Own, 10);
    heal.healParticules = Burst("HealBurst");
    heal.PlayEffect(world.computer, true);
    EXPECT_EQ(world.computer->currentLife, 100);
    EXPECT_EQ(FloatingNumbers(), 0);
    EXPECT_EQ(test::SidesWorld::ChildrenNamed(*world.computer, "HealBurst"), 1);
}

// The first snapshot, {55, 50}, is taken with the human healed and the computer not yet; changing
// both lives before any burst would give {55, 55} twice. The computer is the acting side here, so
// the order does not follow who plays.
TEST_F(TileKindsTest, BothSidesAreTreatedInMatchOrderEachLifeBeforeItsBurst) {
    auto& heal = world.Effect<Heal_Tile>(typeTiles::Heal, TargetType::Both, 5);
    heal.healParticules = Burst("HealBurst");
    world.SetLife(*world.human, 50);
    world.SetLife(*world.computer, 50);
    heal.PlayEffect(world.computer, true);
    // The human side first (healed, then its burst), then the computer side.
    EXPECT_EQ(bursts, (std::vector<Lives>{{55, 50}, {55, 55}}));
    EXPECT_EQ(FloatingNumbers(), 2);
}

// The amount -5 doubles in round 2, taking the computer from 100 to 90. The snapshot {100, 90}
// shows that the life has already dropped when the burst is copied.
TEST_F(TileKindsTest, BonesHitAtOnceScaledByTheRound) {
    auto& bones = world.Effect<Bones_Tile>(typeTiles::Bones, TargetType::Opponent, -5);
    bones.effectDmg = Burst("BonesBurst");
    bones.directDMG = true;
    world.board->currentManche = 2;
    bones.PlayEffect(world.human, true);
    EXPECT_EQ(world.computer->currentLife, 90);
    EXPECT_EQ(world.human->currentLife, 100);
    EXPECT_EQ(bones.DMGDeal(), -10);
    EXPECT_EQ(bursts, (std::vector<Lives>{{100, 90}}));
    EXPECT_EQ(FloatingNumbers(), 1);
}

// One charge takes the whole blow of 8: the count goes from 2 to 1 and life stays at 100.
TEST_F(TileKindsTest, BonesOnAShieldedSideTakeOneChargeAndStillShowTheBurst) {
    auto& shieldPair = world.Effect<Shield_Tile>(typeTiles::Shield, TargetType::Own, 0);
    shieldPair.shield = world.Marker("Bubble");
    shieldPair.PlayEffect(world.computer, true);
    shieldPair.PlayEffect(world.computer, true);
    ASSERT_EQ(world.computer->countShield, 2);

    auto& bones = world.Effect<Bones_Tile>(typeTiles::Bones, TargetType::Opponent, -8);
    bones.effectDmg = Burst("BonesBurst");
    bones.PlayEffect(world.human, true);
    EXPECT_EQ(world.computer->currentLife, 100);
    EXPECT_EQ(world.computer->countShield, 1);
    EXPECT_EQ(test::SidesWorld::ChildrenNamed(*world.computer, "BonesBurst"), 1);
}

TEST_F(TileKindsTest, TwoShieldPairsGiveTwoChargesOneBubbleAndABadgeOfTwo) {
    // The catalogue holds the shield kind, whose template the badge shows.
    SceneObject* catalogueObject = world.Object("Tiles");
    // The object stays inactive until listTiles is filled, so the catalogue does not come alive
    // with an empty list.
    catalogueObject->SetActive(false);
    auto* catalogue = catalogueObject->AddComponent<TilesManager>();
    TileTemplate shieldKind;
    shieldKind.scriptEffect = Prefab("ShieldKind", [](Scene& scene) {
        SceneObject* o = scene.CreateObject("ShieldKind");
        auto* e = o->AddComponent<Shield_Tile>();
        e->type = typeTiles::Shield;
        e->spriteEffect = "icon_shield";
        return o;
    });
    shieldKind.RatioRarety = 1;
    catalogue->listTiles.push_back(shieldKind);
    catalogueObject->SetActive(true);

    SceneObject* row = world.Object("Badges", &world.human->GameObject());
    auto* preview = row->AddComponent<EffectPreview>();
    preview->parentEffect = row;
    preview->effect = Prefab("Badge", [](Scene& scene) {
        SceneObject* o = scene.CreateObject("Badge");
        auto* badge = o->AddComponent<EffectElement>();
        badge->textEffect = scene.CreateObject("Count", &o->GetTransform())->AddComponent<Text>();
        return o;
    });
    world.human->effectPreview = preview;

    // Counts copies of the bubble template. One copy after two plays means that the second pair
    // added its charge to the bubble already there.
    int bubbles = 0;
    auto& shield = world.Effect<Shield_Tile>(typeTiles::Shield, TargetType::Own, 0);
    shield.shield = Prefab("Bubble", [&bubbles](Scene& scene) {
        ++bubbles;
        SceneObject* o = scene.CreateObject("Bubble");
        o->AddComponent<Shield>();
        return o;
    });
    shield.PlayEffect(world.human, true);
    shield.PlayEffect(world.human, true);

    EXPECT_EQ(world.human->countShield, 2);
    EXPECT_EQ(world.computer->countShield, 0);
    EXPECT_EQ(bubbles, 1);
    ASSERT_NE(world.human->CurrentShield(), nullptr);
    EXPECT_EQ(world.human->CurrentShield()->CountShown(), 2);
    ASSERT_EQ(preview->listEffect.size(), 1u);
    EXPECT_EQ(preview->listEffect[0]->textEffect->text, "x2");
    EXPECT_EQ(world.haptics.Kinds(), (std::vector{HapticKind::MediumImpact, HapticKind::MediumImpact}));
}

TEST_F(TileKindsTest, WithNoTargetTheImmediateKindsChangeNothing) {
    auto& heal = world.Effect<Heal_Tile>(typeTiles::Heal, TargetType::None, 10);
    auto& bones = world.Effect<Bones_Tile>(typeTiles::Bones, TargetType::None, -10);
    auto& shield = world.Effect<Shield_Tile>(typeTiles::Shield, TargetType::None, 0);
    shield.shield = world.Marker("Bubble");
    // Lowered from the maximum so that a stray heal would show; at 100 the cap would hide it.
    world.SetLife(*world.human, 50);
    // Counted from here so that errors logged during the setup do not enter the total of three.
    const int errorsBefore = world.log.Count(LogLevel::Error);
    heal.PlayEffect(world.human, true);
    bones.PlayEffect(world.human, true);
    shield.PlayEffect(world.human, true);
    EXPECT_EQ(world.human->currentLife, 50);
    EXPECT_EQ(world.computer->currentLife, 100);
    EXPECT_EQ(world.human->countShield + world.computer->countShield, 0);
    EXPECT_EQ(world.log.Count(LogLevel::Error) - errorsBefore, 3); // "NO Target" each
}

// Both tiles carry an amount of -5 and a target, and neither is used. The calls differ only in
// their flag, and a single "Effect Final" line is expected ahead of the plain ones, so the order
// of the messages is checked too.
TEST_F(TileKindsTest, ABlankPairLogsThreeLinesAndDoesNothingElse) {
    auto& first = world.Effect<NoEffect_Tile>(typeTiles::NoEffect, TargetType::Opponent, -5);
    auto& second = world.Effect<NoEffect_Tile>(typeTiles::NoEffect, TargetType::Opponent, -5);
    const std::size_t before = world.log.lines.size();
    first.PlayEffect(world.human, true);
    second.PlayEffect(world.human, false);

    std::vector<std::string> lines;
    for (std::size_t i = before; i < world.log.lines.size(); ++i) {
        EXPECT_EQ(world.log.lines[i].level, LogLevel::Error);
        lines.push_back(world.log.lines[i].message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Effect Final NoEffect", "NoEffect", "NoEffect"}));
    EXPECT_TRUE(world.haptics.played.empty());
    EXPECT_EQ(world.computer->currentLife, 100);
}

// The particle system loops, so it would not end without Stop. The bubble must still exist 0.4 s
// after Stop and be gone after 0.6 s.
TEST_F(TileKindsTest, AStoppedBubbleStopsEmittingAndGoesOnceItsParticlesHaveFaded) {
    SceneObject* bubble = world.Object("Bubble");
    auto* shield = bubble->AddComponent<Shield>();
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.looping = true;
    auto* particles = world.Object("Particles", bubble)->AddComponent<ParticleSystem>(settings);
    shield->effectShield = particles;
    particles->Play();
    world.Step();
    // The reference turns false when the object is destroyed, whereas the raw pointer could not be
    // tested after that.
    Ref<SceneObject> alive = bubble;

    shield->Stop();
    EXPECT_FALSE(particles->IsEmitting());
    world.Seconds(0.4f);
    EXPECT_TRUE(alive);
    world.Seconds(0.2f);
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace ps
