// The scene platform end to end, headless: a bot taps a button by its screen position, then taps a
// box in the 3D view; the play area casts the camera ray against the box layer and turns the box hit.
#include "platform/ui/UiTestWorld.h"

#include "platform/input/IPlayAreaPointerHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenSpace.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiQuery.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

// Turns the box under the finger by a half-turn, like a tile being turned over.
class BoxTurner : public Component, public IPlayAreaPointerHandler {
  public:
    LayerMask boxes;
    void OnPointerDown(Vec2 pixels) override {
        Ray ray = Camera::Main()->ScreenPointToRay(pixels);
        RaycastHit hit;
        if (!Physics::Raycast(ray.Origin(), ray.Direction(), hit, Physics::Infinity, boxes)) return;
        SceneObject* box = hit.object.Get();
        if (!box) return;
        Transform& t = box->GetTransform();
        Tweens::RotateLocal(t, t.LocalEulerAngles() + Vec3{0, 0, 180}, 0.25f);
        turned.push_back(box->name);
    }
    std::vector<std::string> turned;
};

TEST(ScenePlatformDemoTest, ABotTapsAButtonThenTurnsTheBoxItTouches) {
    test::UiTestWorld world;
    int clicks = 0;
    world.MakeButton("Play", nullptr, {0.5f, 0.1f}, {400, 150}, {0, 0}, &clicks);

    const int boxLayer = Layers::Define("DemoBox");
    SceneObject* cameraObject = world.engine.GetScene().CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->GetTransform().SetPosition({0, 8, -6});
    cameraObject->GetTransform().LookAt({0, 0, 0});

    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 3; ++i) {
        SceneObject* box = world.engine.GetScene().CreateObject("Box" + std::to_string(i));
        box->SetLayer(boxLayer);
        box->GetTransform().SetPosition({-2.0f + 2.0f * i, 0.5f, 0});
        box->AddComponent<BoxCollider>();
        boxes.push_back(box);
    }
    auto* turner = world.engine.GetScene().CreateObject("PlayArea")->AddComponent<BoxTurner>();
    turner->boxes = LayerMask::Of(boxLayer);
    world.Input().SetPlayAreaHandler(turner);
    world.Step();

    auto play = UiQuery(world.engine).ButtonCenter("Play");
    ASSERT_TRUE(play);
    world.Bot().Tap(*play);
    world.RunInput();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(turner->turned.empty()) << "the UI took that press";

    // The right-hand box, where it appears on screen.
    Vec3 onScreen = ScreenSpace::WorldToScreen(boxes[2]->GetTransform().Position());
    world.Bot().Tap({onScreen.x, onScreen.y});
    world.RunInput();
    world.Step(30);
    EXPECT_EQ(turner->turned, (std::vector<std::string>{"Box2"}));
    EXPECT_NEAR(boxes[2]->GetTransform().LocalEulerAngles().z, 180, 0.01);
    EXPECT_NEAR(boxes[1]->GetTransform().LocalEulerAngles().z, 0, 0.01);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ps
