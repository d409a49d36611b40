/*
 * Assembles the player's figure from primitive meshes and makes the templates of the hats it can
 * wear. BuildFigure puts a stage and a body under one scaled root, hangs torso, head, eyes and hat
 * node on the body, and hands the torso's renderer, the hat node's displayer and the animator to
 * the EquipedItemsDisplayer it returns. Hat only records a name, a shape and a colour; its pieces
 * are made when the Prefab runs the factory. The height constants tie the two together: the hat
 * node sits at HatY, and a hat is modelled around its own origin, which lands there.
 */
#include "app/scene/FigureTemplates.h"

#include "app/scene/SceneLooks.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "shop/EquipedItemsDisplayer.h"
#include "shop/FigureDance.h"
#include "shop/SpawnableDisplayer.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {

constexpr float BodyHeight = 0.5f;
constexpr float HeadRadius = 0.17f;
constexpr float HeadY = BodyHeight + 0.2f;
// 0.7 + 0.17 * 0.8 = 0.836, a little below the head's top at 0.87, so a hat sinks onto the head
// instead of balancing on its highest point.
constexpr float HatY = HeadY + HeadRadius * 0.8f;
// The cone with its pompom, the tallest of the hats.
constexpr float TallestHat = 0.35f + 0.045f;

} // namespace

// 0.836 + 0.395 = 1.231. A taller shape added to Hat needs TallestHat raised with it, or the
// framing built on this height may cut the hat off.
float FigureTemplates::TallestWithHat() {
    return HatY + TallestHat;
}

// An exact, case-sensitive match. Check a shape here before calling Hat, which does not reject an
// unknown one.
bool FigureTemplates::IsHat(std::string_view shape) {
    return std::find(Hats.begin(), Hats.end(), shape) != Hats.end();
}

EquipedItemsDisplayer& FigureTemplates::BuildFigure(Scene& scene, Transform& parent,
                                                    const Vec3& localPosition) {
    SceneObject* root = scene.CreateObject("PlayerFigure", &parent);
    root->GetTransform().SetLocalPosition(localPosition);
    // Larger than life beside the tower, so what it wears reads from the camera.
    root->GetTransform().SetLocalScale(Vec3(1.6f));

    SceneObject* stage =
        SceneLooks::Piece(scene, "ShopStage", root->GetTransform(), MeshFactory::Cylinder(0.42f, 0.04f, 24),
                          SceneLooks::Flat("ShopStage", Color::Hex(0xFFD166)), {0, 0.02f, 0});
    stage->SetActive(false);

    // The body moves when it dances; the stage stays.
    SceneObject* body = scene.CreateObject("FigureBody", &root->GetTransform());
    // A material of its own: the worn colour must not tint anything else drawn with a shared one.
    MaterialRef cloth = Material::Create("PlayerFigure_Cloth", Color::Hex(0x2F7DE1));
    auto* torso = SceneLooks::Piece(scene, "Torso", body->GetTransform(),
                                    MeshFactory::Capsule(0.16f, BodyHeight, 12, 4), cloth,
                                    {0, BodyHeight * 0.5f + 0.02f, 0})
                      ->GetComponent<MeshRenderer>();
    const MaterialRef skin = SceneLooks::Flat("FigureSkin", Color::Hex(0xF1C7A1));
    SceneLooks::Piece(scene, "Head", body->GetTransform(), MeshFactory::Sphere(HeadRadius, 14, 10), skin,
                      {0, HeadY, 0});
    const MaterialRef dark = SceneLooks::Flat("FigureEyes", Color::Hex(0x22252E));
    // The offsets put each eye's centre about 0.17 from the head's centre, right on its surface,
    // so half of the eye shows. They look along +Z.
    for (float side : {-1.0f, 1.0f})
        SceneLooks::Piece(scene, "Eye", body->GetTransform(), MeshFactory::Sphere(0.025f, 6, 4), dark,
                          {side * 0.06f, HeadY + 0.03f, HeadRadius * 0.92f});

    // Under the body, not the root, so the hat follows the dance.
    SceneObject* hatNode = scene.CreateObject("HatNode", &body->GetTransform());
    hatNode->GetTransform().SetLocalPosition({0, HatY, 0});
    auto* hat = hatNode->AddComponent<SpawnableDisplayer>();

    auto* animator = body->AddComponent<Animator>();
    body->AddComponent<FigureDance>()->animator = animator;

    auto* display = root->AddComponent<EquipedItemsDisplayer>();
    display->_meshRenderer = torso;
    display->_spawnableDisplayers.emplace_back(hat);
    display->_animator = animator;
    return *display;
}

Prefab FigureTemplates::Hat(const std::string& name, std::string_view shape, const Color& color) {
    // The factory runs after this call has returned, when the text behind `shape` may be gone, so
    // it captures a string of its own.
    const std::string kind(shape);
    return Prefab(name, [name, kind, color](Scene& scene) {
        SceneObject* root = scene.CreateObject(name);
        Transform& t = root->GetTransform();
        const MaterialRef felt = SceneLooks::Flat("Hat_" + name, color);
        const MaterialRef band = SceneLooks::Flat("HatBand", Color::Hex(0x22252E));
        if (kind == "Cone") {
            SceneLooks::Piece(scene, "Cone", t, MeshFactory::Cone(0.14f, 0.34f, 12), felt, {0, 0.17f, 0});
            SceneLooks::Piece(scene, "Pompom", t, MeshFactory::Sphere(0.045f, 8, 6),
                              SceneLooks::Flat("HatPompom", Color::White()), {0, 0.35f, 0});
        } else if (kind == "TopHat") {
            SceneLooks::Piece(scene, "Brim", t, MeshFactory::Cylinder(0.22f, 0.025f, 16), felt,
                              {0, 0.012f, 0});
            SceneLooks::Piece(scene, "Crown", t, MeshFactory::Cylinder(0.13f, 0.26f, 16), felt,
                              {0, 0.14f, 0});
            // 0.003 wider than the crown it circles; at the same radius the two surfaces would
            // flicker through each other.
            SceneLooks::Piece(scene, "Band", t, MeshFactory::Cylinder(0.133f, 0.05f, 16), band,
                              {0, 0.05f, 0});
        } else if (kind == "Crown") {
            SceneLooks::Piece(scene, "Ring", t, MeshFactory::Cylinder(0.15f, 0.09f, 16, false), felt,
                              {0, 0.045f, 0});
            for (int i = 0; i < 5; ++i) {
                // Five points, 72 degrees apart; i = 0 gives sin 0 and cos 1, so the first stands
                // at the front, on +Z.
                const float a = 2 * math::Pi * static_cast<float>(i) / 5;
                SceneLooks::Piece(scene, "Point", t, MeshFactory::Cone(0.035f, 0.09f, 6), felt,
                                  {std::sin(a) * 0.14f, 0.13f, std::cos(a) * 0.14f});
            }
        } else if (kind == "Cap") {
            SceneLooks::Piece(scene, "Dome", t, MeshFactory::Sphere(0.16f, 14, 8), felt, {0, 0.0f, 0});
            SceneLooks::Piece(scene, "Peak", t, MeshFactory::Box(Vec3(0.2f, 0.02f, 0.14f)), felt,
                              {0, 0.02f, 0.17f});
        } else {
            // "Helmet" has no test of its own: it lands here, and so does any shape not named
            // above.
            SceneLooks::Piece(scene, "Helm", t, MeshFactory::Sphere(0.18f, 14, 8), felt, {0, 0.0f, 0});
            SceneLooks::Piece(scene, "Crest", t, MeshFactory::Box(Vec3(0.03f, 0.12f, 0.26f)), band,
                              {0, 0.17f, 0});
        }
        return root;
    });
}

} // namespace ps
