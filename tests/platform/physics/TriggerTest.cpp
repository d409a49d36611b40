#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <functional>

namespace ps {
namespace {

// Writes down every trigger contact its object is told about, as "<other name>/<other tag>".
class ContactLog : public Component {
  public:
    std::vector<std::string> entries;
    std::function<void(SceneObject&)> reaction;
    void OnTriggerEnter(SceneObject& other) override {
        entries.push_back(other.name + "/" + other.tag);
        if (reaction) reaction(other);
    }
};

class TriggerTest : public test::PhysicsFixture {
  protected:
    // A unit: a trigger capsule with no rigid body, moved only through its transform.
    SceneObject* Unit(const std::string& name, const Vec3& position) {
        SceneObject* o = GetScene().CreateObject(name);
        o->tag = "Unit";
        o->GetTransform().SetPosition(position);
        o->AddComponent<CapsuleCollider>(0.3f, 1.2f, Vec3(0, 0.6f, 0))->isTrigger = true;
        o->AddComponent<ContactLog>();
        return o;
    }
    static std::vector<std::string>& Log(SceneObject* o) { return o->GetComponent<ContactLog>()->entries; }
    using Names = std::vector<std::string>;

    // Walks `o` by `step` along x each frame for `frames` frames.
    void Walk(SceneObject* o, float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            o->GetTransform().Translate({step, 0, 0});
            Frames(1);
        }
    }
};

TEST_F(TriggerTest, TwoMovedVolumesReportOneEnterEachTimeTheyMeet) {
    SceneObject* a = Unit("knight", {-5, 0, 0});
    SceneObject* b = Unit("archer", {5, 0, 0});
    b->tag = "Enemy";
    Walk(a, 0.1f, 40);  // to x = -1: still apart
    Walk(b, -0.1f, 10); // to x = 4
    EXPECT_EQ(Log(a), Names{});

    Walk(a, 0.1f, 48); // to x = 3.8: overlapping b from x = 3.4 on
    EXPECT_EQ(Log(a), Names{"archer/Enemy"});
    EXPECT_EQ(Log(b), Names{"knight/Unit"});

    Walk(b, 0.02f, 15); // moving together, still overlapping
    Frames(30);         // standing still inside each other
    EXPECT_EQ(Log(a).size(), 1u);
    EXPECT_EQ(Log(b).size(), 1u);

    Walk(a, -0.2f, 10); // apart again
    EXPECT_EQ(Log(a).size(), 1u);
    Walk(a, 0.2f, 12); // and back in, to x = 4.2
    EXPECT_EQ(Log(a), (Names{"archer/Enemy", "archer/Enemy"}));
    EXPECT_EQ(Log(b), (Names{"knight/Unit", "knight/Unit"}));
}

TEST_F(TriggerTest, AVolumeMeetsStaticAndSimulatedSolidsButSolidsDoNotReportToEachOther) {
    SceneObject* unit = Unit("unit", {-3, 0, 0});
    SceneObject* tower = Box("tower", {0, 1, 0}, 0, {1, 2, 1});
    tower->AddComponent<ContactLog>();
    SceneObject* crate = Box("crate", {-3, 4, 0});
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<ContactLog>();
    SceneObject* wall = Box("wall", {-3, 0.5f, 3}); // the crate never touches it
    wall->AddComponent<ContactLog>();

    Frames(90); // the crate falls through the unit's volume onto the ground
    EXPECT_EQ(Log(unit), Names{"crate/Untagged"});
    EXPECT_EQ(Log(crate), Names{"unit/Unit"});

    Walk(unit, 0.1f, 30); // into the tower; the crate on the ground stays behind
    EXPECT_EQ(Log(unit), (Names{"crate/Untagged", "tower/Untagged"}));
    EXPECT_EQ(Log(tower), Names{"unit/Unit"});

    tower->GetTransform().SetPosition({-3, 1, 3}); // a solid moved into another solid
    Frames(5);
    EXPECT_EQ(Log(wall), Names{});
    EXPECT_EQ(Log(crate), Names{"unit/Unit"});
}

TEST_F(TriggerTest, EveryEnabledComponentOnBothSidesHearsOfTheContact) {
    SceneObject* a = Unit("a", {0, 0, 0});
    SceneObject* b = Unit("b", {3, 0, 0});
    auto* second = a->AddComponent<ContactLog>();
    auto* off = a->AddComponent<ContactLog>();
    off->SetEnabled(false);
    b->GetTransform().SetPosition({0.2f, 0, 0});
    Frames(2);
    EXPECT_EQ(Log(a), Names{"b/Unit"});
    EXPECT_EQ(second->entries, Names{"b/Unit"});
    EXPECT_EQ(off->entries, Names{});
    EXPECT_EQ(Log(b), Names{"a/Unit"});
}

TEST_F(TriggerTest, BothDestroyedInTheFirstReactionIsSafeAndFinal) {
    SceneObject* a = Unit("a", {0, 0, 0});
    SceneObject* b = Unit("b", {3, 0, 0});
    int reactions = 0;
    // Like two enemy units meeting: the first to hear of it removes both.
    auto bothDie = [&](SceneObject& other) {
        ++reactions;
        SceneObject* self = other.name == "a" ? b : a;
        GetScene().Destroy(self);
        GetScene().Destroy(&other);
    };
    a->GetComponent<ContactLog>()->reaction = bothDie;
    b->GetComponent<ContactLog>()->reaction = bothDie;
    b->GetTransform().SetPosition({0.2f, 0, 0});
    Frames(2);               // the first frame is too short for a physics step
    EXPECT_EQ(reactions, 1); // the other side's components were already on their way out
    Frames(1);
    EXPECT_EQ(GetScene().Find("a"), nullptr);
    EXPECT_EQ(GetScene().Find("b"), nullptr);
    EXPECT_EQ(World().CollisionObjectCount(), 1); // the ground
}

TEST_F(TriggerTest, IgnoredLayerPairsDoNotMeetAndALayerChangeIsSeenAtTheNextStep) {
    const int red = Layers::Define("RedUnits");
    const int blue = Layers::Define("BlueUnits");
    World().IgnoreLayerCollision(red, blue);
    EXPECT_TRUE(World().GetIgnoreLayerCollision(blue, red));
    SceneObject* a = Unit("a", {0, 0, 0});
    SceneObject* b = Unit("b", {0.2f, 0, 0});
    a->SetLayer(red);
    b->SetLayer(blue);
    Frames(10);
    EXPECT_EQ(Log(a), Names{});

    b->SetLayer(red);
    Frames(2);
    EXPECT_EQ(Log(a), Names{"b/Unit"});
    EXPECT_EQ(Log(b), Names{"a/Unit"});

    World().IgnoreLayerCollision(red, red);
    Frames(2);
    World().IgnoreLayerCollision(red, red, false);
    Frames(2);
    EXPECT_EQ(Log(a).size(), 2u); // apart while ignored, so it met again
}

TEST_F(TriggerTest, AVolumeLeavingAndComingBackCountsAsANewContact) {
    SceneObject* a = Unit("a", {0, 0, 0});
    SceneObject* b = Unit("b", {0.2f, 0, 0});
    Frames(2);
    ASSERT_EQ(Log(a).size(), 1u);
    auto* volume = b->GetComponent<CapsuleCollider>();
    volume->SetEnabled(false);
    Frames(2);
    volume->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(Log(a).size(), 2u);

    // Growing in (a scale tween) rebuilds the shape every step: no new contact from that.
    for (int i = 1; i <= 20; ++i) {
        b->GetTransform().SetLocalScale(Vec3(0.5f + 0.05f * i));
        Frames(1);
    }
    EXPECT_EQ(Log(a).size(), 2u);
}

} // namespace
} // namespace ps
