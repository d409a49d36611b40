/*
 * Checks the data that renderers hand on for drawing, without drawing anything: material slots,
 * world bounds, the placed parts of a skinned mesh and the layout and facing of 3D text. Objects
 * and components belong to the fixture's Engine, and the tests keep raw pointers to them. Matrices
 * are column-major, so the fourth column, index 3, holds a position and the third, index 2, the
 * direction of local Z.
 */
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace ps {
namespace {

class RendererTest : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(RendererTest, MaterialSlotsAreSharedUntilInstanced) {
    MaterialRef stone = Material::Create("Stone", Color::Hex(0x808080));
    MaterialRef gold = Material::Create("Gold", Color::Hex(0xFFD700));
    auto* a = engine.GetScene().CreateObject("A")->AddComponent<MeshRenderer>(MeshFactory::Box(), stone);
    auto* b = engine.GetScene().CreateObject("B")->AddComponent<MeshRenderer>(MeshFactory::Box(), stone);
    EXPECT_EQ(a->MaterialCount(), 1);

    // Materials() is a copy: editing it changes nothing until it is set back.
    auto list = a->Materials();
    list.push_back(gold);
    EXPECT_EQ(a->MaterialCount(), 1);
    a->SetMaterials(list);
    EXPECT_EQ(a->MaterialCount(), 2);
    EXPECT_EQ(a->MaterialForSubMesh(5), gold); // past the end: the last slot
    // The two lookups differ past the end: with slots 0 and 1 filled, drawing sub-mesh 5 falls
    // back to slot 1, while asking for slot 2 gives null.
    EXPECT_EQ(a->GetMaterial(2), nullptr);

    // A shared material changes every user; an instanced one only its renderer.
    stone->color = Color::Black();
    EXPECT_EQ(b->SharedMaterial()->color, Color::Black());
    // The copy takes the place of stone in slot 0, so SharedMaterial on this renderer returns the
    // copy from here on, and later edits to stone no longer reach it.
    MaterialRef own = a->InstanceMaterial(0);
    EXPECT_EQ(a->InstanceMaterial(0), own); // copied once
    own->color = Color::White();
    EXPECT_EQ(stone->color, Color::Black());
    EXPECT_EQ(a->SharedMaterial()->color, Color::White());

    auto* empty = engine.GetScene().CreateObject("C")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->SharedMaterial(), nullptr);
    EXPECT_EQ(empty->InstanceMaterial(), nullptr);
    // Setting a material on a renderer without slots creates the first one.
    empty->SetSharedMaterial(gold);
    EXPECT_EQ(empty->MaterialCount(), 1);
}

TEST_F(RendererTest, WorldBoundsFollowTheObject) {
    SceneObject* o = engine.GetScene().CreateObject("Tower");
    auto* r = o->AddComponent<MeshRenderer>(MeshFactory::Box({1, 2, 1}));
    o->GetTransform().SetPosition({5, 0, 0});
    o->GetTransform().SetLocalScale({2, 1, 1});
    Bounds b = r->WorldBounds();
    // Half sizes (0.5, 1, 0.5) become (1, 1, 0.5) after scaling; around x = 5 that spans 4 to 6.
    EXPECT_EQ(b.min, Vec3(4, -1, -0.5f));
    EXPECT_EQ(b.max, Vec3(6, 1, 0.5f));
}

TEST_F(RendererTest, SkinnedPartsFollowTheirLiveBones) {
    SceneObject* body = engine.GetScene().CreateObject("Knight");
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetMaterials({Material::Create("Armour"), Material::Create("Skin")});
    SceneObject* arm = engine.GetScene().CreateObject("Arm", &body->GetTransform());
    SceneObject* head = engine.GetScene().CreateObject("Head", &body->GetTransform());
    arm->GetTransform().SetLocalPosition({1, 0, 0});
    head->GetTransform().SetLocalPosition({0, 2, 0});
    // Applied in the bone's own space, so a mesh can sit off the joint it turns about.
    const Mat4 offset = glm::translate(Mat4(1.0f), Vec3(0, -0.5f, 0));
    skin->AddBone(arm->GetTransform(), MeshFactory::Cylinder(), 0, offset);
    skin->AddBone(head->GetTransform(), MeshFactory::Sphere(), 9);

    std::vector<SkinnedMeshRenderer::Part> parts;
    skin->CollectParts(parts);
    // An assertion, because the lines below index both parts.
    ASSERT_EQ(parts.size(), 2u);
    // The arm at (1, 0, 0) plus its offset of -0.5 in y. The head was added without an offset and
    // stays at its bone's origin.
    EXPECT_EQ(Vec3(parts[0].world[3]), Vec3(1, -0.5f, 0));
    EXPECT_EQ(parts[1].material, skin->GetMaterial(1)); // slot clamped to the last

    body->GetTransform().SetPosition({0, 0, 3}); // animating the object moves the parts
    // The same vector is reused: each call replaces its contents, or the old parts would still be
    // counted below.
    skin->CollectParts(parts);
    EXPECT_EQ(Vec3(parts[1].world[3]), Vec3(0, 2, 3));

    Destroy(arm);
    // The step lets the destruction finish before the parts are collected again.
    engine.Step(1.0f / 60);
    skin->CollectParts(parts);
    ASSERT_EQ(parts.size(), 1u);
    // The dead bone keeps its index and reads as null, so the head stays bone 1 even though it is
    // now the only part.
    EXPECT_EQ(skin->BoneTransform(0), nullptr);
}

TEST_F(RendererTest, TextBlockIsPlacedByItsAnchorAndFacesTheCamera) {
    auto* text = engine.GetScene().CreateObject("Damage")->AddComponent<TextMesh3D>("12\n-3");
    EXPECT_EQ(text->Lines(), (std::vector<std::string_view>{"12", "-3"}));
    const Vec2 size{2, 1};
    struct Case {
        TextMesh3D::Anchor anchor;
        Vec2 origin;
    };
    // The origin is the block's upper-left corner relative to the object, with y up and the lines
    // running down from it. For a 2 x 1 block, centring moves it left by 1 and up by 0.5;
    // anchoring at the lower right moves it left by 2 and up by 1.
    for (Case c :
         {Case{TextMesh3D::Anchor::UpperLeft, {0, 0}}, Case{TextMesh3D::Anchor::MiddleCenter, {-1, 0.5f}},
          Case{TextMesh3D::Anchor::LowerRight, {-2, 1}}, Case{TextMesh3D::Anchor::MiddleLeft, {0, 0.5f}}}) {
        text->anchor = c.anchor;
        EXPECT_EQ(text->BlockOrigin(size), c.origin) << static_cast<int>(c.anchor);
    }
    text->alignment = TextMesh3D::Alignment::Right;
    EXPECT_EQ(text->LineOffsetX(0.5f, 2), 1.5f);

    SceneObject* camObject = engine.GetScene().CreateObject("Cam");
    // Pitched and turned right round, so a text matrix that ignored the camera would fail the
    // facing check.
    camObject->GetTransform().SetEulerAngles({40, 180, 0});
    auto* cam = camObject->AddComponent<Camera>();
    text->GetTransform().SetPosition({1, 2, 3});
    const Mat4 m = text->WorldMatrix(cam);
    EXPECT_EQ(Vec3(m[3]), Vec3(1, 2, 3));
    // The text's back (+Z) points where the camera looks, so its readable side faces the camera.
    const Vec3 back = glm::normalize(Vec3(m[2]));
    EXPECT_NEAR(glm::dot(back, cam->GetTransform().Forward()), 1.0f, 1e-5f);
    text->billboard = false;
    // With billboarding off the camera is ignored and the object's own transform is used
    // unchanged.
    EXPECT_EQ(text->WorldMatrix(cam), text->GetTransform().LocalToWorld());
}

} // namespace
} // namespace ps
