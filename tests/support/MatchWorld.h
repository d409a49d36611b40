#pragma once
// A small match scene for the match-rules tests, built the way the scene builder builds one:
// every object filled while switched off, then switched on, so the managers wake with their
// content. It holds the catalogue (with stand-in effect kinds), the board, the match controller,
// the computer opponent's tiers and the two sides; there is no screen navigation (every forwarded
// display call is then skipped), so a test drives the banner and the turn timer itself.
// On a TestWorld (store, haptics, log), with linear easing.
#include "effects/TileEffect.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "match/TilesManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ps::test {

// A stand-in kind: a direct one changes its targets' life during the activation (like bones or
// heal); a delayed one keeps its activation in `inFlight` for the test to land (like a projectile).
class TestEffect : public TileEffect {
  public:
    std::string label; // the template that built it
    static inline thread_local int finals = 0;
    static inline thread_local std::vector<Activation> inFlight;

    static void Reset() {
        finals = 0;
        inFlight.clear();
    }
    // Lands the oldest blow still in flight on its targets.
    static bool LandNext() {
        if (inFlight.empty()) return false;
        const Activation a = inFlight.front();
        inFlight.erase(inFlight.begin());
        for (Player* p : a.LiveTargets())
            p->EditLife(a.valueToEditLife, false);
        return true;
    }

  protected:
    void PlayEffectFinal(Player* thrower) override {
        TileEffect::PlayEffectFinal(thrower);
        ++finals;
        if (directDMG) {
            for (Player* p : CurrentActivation().LiveTargets())
                p->EditLife(valueToEditLife, false);
        } else {
            inFlight.push_back(CurrentActivation());
        }
    }
};

struct KindSpec {
    typeTiles type;
    int weight = 1;
    int amount = -10;
    bool direct = true;
    TargetType target = TargetType::Opponent;
};

class MatchWorld : public TestWorld {
  public:
    SceneObject* root = nullptr;
    TilesManager* tiles = nullptr;
    BoardManager* board = nullptr;
    IAManager* ia = nullptr;
    GameManager* gm = nullptr;
    Player* human = nullptr;
    Player* computer = nullptr;
    SceneObject* parentTiles = nullptr;
    SceneObject* posSpawn = nullptr;

    int burstsPlayer = 0;
    int burstsOpponent = 0;

    explicit MatchWorld(std::vector<KindSpec> kinds, std::uint64_t seed = 7) : TestWorld(seed) {
        UseLinearEase();
        TestEffect::Reset();
        Scene& scene = engine.GetScene();
        root = scene.CreateObject("Match");
        root->SetActive(false);

        tiles = scene.CreateObject("Tiles", &root->GetTransform())->AddComponent<TilesManager>();
        tiles->tileBasic = TilePrefab();
        tiles->tileNoEffect =
            EffectPrefab({typeTiles::NoEffect, 0, 0, true, TargetType::Own}, "tileNoEffect");
        for (const KindSpec& k : kinds)
            tiles->listTiles.push_back({EffectPrefab(k, std::string(EnumName(k.type))), k.weight, {}});
        tiles->matBackPlayer = Material::Create("backPlayer");
        tiles->matBackOpponent = Material::Create("backOpponent");
        tiles->returnTilePlayer = Prefab("burstPlayer", [this](Scene& s) {
            ++burstsPlayer;
            return s.CreateObject("burstPlayer");
        });
        tiles->returnTileOpponent = Prefab("burstOpponent", [this](Scene& s) {
            ++burstsOpponent;
            return s.CreateObject("burstOpponent");
        });

        SceneObject* boardObject = scene.CreateObject("Board", &root->GetTransform());
        board = boardObject->AddComponent<BoardManager>();
        parentTiles = scene.CreateObject("BoardTiles", &boardObject->GetTransform());
        posSpawn = scene.CreateObject("BoardCentre", &boardObject->GetTransform());
        board->parentTiles = parentTiles;
        board->posSpawn = posSpawn;
        board->sizeBoard = {{2, 2}, {3, 2}, {4, 3}};
        board->sizeBoardTutorial = {{2, 2}};
        board->spaceTiles = {0.2f, 0.2f};
        board->delayWrongTiles = 0.5f;
        board->timerNextManche = 1.0f;

        ia = scene.CreateObject("IA", &root->GetTransform())->AddComponent<IAManager>();
        ia->listIA = {{typeIA::Beginner, {0, 50, 50, 10}}, {typeIA::Tutorial, {0, 0, 0, 0}}};
        ia->listPalier = {{typeIA::Beginner, 0}};

        gm = scene.CreateObject("Game", &root->GetTransform())->AddComponent<GameManager>();
        gm->lifePlayers = 100;
        gm->lifePlayersTuto = 50;
        gm->rangeGoldWin = {20, 40};
        gm->lvlInter = 1000;
        gm->lvlRating = 1000;

        human = MakeSide("HumanTower", TypePlayer::Player, {-5, 0, 0});
        computer = MakeSide("ComputerTower", TypePlayer::Opponent_IA, {5, 0, 0});
        gm->player = human;
        gm->opponents = computer;
    }
    // The scene ends while the world's store and haptics are still current.
    ~MatchWorld() { engine.GetScene().Clear(); }

    // Not the tutorial: the first match has been played already.
    MatchWorld& AfterTutorial() {
        PlayerPrefs::SetInt("KEY_IsTutorial", 1);
        return *this;
    }

    // Switches the scene on; the controller's InitGame runs in the first frame.
    void Open() {
        root->SetActive(true);
        Step();
    }

    // Every kind of the content takes part again (the scene start may have left one out).
    void ReadmitAll() {
        tiles->avoidTiles.clear();
        tiles->InitListTiles();
    }

    // From the versus intro to the first turn of the round: slide-in, banner (driven here, as the
    // gameplay screen would), preview and hiding.
    void StartSession() {
        gm->StartSession(0);
        ToFirstTurn();
    }
    void ToFirstTurn() {
        Seconds(0.1f * static_cast<float>(board->listTiles.size()) + 1.6f);
        board->StartBoardGame();
        Seconds(board->timeDiscoverStart + 0.02f * static_cast<float>(board->listTiles.size()) + 0.5f);
    }

    std::vector<Tile*> TilesOf(typeTiles kind) const {
        std::vector<Tile*> out;
        for (Tile* t : Alive(board->listTilesAvailable))
            if (t->type == kind) out.push_back(t);
        return out;
    }
    Tile* PartnerOf(const Tile* tile) const {
        for (Tile* t : Alive(board->listTilesAvailable))
            if (t != tile && t->type == tile->type) return t;
        return nullptr;
    }
    Tile* OtherKindThan(const Tile* tile) const {
        for (Tile* t : Alive(board->listTilesAvailable))
            if (t->type != tile->type) return t;
        return nullptr;
    }
    // Turns two tiles for the side to play and lets the check run.
    void PlayMove(Tile* a, Tile* b) {
        const bool human = gm->IsYouTurn();
        board->Return(a, human);
        board->Return(b, human);
        Seconds(board->timeCheckScore + 0.05f);
    }

  private:
    Player* MakeSide(const std::string& name, TypePlayer type, Vec3 position) {
        SceneObject* o = engine.GetScene().CreateObject(name, &root->GetTransform());
        o->GetTransform().SetPosition(position);
        Player* p = o->AddComponent<Player>();
        p->typePlayer = type;
        p->timeThinkingFirstMove = {0.2f, 0.2f};
        p->timeThinkingSecondMove = {0.2f, 0.2f};
        SceneObject* spell = engine.GetScene().CreateObject(name + "Spell", &o->GetTransform());
        p->posThrowSpell = spell;
        SceneObject* intact = engine.GetScene().CreateObject(name + "Intact", &o->GetTransform());
        SceneObject* broken = engine.GetScene().CreateObject(name + "Broken", &o->GetTransform());
        p->modelTower = intact;
        p->modelTowerFracture = broken;
        return p;
    }

    static Prefab EffectPrefab(KindSpec k, std::string label) {
        return Prefab(label, [k, label](Scene& s) {
            SceneObject* o = s.CreateObject("Effect_" + label);
            o->SetActive(false);
            auto* e = o->AddComponent<TestEffect>();
            e->type = k.type;
            e->target = k.target;
            e->amountToEdit = k.amount;
            e->directDMG = k.direct;
            e->matEffect = Material::Create("face_" + label);
            e->matEffectBorder = Material::Create("border_" + label);
            e->label = label;
            o->SetActive(true);
            return o;
        });
    }

    static Prefab TilePrefab() {
        return Prefab("Tile", [](Scene& s) {
            SceneObject* o = s.CreateObject("Tile");
            o->SetActive(false);
            Tile* t = o->AddComponent<Tile>();
            SceneObject* model = s.CreateObject("Model", &o->GetTransform());
            auto* r = model->AddComponent<MeshRenderer>();
            r->SetMaterials({nullptr, nullptr, nullptr, nullptr});
            t->model = model;
            t->tilesRenderer = r;
            t->sizeTile = {0.8f, 0.8f};
            t->speedTurn = 0.3f;
            t->indexBackMat = 0;
            o->SetActive(true);
            return o;
        });
    }
};

} // namespace ps::test
