#pragma once
// A small match (the match-rules test world) with the real effects of the kinds that land later:
// projectile, poison and unit templates built as the scene builder builds them (filled while
// switched off), counting the copies made of each burst and flying object, and a board decor
// with two unit paths running from the human tower (x = -5) to the computer's (x = +5).
#include "common/UserConfig.h"
#include "effects/Arrow_Tile.h"
#include "effects/Basic_Unit.h"
#include "effects/Electric_Tile.h"
#include "effects/Fire_Tile.h"
#include "effects/Poison_Tile.h"
#include "effects/Shield.h"
#include "effects/Spawn_Tile.h"
#include "match/Decor_Board.h"
#include "platform/physics/Layers.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SplinePath.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ps::test {

class FlightMatch {
  public:
    // Stand-in bones (a direct blow of 10) and a blank-like direct kind, to fill boards.
    explicit FlightMatch(std::uint64_t seed = 7)
        : world({{typeTiles::Bones, 1, -10}, {typeTiles::Heal, 1, 0, true, TargetType::Own}}, seed) {
        world.tiles->listTiles.clear();
        Scene& scene = world.engine.GetScene();
        SceneObject* decorObject = scene.CreateObject("Decor", &world.root->GetTransform());
        decor = decorObject->AddComponent<Decor_Board>();
        rightWay = Path("RightWay", decorObject, -3);
        leftWay = Path("LeftWay", decorObject, 3);
        decor->right_way = rightWay;
        decor->left_way = leftWay;
        world.board->decor = decor;
        world.human->color_Player = Color(0.1f, 0.3f, 0.9f, 1);
        world.computer->color_Player = Color(0.9f, 0.2f, 0.1f, 1);
    }

    // Adds a kind to the catalogue (before Open).
    void Offer(Prefab effect, int weight = 1) {
        world.tiles->listTiles.push_back({std::move(effect), weight, {}});
    }
    void OfferStandIns() {
        Offer(StandIn(typeTiles::Bones, -10));
        Offer(StandIn(typeTiles::Heal, 0, TargetType::Own));
    }

    // Past the tutorial, every kind offered taking part, the human to play first on boards of
    // these sizes; the computer thinks too long to act unless a test lets it. Haptics on.
    void Open(std::vector<Vec2> sizes) {
        world.AfterTutorial();
        world.computer->timeThinkingFirstMove = {100, 100};
        world.computer->timeThinkingSecondMove = {100, 100};
        world.Open();
        world.ReadmitAll();
        world.board->sizeBoard = std::move(sizes);
        world.StartSession();
        UserConfig::SetVibration(true);
        world.haptics.Clear();
    }

    // The side to play finds a pair of that kind (the board checks it after its pause).
    void Find(typeTiles kind) {
        Tile* a = First(kind);
        ASSERT_NE(a, nullptr) << "no " << EnumName(kind) << " tile in play";
        world.PlayMove(a, world.PartnerOf(a));
    }
    // Turns a pair of that kind and stops right after the activation (no further frame).
    void FindNow(typeTiles kind) {
        Tile* a = First(kind);
        ASSERT_NE(a, nullptr) << "no " << EnumName(kind) << " tile in play";
        const bool human = world.gm->IsYouTurn();
        world.board->Return(a, human);
        world.board->Return(world.PartnerOf(a), human);
        world.Seconds(world.board->timeCheckScore);
        while (!world.board->TurnedThisMove().empty())
            world.Step();
    }
    Tile* First(typeTiles kind) const {
        auto tiles = world.TilesOf(kind);
        return tiles.empty() ? nullptr : tiles.front();
    }
    // The turn passes (the turn timer of the side to play runs out).
    void PassTurn() { world.gm->NextMove(); }

    int Made(const std::string& name) const {
        auto it = made.find(name);
        return it == made.end() ? 0 : it->second;
    }
    // A live object of that name (the last made), or null.
    SceneObject* Live(const std::string& name) {
        for (const auto& o : world.engine.GetScene().Objects())
            if (o->name == name && !o->IsDestroying()) return o.get();
        return nullptr;
    }
    int HeavyPulses() const { return Pulses(HapticKind::HeavyImpact); }
    int MediumPulses() const { return Pulses(HapticKind::MediumImpact); }
    int Pulses(HapticKind kind) const {
        const auto kinds = world.haptics.Kinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }

    // A trace file's records in order.
    static std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
        std::vector<nlohmann::json> records;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            records.push_back(nlohmann::json::parse(line));
        return records;
    }

    // --- Templates ---

    // A counted object (a burst, a ball, a cloud); `fill` may dress it.
    Prefab Counted(const std::string& name, std::function<void(SceneObject&)> fill = {}) {
        return Prefab(name, [this, name, fill](Scene& s) {
            ++made[name];
            SceneObject* o = s.CreateObject(name);
            if (fill) fill(*o);
            return o;
        });
    }

    template <class T>
    Prefab Effect(typeTiles type, TargetType target, int amount, bool direct, std::function<void(T&)> fill) {
        return Prefab(std::string(EnumName(type)), [=](Scene& s) {
            SceneObject* o = s.CreateObject(std::string("Effect_") + std::string(EnumName(type)));
            o->SetActive(false);
            T* e = o->AddComponent<T>();
            e->type = type;
            e->target = target;
            e->amountToEdit = amount;
            e->directDMG = direct;
            e->matEffect = Material::Create("face");
            e->matEffectBorder = Material::Create("border");
            fill(*e);
            o->SetActive(true);
            return o;
        });
    }

    Prefab Fire(int amount, TargetType target = TargetType::Opponent, float travelSpeed = 1) {
        return Effect<Fire_Tile>(typeTiles::Fire, target, amount, false, [=, this](Fire_Tile& e) {
            e.fireBall = Counted("fireBall");
            e.effectparticules = Counted("fireImpact");
            e.travelSpeed = travelSpeed;
        });
    }
    Prefab Electric(int amount, TargetType target = TargetType::Opponent, float travelSpeed = 1) {
        return Effect<Electric_Tile>(typeTiles::Electric, target, amount, false, [=, this](Electric_Tile& e) {
            e.electricBall = Counted("electricBall");
            e.effectparticules = Counted("electricImpact");
            e.travelSpeed = travelSpeed;
        });
    }
    Prefab Arrow(int amount, TargetType target = TargetType::Opponent, float travelSpeed = 1,
                 typeTiles type = typeTiles::Arrow) {
        return Effect<Arrow_Tile>(type, target, amount, false, [=, this](Arrow_Tile& e) {
            e.arrow = Counted("arrow");
            e.effectDmg = Counted("arrowImpact");
            e.travelSpeed = travelSpeed;
        });
    }
    Prefab Poison(int amount, int turns, TargetType target = TargetType::Opponent, float travelSpeed = 1) {
        return Effect<Poison_Tile>(typeTiles::Poison, target, amount, true, [=, this](Poison_Tile& e) {
            e.turnPoison = turns;
            e.poisonEffect = Counted("poisonCloud");
            e.poisonEffectImpact = Counted("poisonImpact");
            e.poisonBall = Counted("poisonBall");
            e.travelSpeed = travelSpeed;
        });
    }
    Prefab Spawn(int amount, TargetType target = TargetType::Opponent, typeTiles type = typeTiles::Unit_1) {
        return Effect<Spawn_Tile>(type, target, amount, false,
                                  [this](Spawn_Tile& e) { e.unitToSpawn = UnitPrefab(); });
    }
    Prefab StandIn(typeTiles type, int amount, TargetType target = TargetType::Opponent) {
        return Effect<TestEffect>(type, target, amount, true, [](TestEffect&) {});
    }
    // A bare shield, to put on a side.
    static Prefab ShieldPrefab() {
        return Prefab("shield", [](Scene& s) {
            SceneObject* o = s.CreateObject("shield");
            o->AddComponent<Shield>();
            return o;
        });
    }

    // A unit walking `speed` units a second, with a trigger ball tagged "Unit" on the "Unit" layer.
    float unitSpeed = 4;
    Prefab UnitPrefab() {
        return Prefab("Unit", [this](Scene& s) {
            ++made["unit"];
            SceneObject* o = s.CreateObject("Unit");
            o->SetActive(false);
            o->tag = "Unit";
            o->SetLayer(Layers::Define("Unit"));
            o->AddComponent<SphereCollider>(0.3f)->isTrigger = true;
            Basic_Unit* u = o->AddComponent<Basic_Unit>();
            SceneObject* model = s.CreateObject("UnitModel", &o->GetTransform());
            u->model3D = model;
            u->anim = model->AddComponent<Animator>();
            u->meshRendere = model->AddComponent<SkinnedMeshRenderer>();
            SceneObject* die = s.CreateObject("UnitDie", &o->GetTransform());
            ParticleSettings settings;
            settings.playOnAwake = false;
            settings.duration = 0.2f;
            settings.burstCount = 5;
            settings.emissionRate = 0;
            settings.startLifetime = 0.3f;
            u->dieEffect = die->AddComponent<ParticleSystem>(settings);
            u->spawnPlayer = Counted("spawnPlayer");
            u->spawnOpponent = Counted("spawnOpponent");
            u->speedCharacter = unitSpeed;
            o->SetActive(true);
            return o;
        });
    }

    MatchWorld world;
    Decor_Board* decor = nullptr;
    SplinePath* rightWay = nullptr;
    SplinePath* leftWay = nullptr;
    std::map<std::string, int> made;

  private:
    // A path from the human tower's side to the computer's, bowing out a little at `z`.
    SplinePath* Path(const std::string& name, SceneObject* parent, float z) {
        SceneObject* o = world.engine.GetScene().CreateObject(name, &parent->GetTransform());
        SplinePath* p = o->AddComponent<SplinePath>();
        p->SetWorldPoints({{-5, 0, z}, {0, 0, z * 1.2f}, {5, 0, z}});
        return p;
    }
};

} // namespace ps::test
