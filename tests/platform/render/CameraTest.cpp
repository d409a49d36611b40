/*
 * Checks the camera's mapping between world points, pixels and rays in both directions, then which
 * camera is chosen as the main one and how ScreenSpace relies on it. Screen points carry the pixel
 * in x and y, and in z the depth along the camera's forward axis, not the distance along a ray.
 * Resolution is set through static calls on Screen but belongs to an Engine; the fixture builds a
 * new engine for each test, which brings back the default screen.
 */
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenSpace.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
  protected:
    // The position is set before LookAt because the direction to the target depends on where the
    // object stands. The camera belongs to its scene object, so the pointer is good only while
    // that object lives.
    Camera* MakeCamera(const std::string& name, const Vec3& position, const Vec3& lookAt) {
        SceneObject* o = engine.GetScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().LookAt(lookAt);
        return o->AddComponent<Camera>();
    }
    Engine engine;
};

TEST_F(CameraTest, ProjectsAKnownPointToTheExpectedPixel) {
    // At the origin looking down +Z with a 90 degree field of view on a square screen, the point
    // (1, 1, 1) sits on the top-right corner: +X is right, +Y is up, pixel y grows downwards.
    Screen::SetResolution(1000, 1000);
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 1});
    cam->fieldOfView = 90;
    ExpectNear(cam->WorldToScreenPoint({1, 1, 1}), {1000, 0, 1}, 1e-2f);
    // At depth 2 a 90 degree view reaches 2 * tan(45) = 2 units each way, so (-2, -2) is the
    // bottom-left corner, pixel (0, 1000).
    ExpectNear(cam->WorldToScreenPoint({-2, -2, 2}), {0, 1000, 2}, 1e-2f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {500, 500, 5}, 1e-3f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0); // behind

    // Depth maps to GL's clip range: the near plane to -1, the far plane to +1.
    auto ndcZ = [&](float z) {
        Vec4 c = cam->ViewProjectionMatrix() * Vec4(0, 0, z, 1);
        return c.z / c.w;
    };
    EXPECT_NEAR(ndcZ(cam->nearClipPlane), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcZ(cam->farClipPlane), 1.0f, 1e-3f);
}

TEST_F(CameraTest, CentreRayIsTheForwardAndProjectsBackToTheCentre) {
    Camera* cam = MakeCamera("Cam", {2, 8, -12}, {0, 0, 0});
    const Vec2 centre = Screen::Size() * 0.5f;
    Ray ray = cam->ScreenPointToRay(centre);
    ExpectNear(ray.Direction(), cam->GetTransform().Forward(), 1e-5f);
    // It starts on the near plane.
    EXPECT_NEAR(glm::dot(ray.Origin() - cam->GetTransform().Position(), ray.Direction()), cam->nearClipPlane,
                1e-4f);
    // The ray starts on the near plane and runs along the forward axis, so 7 units along it lie at
    // depth 7 plus the near distance.
    const Vec3 onRay = ray.GetPoint(7);
    const Vec3 screen = cam->WorldToScreenPoint(onRay);
    EXPECT_NEAR(screen.x, centre.x, 1e-2f);
    EXPECT_NEAR(screen.y, centre.y, 1e-2f);
    EXPECT_NEAR(screen.z, 7 + cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, ScreenWorldScreenRoundTripOnSeveralScreens) {
    Camera* cam = MakeCamera("Cam", {0, 10, -6}, {0, 0, 1});
    for (bool ortho : {false, true})
        for (Vec2 shift : {Vec2(0, 0), Vec2(0.3f, -0.2f)}) {
            cam->orthographic = ortho;
            cam->lensShift = shift;
            for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
                Screen::SetResolution(w, h);
                // The shift moves the picture by halves of the screen, the rays with it.
                const Vec3 ahead = cam->GetTransform().Position() + cam->GetTransform().Forward() * 10.0f;
                // With shift (0.3, -0.2) on 1080 x 1920 the point ahead lands at 1080 * 0.65 = 702
                // and 1920 * 0.6 = 1152; y is subtracted because pixels count downwards.
                ExpectNear(cam->WorldToScreenPoint(ahead),
                           {w * (0.5f + shift.x / 2), h * (0.5f - shift.y / 2), 10}, 0.05f);
                for (Vec2 px : {Vec2{0, 0}, Vec2{w * 0.25f, h * 0.8f}, Vec2(w, h)})
                    for (float depth : {1.0f, 25.0f}) {
                        SCOPED_TRACE(testing::Message() << "ortho " << ortho << " " << w << "x" << h << " px "
                                                        << px.x << "," << px.y << " depth " << depth);
                        Vec3 world = cam->ScreenToWorldPoint({px.x, px.y, depth});
                        ExpectNear(cam->WorldToScreenPoint(world), {px.x, px.y, depth}, 2e-2f);
                        // And the ray through that pixel passes through that world point.
                        Ray ray = cam->ScreenPointToRay(px);
                        Vec3 toPoint = world - ray.Origin();
                        // The cross product with the unit direction gives the point's distance
                        // from the ray's line; scaling the tolerance by the length makes it a
                        // limit on the angle, whatever the depth.
                        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.Direction())), 0.0f,
                                    1e-3f * glm::length(toPoint));
                    }
            }
        }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Screen::Width(), 1080); // the headless default
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(cam->Aspect(), 1080.0f / 1920.0f);
    // A wider screen sees further sideways at the same depth.
    float before = cam->ScreenToWorldPoint({0, 960, 10}).x;
    Screen::SetResolution(1920, 1080);
    // Rows 960 and 540 are the middle of their screens, and x at the left edge is negative, so
    // seeing further means a smaller value.
    EXPECT_LT(cam->ScreenToWorldPoint({0, 540, 10}).x, before);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_FALSE(ScreenSpace::HasCamera());
    Camera* first = MakeCamera("Ui", {0, 0, 0}, {0, 0, 1});
    // An untagged camera serves as long as no tagged one is enabled.
    EXPECT_EQ(Camera::Main(), first);
    Camera* tagged = MakeCamera("Main", {0, 0, 0}, {0, 0, 1});
    tagged->GameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->depth = -1;
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{tagged, first})); // drawing order
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{first}));
    // Enabled again first, so that falling back to the other camera is due to the destruction and
    // not to the switch.
    tagged->SetEnabled(true);
    Destroy(&tagged->GameObject());
    engine.Step(1.0f / 60);
    EXPECT_EQ(Camera::Main(), first);
    // Deactivating the object takes its camera out although the component itself was not disabled.
    first->GameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ScreenSpaceGoesThroughTheMainCamera) {
    Camera* cam = MakeCamera("Main", {0, 10, -10}, {0, 0, 0});
    cam->GameObject().tag = "MainCamera";
    const Vec2 centre = Screen::Size() * 0.5f;
    Vec3 ground;
    ASSERT_TRUE(ScreenSpace::ScreenToPlane(centre, 0, ground));
    ExpectNear(ground, {0, 0, 0}, 1e-3f);
    Vec3 s = ScreenSpace::WorldToScreen({0, 0, 0});
    EXPECT_NEAR(s.x, centre.x, 1e-2f);
    EXPECT_NEAR(s.y, centre.y, 1e-2f);
    // The origin lies on the view axis, so its depth is the full distance, sqrt(10^2 + 10^2).
    EXPECT_NEAR(s.z, std::sqrt(200.0f), 1e-3f);
    EXPECT_TRUE(ScreenSpace::IsOnScreen({0, 0, 0}));
    EXPECT_FALSE(ScreenSpace::IsOnScreen({0, 10, -20})); // behind the camera
    // Looking up, the ray never meets the ground in front.
    EXPECT_FALSE(ScreenSpace::ScreenToPlane({centre.x, 0}, 20, ground));
}

TEST(ScreenTest, EachEngineHasItsOwnScreen) {
    Engine outer;
    Screen::SetResolution(640, 480);
    {
        // The inner engine starts from the default size rather than the outer one's 640 x 480, and
        // its end makes the outer screen current again.
        Engine inner;
        EXPECT_EQ(Screen::Width(), 1080);
        Screen::SetResolution(100, 200);
    }
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 480);
}

} // namespace
} // namespace ps
