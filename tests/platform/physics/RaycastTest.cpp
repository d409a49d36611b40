/*
 * Casts rays into small scenes and checks which collider is met, where, and under which mask,
 * distance limit and trigger setting. One group of tests shares a grid of nine boxes on their own
 * layer; the other builds single shapes or bodies with known sizes, so the expected distances can
 * be worked out by hand. Many casts follow a change to a transform, layer or collider with no
 * frame in between, since queries must see such changes at once. Destruction is the exception: it
 * shows only after a frame has run.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <fmt/format.h>

namespace ps {
namespace {

using test::NameOf;

const Vec3 Down{0, -1, 0};

// Nine unit boxes resting on the ground, two units apart: "box x,z" for x, z in {-1, 0, 1}.
class GridTest : public test::PhysicsFixture {
  protected:
    // Member order matters: the mask below looks "Tile" up by name, and a name not yet defined
    // would add no bit. The fixture is rebuilt for each test, but defining the names again gives
    // the same layers.
    int tile = Layers::Define("Tile");
    int hidden = Layers::Define("Hidden");
    LayerMask tiles = LayerMask::GetMask({"Tile"});

    // Each box is centred at y = 0.5, so its top is at y = 1. Along x and z the boxes cover -2.5
    // to -1.5, -0.5 to 0.5 and 1.5 to 2.5, leaving gaps one unit wide.
    void SetUp() override {
        for (int x = -1; x <= 1; ++x)
            for (int z = -1; z <= 1; ++z)
                Box(fmt::format("box {},{}", x, z), {2.0f * x, 0.5f, 2.0f * z}, tile);
    }
    // Looks up by the name given at creation, so a box moved elsewhere keeps its grid coordinates
    // here.
    SceneObject* At(int x, int z) { return GetScene().Find(fmt::format("box {},{}", x, z)); }
    std::string Cast(const Vec3& origin, const Vec3& dir, LayerMask mask,
                     float maxDistance = Physics::Infinity) {
        RaycastHit hit;
        return NameOf(Physics::Raycast(origin, dir, hit, maxDistance, mask), hit);
    }
};

TEST_F(GridTest, ARayHitsTheFirstBoxOnItsPath) {
    struct Case {
        Vec3 origin, direction;
        float maxDistance;
        LayerMask mask;
        std::string expected;
    };
    const LayerMask all = LayerMask::All();
    // Rays straight down start at y = 10 and meet a box top after 9 units, which is why 8.9 misses
    // and 9.1 hits. The ray at (0.45, 2.45) is 0.05 inside two edges of box 0,1. At x = 1, z = 1
    // it passes through a gap, so only the full mask finds something: the ground. A zero direction
    // or a zero distance must give no hit.
    const Case cases[] = {
        {{-2, 10, -2}, Down, Physics::Infinity, tiles, "box -1,-1"},
        {{0, 10, 0}, Down, Physics::Infinity, tiles, "box 0,0"},
        {{2, 10, -2}, Down, Physics::Infinity, tiles, "box 1,-1"},
        {{0.45f, 10, 2.45f}, Down, Physics::Infinity, tiles, "box 0,1"}, // near the edge
        {{-10, 0.5f, 0}, {1, 0, 0}, Physics::Infinity, tiles, "box -1,0"},
        {{10, 0.5f, 2}, {-3, 0, 0}, Physics::Infinity, tiles, "box 1,1"}, // direction not normalised
        {{-10, 0.5f, -10}, {1, 0, 1}, Physics::Infinity, tiles, "box -1,-1"},
        {{1, 0.5f, -0.2f}, {1, 0, 0}, Physics::Infinity, tiles, "box 1,0"}, // starts between boxes
        {{1, 10, 1}, Down, Physics::Infinity, tiles, ""},                   // between the boxes
        {{1, 10, 1}, Down, Physics::Infinity, all, "ground"},
        {{0, 10, 0}, {0, 1, 0}, Physics::Infinity, all, ""},
        {{0, 10, 0}, Down, 8.9f, tiles, ""}, // the top is 9 away
        {{0, 10, 0}, Down, 9.1f, tiles, "box 0,0"},
        {{0, 10, 0}, Down, 0, tiles, ""},
        {{0, 10, 0}, {0, 0, 0}, Physics::Infinity, tiles, ""},
        {{0, 10, 0}, Down, Physics::Infinity, LayerMask::GetMask({"Hidden"}), ""},
        {{0, 10, 0}, Down, Physics::Infinity, LayerMask::Nothing(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("from ({}, {}, {}) along ({}, {}, {}) within {}", c.origin.x, c.origin.y,
                                 c.origin.z, c.direction.x, c.direction.y, c.direction.z, c.maxDistance));
        EXPECT_EQ(Cast(c.origin, c.direction, c.mask, c.maxDistance), c.expected);
    }
}

TEST_F(GridTest, AHitTellsWhereAndWhatItMet) {
    RaycastHit hit;
    // The ray is 0.3 off the box centre in z, so the hit point must come from the ray and not from
    // the centre of the object.
    ASSERT_TRUE(Physics::Raycast({2, 10, 0.3f}, Down, hit, Physics::Infinity, tiles));
    EXPECT_EQ(hit.object.Get(), At(1, 0));
    EXPECT_EQ(hit.collider.Get(), At(1, 0)->GetComponent<BoxCollider>());
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_NEAR(hit.distance, 9, 1e-4);
    EXPECT_NEAR(glm::distance(hit.point, Vec3(2, 1, 0.3f)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 1, 0)), 0, 1e-3);

    // The near face of box -1,1 is at x = -2.5, so a ray from x = -10 travels 7.5. The normal
    // points back towards the origin of the ray.
    ASSERT_TRUE(Physics::Raycast({-10, 0.5f, 2}, {1, 0, 0}, hit, Physics::Infinity, tiles));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(-1, 0, 0)), 0, 1e-3);

    // A hit kept across frames reads empty once its object is gone.
    GetScene().Destroy(At(-1, 1));
    // Destroy waits for the end of the frame, so the handles in the hit can only become empty
    // after a step.
    Frames(1);
    EXPECT_FALSE(hit.object);
    EXPECT_FALSE(hit.collider);
}

TEST_F(GridTest, AMaskedOutBoxLetsTheRayThroughToTheOneBehind) {
    const Vec3 from{-10, 0.5f, 0};
    const Vec3 along{1, 0, 0};
    At(-1, 0)->SetLayer(hidden); // at run time, no step in between
    EXPECT_EQ(Cast(from, along, tiles), "box 0,0");
    EXPECT_EQ(Cast(from, along, LayerMask::GetMask({"Hidden"})), "box -1,0");
    EXPECT_EQ(Cast(from, along, LayerMask::GetMask({"Tile", "Hidden"})), "box -1,0");
    At(0, 0)->SetLayer(hidden);
    At(1, 0)->SetLayer(hidden);
    // The whole row at z = 0 is now hidden, so the tile mask has nothing left to meet. Putting the
    // middle box back on its old layer must make it visible again.
    EXPECT_EQ(Cast(from, along, tiles), "");
    At(0, 0)->SetLayer(tile);
    EXPECT_EQ(Cast(from, along, tiles), "box 0,0");
}

TEST_F(GridTest, AMovedBoxIsHitAtItsNewPlace) {
    At(1, 1)->GetTransform().SetPosition({20, 0.5f, 20});
    // Cast before any frame has run: the old place must already be empty and the new one filled.
    // The three frames that follow must not bring the old pose back.
    EXPECT_EQ(Cast({2, 10, 2}, Down, tiles), "");
    EXPECT_EQ(Cast({20, 10, 20}, Down, tiles), "box 1,1");
    Frames(3);
    EXPECT_EQ(Cast({20, 10, 20}, Down, tiles), "box 1,1");

    // Turned 45 degrees about Y it is a diamond seen from above, corners sqrt(1/2) from its centre.
    At(1, 1)->GetTransform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    // The ray passes 0.3 beside the centre of the diamond, whose edge there is sqrt(0.5) - 0.3 =
    // 0.407 before x = 20. The distance is therefore about 9.593.
    ASSERT_TRUE(Physics::Raycast({10, 0.5f, 20.3f}, {1, 0, 0}, hit, Physics::Infinity, tiles));
    EXPECT_NEAR(hit.distance, 10 - (std::sqrt(0.5f) - 0.3f), 1e-3);

    // Scaled through its parent: the lossy scale counts.
    SceneObject* parent = GetScene().CreateObject("parent");
    parent->GetTransform().SetLocalScale({3, 3, 3});
    At(1, 1)->GetTransform().SetParent(&parent->GetTransform());
    // Attaching keeps the box at its world position. Setting the local scale to one afterwards
    // leaves just the parent's factor of 3, so the unit box is 3 wide and its near face lies 1.5
    // before x = 20.
    At(1, 1)->GetTransform().SetLocalScale({1, 1, 1});
    At(1, 1)->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    ASSERT_TRUE(Physics::Raycast({10, 0.5f, 20}, {1, 0, 0}, hit, Physics::Infinity, tiles));
    EXPECT_NEAR(hit.distance, 10 - 1.5f, 1e-3);

    // So does a size changed after the collider was made.
    At(1, 1)->GetComponent<BoxCollider>()->size = {2, 2, 2};
    ASSERT_TRUE(Physics::Raycast({10, 0.5f, 20}, {1, 0, 0}, hit, Physics::Infinity, tiles));
    // Size and scale multiply: 2 times 3 is 6 wide, half of that is 3, so the face is 7 away.
    EXPECT_NEAR(hit.distance, 10 - 3.0f, 1e-3);
}

TEST_F(GridTest, AColliderThatLeavesTheWorldIsNoLongerHit) {
    const int before = World().CollisionObjectCount();
    GetScene().Destroy(At(0, 0));
    EXPECT_EQ(Cast({0, 10, 0}, Down, tiles), "box 0,0"); // destroying waits for the end of the frame
    Frames(1);
    EXPECT_EQ(Cast({0, 10, 0}, Down, tiles), "");
    EXPECT_EQ(World().CollisionObjectCount(), before - 1);

    // Removes the collider alone; the object stays in the scene but can no longer be hit.
    GetScene().Destroy(At(1, 0)->GetComponent<BoxCollider>());
    Frames(1);
    EXPECT_EQ(Cast({2, 10, 0}, Down, tiles), "");

    SceneObject* side = At(-1, 0);
    // Unlike Destroy, switching an object or its collider off or on takes effect on the next cast,
    // without a frame.
    side->SetActive(false);
    EXPECT_EQ(Cast({-2, 10, 0}, Down, tiles), "");
    side->SetActive(true);
    EXPECT_EQ(Cast({-2, 10, 0}, Down, tiles), "box -1,0");
    side->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Cast({-2, 10, 0}, Down, tiles), "");
    // Three boxes are out by now: one destroyed, one without its collider and one with its
    // collider disabled. A disabled collider must leave the world and not merely be skipped by
    // queries.
    EXPECT_EQ(World().CollisionObjectCount(), before - 3);
}

TEST_F(GridTest, TriggersAreSeenThroughUnlessAskedFor) {
    // The volume spans y = 2.5 to 3.5 above box 0,0 and is on the same layer, so the trigger
    // setting alone decides whether it is reported. It becomes a trigger after the collider was
    // added, and that must count too.
    SceneObject* volume = Box("volume", {0, 3, 0}, tile, {4, 1, 4});
    volume->GetComponent<BoxCollider>()->isTrigger = true;
    RaycastHit hit;
    EXPECT_EQ(NameOf(Physics::Raycast({0, 10, 0}, Down, hit, Physics::Infinity, tiles), hit), "box 0,0");
    EXPECT_EQ(
        NameOf(Physics::Raycast({0, 10, 0}, Down, hit, Physics::Infinity, tiles, QueryTriggers::Collide),
               hit),
        "volume");
}

TEST_F(GridTest, RaycastAllListsEveryHitNearestFirst) {
    // Hides the middle box so the list must skip it and go on to the one behind. The near faces of
    // the other two are 7.5 and 11.5 away, so a limit of 9.4 leaves one.
    At(0, 0)->SetLayer(hidden);
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll({10, 0.5f, 0}, {-1, 0, 0}, Physics::Infinity, tiles))
        names.push_back(h.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"box 1,0", "box -1,0"}));
    EXPECT_EQ(Physics::RaycastAll({10, 0.5f, 0}, {-1, 0, 0}, 9.4f, tiles).size(), 1u);

    const auto down = Physics::RaycastAll({0, 10, 0}, Down, Physics::Infinity, LayerMask::All());
    ASSERT_EQ(down.size(), 2u);
    // The full mask includes the hidden layer: the box top comes first at 9, then the ground at
    // 10.
    EXPECT_EQ(down[0].object.Get(), At(0, 0));
    EXPECT_FALSE(down[1].object); // the ground
    EXPECT_NEAR(down[1].distance, 10, 1e-4);
}

class RaycastTest : public test::PhysicsFixture {};

TEST_F(RaycastTest, AnEndlessRayReachesFarObjectsAndAShortOneDoesNot) {
    Box("far", {0.3f, 0.5f, 10000});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object->name, "far");
    // Near 10000 neighbouring floats are about 0.001 apart, so the tolerance is wider than in the
    // short casts.
    EXPECT_NEAR(hit.distance, 9999.5f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, hit, 5000));
}

TEST_F(RaycastTest, ShapesFollowTheirFieldsAndScale) {
    struct Case {
        std::string what;
        std::function<void(SceneObject&)> make;
        Vec3 scale;
        float expected; // distance from 10 above the object's centre, straight down
    };
    // The expected value is 10 minus how far the shape reaches above the object's centre. A sphere
    // takes its largest scale factor: 0.5 times 3 reaches 1.5, giving 8.5. A capsule's height
    // includes its caps, so height 3 reaches 1.5; when it is shorter than its width, the radius
    // counts instead. Lying along x, it reaches up by its radius only. Stretching height 2 by 2
    // reaches 2, giving 8.
    const Case cases[] = {
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>(0.5f); }, {1, 1, 1}, 9.5f},
        {"sphere scaled", [](SceneObject& o) { o.AddComponent<SphereCollider>(0.5f); }, {1, 0.2f, 3}, 8.5f},
        {"sphere off centre",
         [](SceneObject& o) { o.AddComponent<SphereCollider>(1.0f, Vec3(0, 2, 0)); },
         {1, 1, 1},
         7},
        {"capsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 3.0f); }, {1, 1, 1}, 8.5f},
        {"capsule shorter than wide",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(1.0f, 0.5f); },
         {1, 1, 1},
         9},
        {"capsule stretched",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 2.0f); },
         {1, 2, 1},
         8},
        {"capsule lying",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 4.0f)->direction = 0; },
         {1, 1, 1},
         9.5f},
        {"box", [](SceneObject& o) { o.AddComponent<BoxCollider>(Vec3(1, 4, 1)); }, {1, 1, 1}, 8},
        {"box scaled", [](SceneObject& o) { o.AddComponent<BoxCollider>(Vec3(1, 4, 1)); }, {1, 0.5f, 1}, 9},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = GetScene().CreateObject(c.what);
        o->GetTransform().SetPosition({x, 5, 0});
        o->GetTransform().SetLocalScale(c.scale);
        c.make(*o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 15, 0}, Down, hit));
        EXPECT_EQ(hit.object->name, c.what);
        EXPECT_NEAR(hit.distance, c.expected, 2e-3);
        // Earlier shapes stay in the scene, so each new one is placed well clear of them.
        x += 20;
    }
}

TEST_F(RaycastTest, ABodyMadeOfSeveralCollidersNamesTheOneHit) {
    SceneObject* o = GetScene().CreateObject("piece");
    o->GetTransform().SetPosition({0, 3, 0});
    auto* body = o->AddComponent<Rigidbody>();
    // Keeps the piece at y = 3 while the frames run; both box tops are then at 3.5, which is 6.5
    // below the start of the rays.
    body->useGravity = false;
    auto* left = o->AddComponent<BoxCollider>(Vec3(1, 1, 1), Vec3(-1, 0, 0));
    auto* right = o->AddComponent<BoxCollider>(Vec3(1, 1, 1), Vec3(1, 0, 0));
    Frames(2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-1, 10, 0}, Down, hit));
    EXPECT_EQ(hit.collider.Get(), left);
    EXPECT_EQ(hit.rigidbody.Get(), body);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3);
    ASSERT_TRUE(Physics::Raycast({1, 10, 0}, Down, hit));
    EXPECT_EQ(hit.collider.Get(), right);
    EXPECT_EQ(left->AttachedRigidbody(), body);
    // The limit of 9 ends the ray at y = 1, before the ground could be hit.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0.9f}, Down, hit, 9)); // between them lies nothing

    body->SetEnabled(false); // the colliders stand alone where they are
    ASSERT_TRUE(Physics::Raycast({1, 10, 0}, Down, hit));
    // No frame has run since the body was disabled, yet the collider must already be found again
    // without it.
    EXPECT_EQ(hit.collider.Get(), right);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(left->AttachedRigidbody(), nullptr);
}

} // namespace
} // namespace ps
