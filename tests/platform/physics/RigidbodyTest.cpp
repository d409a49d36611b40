/*
 * Steps the physics simulation and checks how bodies move, rest, push and stack, and how their
 * poses travel between simulation and transforms. Most tests add a unit crate, change a setting of
 * its body, run a number of 1/60 s frames and compare the transform with values worked out by
 * hand. The last test runs a whole collapse in engines of its own and demands identical results,
 * both when repeated and when several run on separate threads.
 */
#include "PhysicsFixture.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <fmt/format.h>

#include <array>
#include <thread>

namespace ps {
namespace {

class RigidbodyTest : public test::PhysicsFixture {
  protected:
    // Settings are written after the body has been added, so they must still take effect at the
    // next step.
    Rigidbody* Crate(const std::string& name, const Vec3& position, bool gravity = true, float mass = 1) {
        SceneObject* o = Box(name, position);
        auto* body = o->AddComponent<Rigidbody>();
        body->useGravity = gravity;
        body->mass = mass;
        return body;
    }
};

TEST_F(RigidbodyTest, ABodyWithoutGravityWaitsThenFallsOnceSwitchedOnAndRestsOnTheGround) {
    Rigidbody* body = Crate("crate", {1, 3, -2}, false);
    Transform& t = body->GetTransform();
    // After a full second, position and velocity are compared exactly: a body without gravity must
    // not drift at all.
    Frames(60);
    EXPECT_EQ(t.Position(), Vec3(1, 3, -2));
    EXPECT_EQ(body->Velocity(), Vec3(0));

    body->useGravity = true;
    // In 0.2 s, gravity near 9.8 gives a drop of about 0.2, from 3 to 2.8. The body has been still
    // for a second, so the switch must also rouse it if it sleeps.
    Frames(12);
    EXPECT_LT(t.Position().y, 2.85f);
    EXPECT_LT(body->Velocity().y, -0.5f);

    Frames(240);
    EXPECT_NEAR(t.Position().y, 0.5f, 0.03f); // half its height
    EXPECT_NEAR(t.Position().x, 1, 1e-2);
    EXPECT_NEAR(t.Position().z, -2, 1e-2);
    EXPECT_NEAR(glm::length(body->Velocity()), 0, 0.05f);
    // A quaternion and its negative are the same rotation, hence the absolute value. This bound
    // allows a tilt of about 1.6 degrees.
    EXPECT_GT(std::abs(t.Rotation().w), 0.9999f); // landed flat, did not tip

    // Off again in mid-air: it drifts on at its speed, no longer pulled down.
    t.SetPosition({1, 5, -2});
    // The transform moves the body but does not set its speed, so that is zeroed here to make y =
    // 5 the expected height later.
    body->SetVelocity({0, 0, 0});
    body->useGravity = false;
    Frames(30);
    EXPECT_NEAR(t.Position().y, 5, 1e-4);
}

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityAsItShould) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        float mass;
        Vec3 expected; // velocity after one step
    };
    // An impulse is divided by the mass, 4 / 2 = 2, while a velocity change and an acceleration
    // ignore it; their masses of 5 and 7 would show up in the result otherwise.
    const Case cases[] = {
        {ForceMode::Impulse, {4, 0, 0}, 2, {2, 0, 0}},
        {ForceMode::VelocityChange, {0, 0, -3}, 5, {0, 0, -3}},
        {ForceMode::Force, {0, 100, 0}, 2, {0, 1, 0}},        // 100 N / 2 kg over 0.02 s
        {ForceMode::Acceleration, {50, 0, 50}, 7, {1, 0, 1}}, // 50 m/s2 over 0.02 s
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = Crate(fmt::format("crate {}", n), {10.0f * n, 3, 0}, false, c.mass);
        ++n;
        body->AddForce(c.push, c.mode);
        // A frame of 1/60 s is shorter than the 0.02 s step, so a single frame could pass without
        // any step.
        Frames(2); // one fixed step
        EXPECT_NEAR(glm::distance(body->Velocity(), c.expected), 0, 1e-4);
        const Vec3 start = body->GetTransform().Position();
        // Also shows that the push was used up: a force that stayed on would speed the crate up
        // and carry it further than velocity times 0.5 s.
        Frames(30); // 0.5 s: it keeps going that way
        EXPECT_NEAR(glm::distance(body->GetTransform().Position() - start, c.expected * 0.5f), 0, 1e-3);
    }
}

TEST_F(RigidbodyTest, AKinematicBodyIgnoresGravityAndForcesAndFollowsItsTransform) {
    Rigidbody* body = Crate("lift", {0, 3, 0});
    body->isKinematic = true;
    // The impulse must be dropped and not kept for later. At mass 1 it would mean a speed of 100,
    // and the crate would still be high in the air at the landing check below.
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Frames(30);
    EXPECT_EQ(body->GetTransform().Position(), Vec3(0, 3, 0));
    body->GetTransform().SetPosition({0, 4, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3);

    body->isKinematic = false; // and back under the simulation
    Frames(240);
    EXPECT_NEAR(body->GetTransform().Position().y, 0.5f, 0.03f);

    // Moved sideways into a resting crate, a kinematic body pushes it along.
    Rigidbody* pusher = Crate("pusher", {-3, 0.5f, 0});
    pusher->isKinematic = true;
    // Sixty moves of 0.05 take the pusher from x = -3 to 0. Its front face meets the crate after 2
    // units and ends at x = 0.5, so the crate's centre must end up near 1. The small moves, each
    // followed by a frame, let the contact push the crate along.
    for (int i = 0; i < 60; ++i) {
        pusher->GetTransform().Translate({0.05f, 0, 0});
        Frames(1);
    }
    EXPECT_GT(body->GetTransform().Position().x, 0.8f);
    EXPECT_NEAR(pusher->GetTransform().Position().x, 0, 1e-4);
}

TEST_F(RigidbodyTest, AChildBodyWritesItsPoseBackInItsParentsSpace) {
    SceneObject* parent = GetScene().CreateObject("tower");
    parent->GetTransform().SetPosition({10, 0, 0});
    // The quarter turn maps the parent's local z to world x, so a world pose stored as a local one
    // would put the piece in the wrong place. After landing, local z must still be 2.
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    SceneObject* piece = GetScene().CreateObject("piece", &parent->GetTransform());
    piece->GetTransform().SetLocalPosition({0, 4, 2}); // world (12, 4, 0)
    piece->AddComponent<BoxCollider>();
    piece->AddComponent<Rigidbody>();
    Frames(240);
    const Vec3 world = piece->GetTransform().Position();
    EXPECT_NEAR(world.x, 12, 1e-2);
    EXPECT_NEAR(world.y, 0.5f, 0.03f);
    EXPECT_NEAR(world.z, 0, 1e-2);
    EXPECT_NEAR(piece->GetTransform().LocalPosition().z, 2, 1e-2);
    EXPECT_EQ(parent->GetTransform().Position(), Vec3(10, 0, 0));
}

TEST_F(RigidbodyTest, BodiesStackAndTheGroundCanBeRemoved) {
    Rigidbody* low = Crate("low", {0, 0.5f, 0});
    Rigidbody* high = Crate("high", {0, 2, 0});
    Frames(180);
    EXPECT_NEAR(low->GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(high->GetTransform().Position().y, 1.5f, 0.05f);

    // Both crates have come to rest, so taking the ground away must also set sleeping bodies
    // moving again.
    World().SetGroundPlane(false);
    Frames(30);
    EXPECT_LT(low->GetTransform().Position().y, -0.5f);
}

// The collapsing tower: pieces held without gravity, then let go with an outward push.
std::array<Vec3, 4> Collapse(std::uint64_t seed) {
    // The engine lives only for this call, so positions are returned by value and no pointer into
    // the scene leaves the function.
    Engine engine(seed);
    SceneObject* tower = engine.GetScene().CreateObject("tower");
    tower->GetTransform().SetPosition({5, 0, 5});
    std::array<Rigidbody*, 4> pieces{};
    const Vec3 offsets[] = {
        {0.6f, 0.5f, 0.6f}, {-0.6f, 0.5f, 0.6f}, {0.6f, 1.6f, -0.6f}, {-0.6f, 1.6f, -0.6f}};
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = engine.GetScene().CreateObject(fmt::format("piece {}", i), &tower->GetTransform());
        o->GetTransform().SetLocalPosition(offsets[i]);
        o->AddComponent<BoxCollider>();
        pieces[i] = o->AddComponent<Rigidbody>();
        pieces[i]->useGravity = false;
    }
    for (int i = 0; i < 60; ++i)
        engine.Step(1.0f / 60);
    for (Rigidbody* p : pieces) {
        p->useGravity = true;
        // The push grows with the distance from the foot of the tower: the piece at (0.6, 0.5,
        // 0.6) gets an impulse of (3, 2.5, 3), outward and upward.
        p->AddForce(5.0f * (p->GetTransform().Position() - tower->GetTransform().Position()),
                    ForceMode::Impulse);
    }
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0f / 60);
    std::array<Vec3, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[i] = pieces[i]->GetTransform().Position();
    return out;
}

TEST(CollapseTest, PiecesBurstOutwardAndTheSameStartGivesTheSameFall) {
    const auto first = Collapse(7);
    const Vec3 center{5, 0, 5};
    const Vec3 offsets[] = {{0.6f, 0, 0.6f}, {-0.6f, 0, 0.6f}, {0.6f, 0, -0.6f}, {-0.6f, 0, -0.6f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vec3 flat = first[i] - center;
        // Requires each piece to be more than twice as far out along its own direction as it
        // began. With offsets of 0.6 the right side is 2 times 0.72 = 1.44.
        EXPECT_GT(glm::dot(Vec3(flat.x, 0, flat.z), offsets[i]), 2 * glm::dot(offsets[i], offsets[i]));
        EXPECT_GT(first[i].y, 0.3f);
    }
    const auto second = Collapse(7);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i], second[i]) << i;

    // The simulator runs one engine per thread, several at once.
    std::vector<std::array<Vec3, 4>> results(4);
    // The results were sized beforehand, so the references given to the threads stay valid and
    // each thread writes its own element. They are read only after the joins.
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&r] { r = Collapse(7); });
    for (auto& t : threads)
        t.join();
    for (const auto& r : results)
        EXPECT_EQ(r, first);
}

} // namespace
} // namespace ps
