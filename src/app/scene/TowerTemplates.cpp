#include "app/scene/TowerTemplates.h"

#include "app/scene/EffectTemplates.h"
#include "app/scene/FigureTemplates.h"
#include "app/scene/SceneLooks.h"
#include "match/Player.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

namespace ps {
namespace {

// The crown and roof stand on top of the wall.
float RoofHeight(const MatchContent::Tower& t) {
    return t.radius * 1.4f;
}

// `facing` is +1 when the tower looks down +Z (the player's, towards the board), -1 otherwise.
void BuildIntact(Scene& scene, Transform& parent, const MatchContent::Tower& t, const MaterialRef& wall,
                 const MaterialRef& roof, const MaterialRef& banner, float facing) {
    const float r = t.radius;
    const float h = t.height;
    SceneLooks::Piece(scene, "Base", parent, MeshFactory::Cylinder(r * 1.15f, 0.3f, 12), wall, {0, 0.15f, 0});
    SceneLooks::Piece(scene, "Wall", parent, MeshFactory::Cylinder(r, h, 12), wall, {0, h * 0.5f, 0});
    // A band of the side's colour under the crown: the side reads from any angle.
    SceneLooks::Piece(scene, "Band", parent, MeshFactory::Cylinder(r * 1.04f, 0.22f, 12), banner,
                      {0, h * 0.78f, 0});
    SceneLooks::Piece(scene, "Crown", parent, MeshFactory::Cylinder(r * 1.12f, 0.25f, 12), wall,
                      {0, h + 0.125f, 0});
    const int merlons = t.piecesPerRing;
    for (int i = 0; i < merlons; ++i) {
        const float a = 2 * math::Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(merlons);
        const Vec3 at{std::sin(a) * r, h + 0.4f, std::cos(a) * r};
        SceneLooks::Piece(scene, "Merlon", parent, MeshFactory::Box(Vec3(0.28f, 0.3f, 0.2f)), wall, at,
                          {0, a * math::Rad2Deg, 0});
    }
    SceneLooks::Piece(scene, "Roof", parent, MeshFactory::Cone(r * 1.2f, RoofHeight(t), 12), roof,
                      {0, h + 0.25f + RoofHeight(t) * 0.5f, 0});
    // A pennant on the spire, flying sideways so it never stands between the camera and the board.
    const float spire = h + 0.25f + RoofHeight(t);
    SceneLooks::Piece(scene, "Pole", parent, MeshFactory::Cylinder(0.035f, 0.7f, 6), wall,
                      {0, spire + 0.3f, 0});
    SceneLooks::Piece(scene, "Pennant", parent, MeshFactory::Box(Vec3(0.42f, 0.24f, 0.04f)), banner,
                      {0.23f, spire + 0.5f, 0});
    // The door and two windows look at the board.
    const MaterialRef dark = SceneLooks::Flat("TowerOpening", Color::Hex(0x3B3340));
    SceneLooks::Piece(scene, "Door", parent, MeshFactory::Box(Vec3(0.46f, 0.78f, 0.12f)), dark,
                      {0, 0.3f + 0.39f, facing * (r - 0.02f)});
    for (float side : {-1.0f, 1.0f}) {
        const float a = side * 0.55f;
        SceneLooks::Piece(scene, "Window", parent, MeshFactory::Box(Vec3(0.16f, 0.3f, 0.1f)), dark,
                          {std::sin(a) * (r - 0.01f), h * 0.55f, facing * std::cos(a) * (r - 0.01f)},
                          {0, a * facing * math::Rad2Deg, 0});
    }
}

// Stones laid in rings with a little gap, so none touches another before the collapse.
std::vector<Ref<Rigidbody>> BuildFracture(Scene& scene, Transform& parent, const MatchContent::Tower& t,
                                          const MaterialRef& wall, const MaterialRef& roof) {
    std::vector<Ref<Rigidbody>> bodies;
    const float r = t.radius;
    const float ringHeight = t.height / static_cast<float>(t.rings);
    const float arc = 2 * math::Pi * r / static_cast<float>(t.piecesPerRing);
    const Vec3 stone{arc * 0.7f, ringHeight * 0.85f, 0.35f};
    auto addBody = [&](SceneObject* o, const Vec3& box, float mass) {
        o->AddComponent<BoxCollider>(box);
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = false;
        body->drag = 0.1f;
        bodies.emplace_back(body);
    };
    for (int ring = 0; ring < t.rings; ++ring) {
        // Every other ring is turned by half a stone, as a mason lays them.
        const float turn = ring % 2 == 0 ? 0.0f : 0.5f;
        for (int i = 0; i < t.piecesPerRing; ++i) {
            const float a =
                2 * math::Pi * (static_cast<float>(i) + turn) / static_cast<float>(t.piecesPerRing);
            const Vec3 at{std::sin(a) * r, ringHeight * (static_cast<float>(ring) + 0.5f), std::cos(a) * r};
            SceneObject* o = SceneLooks::Piece(scene, "Stone", parent, MeshFactory::Box(stone), wall, at,
                                               {0, a * math::Rad2Deg, 0});
            addBody(o, stone, 1.0f);
        }
    }
    const float roofSide = r * 1.3f;
    SceneObject* top =
        SceneLooks::Piece(scene, "RoofPiece", parent, MeshFactory::Cone(r * 1.2f, RoofHeight(t), 12), roof,
                          {0, t.height + 0.25f + RoofHeight(t) * 0.5f, 0});
    addBody(top, Vec3(roofSide, RoofHeight(t), roofSide), 2.0f);
    return bodies;
}

} // namespace

Player* TowerTemplates::BuildSide(Scene& scene, const std::string& name, const MatchContent::Side& side,
                                  const Vec3& position) {
    const MatchContent::Tower& t = side.tower;
    SceneObject* root = scene.CreateObject(name);
    root->SetActive(false);
    root->GetTransform().SetPosition(position);
    const MaterialRef wall = SceneLooks::Flat(name + "_Wall", t.wallColor);
    const MaterialRef roof = SceneLooks::Flat(name + "_Roof", t.roofColor);
    const MaterialRef banner = SceneLooks::Flat(name + "_Banner", side.color_Player);

    SceneObject* intact = scene.CreateObject("ModelTower", &root->GetTransform());
    BuildIntact(scene, intact->GetTransform(), t, wall, roof, banner, position.z <= 0 ? 1.0f : -1.0f);
    SceneObject* broken = scene.CreateObject("ModelTowerFracture", &root->GetTransform());
    std::vector<Ref<Rigidbody>> pieces = BuildFracture(scene, broken->GetTransform(), t, wall, roof);
    broken->SetActive(false);
    SceneObject* spell = scene.CreateObject("PosThrowSpell", &root->GetTransform());
    spell->GetTransform().SetLocalPosition({0, t.height + 0.25f + RoofHeight(t) + 0.4f, 0});

    // The player stands by their tower, on the board's side and clear of its roof from the
    // camera, inside the bend of the units' left way, wearing the shop's cosmetics: near enough
    // to the tower that from the camera even the tallest hat stays below the board's near edge.
    if (side.typePlayer == TypePlayer::Player)
        FigureTemplates::BuildFigure(scene, root->GetTransform(), {-(t.radius + 0.75f), 0, 1.2f});

    auto* player = root->AddComponent<Player>();
    static_cast<PlayerSettings&>(*player) = side;
    player->modelTower = intact;
    player->modelTowerFracture = broken;
    player->rigdFractureTower = std::move(pieces);
    player->posThrowSpell = spell;
    player->explosionFinal = EffectTemplates::Explosion(name + "_Explosion", t.explosionColor);
    return player;
}

} // namespace ps
