// Physics costs at the game's scale: a board of tile boxes, units walking through it with
// trigger volumes, a collapsing tower, and the touch ray.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

using namespace ps;

namespace {

// A 6 x 6 board of tiles and two towers, all static.
void Board(Engine& engine) {
    const int tile = Layers::Define("Tile");
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 6; ++z) {
            SceneObject* o = engine.GetScene().CreateObject("tile");
            o->SetLayer(tile);
            o->GetTransform().SetPosition({1.2f * x - 3, 0.1f, 1.2f * z - 3});
            o->AddComponent<BoxCollider>(Vec3(1, 0.2f, 1));
        }
    for (float z : {-6.0f, 6.0f}) {
        SceneObject* o = engine.GetScene().CreateObject("tower");
        o->GetTransform().SetPosition({0, 1.5f, z});
        o->AddComponent<BoxCollider>(Vec3(2, 3, 2));
    }
}

// One fixed step of a quiet board: the price of having the physics at all.
void BM_StepStaticBoard(benchmark::State& state) {
    Engine engine;
    Board(engine);
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    world.OnFixedStep(0.02f);
    for (auto _ : state)
        world.OnFixedStep(0.02f);
}
BENCHMARK(BM_StepStaticBoard);

// Four units with trigger capsules crossing the board, moved through their transforms.
void BM_StepWalkingUnits(benchmark::State& state) {
    Engine engine;
    Board(engine);
    std::vector<SceneObject*> units;
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = engine.GetScene().CreateObject("unit");
        o->tag = "Unit";
        o->GetTransform().SetPosition({-2.0f + i, 0, i % 2 ? 5.0f : -5.0f});
        o->AddComponent<CapsuleCollider>(0.3f, 1.2f, Vec3(0, 0.6f, 0))->isTrigger = true;
        units.push_back(o);
    }
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i]->GetTransform().SetPosition({-2.0f + i, 0, (i % 2 ? 5.0f : -5.0f) * std::cos(t)});
        world.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_StepWalkingUnits);

// Twelve tower pieces bursting out and tumbling onto the board.
void BM_StepCollapsingTower(benchmark::State& state) {
    Engine engine;
    Board(engine);
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 12; ++i) {
        SceneObject* o = engine.GetScene().CreateObject("piece");
        o->GetTransform().SetPosition({(i % 2) - 0.5f, 0.5f + (i / 4), ((i / 2) % 2) - 0.5f + 6});
        o->AddComponent<BoxCollider>(Vec3(0.9f));
        pieces.push_back(o->AddComponent<Rigidbody>());
    }
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    int step = 0;
    for (auto _ : state) {
        if (step++ % 150 == 0) // let it settle, then throw it again
            for (Rigidbody* p : pieces) {
                p->GetTransform().SetPosition(p->GetTransform().Position() + Vec3(0, 1, 0));
                p->AddForce(Vec3(0, 2, 0), ForceMode::Impulse);
            }
        world.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_StepCollapsingTower);

// The touch ray from a camera above the board onto the tiles' layer.
void BM_RaycastOntoTiles(benchmark::State& state) {
    Engine engine;
    Board(engine);
    const LayerMask tiles = LayerMask::GetMask({"Tile"});
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state)
        hits += Physics::Raycast({0, 12, -8}, {0.1f, -1, 0.6f}, hit, Physics::Infinity, tiles);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastOntoTiles);

} // namespace
