#pragma once
// A headless match reduced to what effects act on: the match controller with its two sides (the
// human side first, as the match orders them), each at 100 life with a spell point, and a board
// for the round number. No catalogue or screens. On a TestWorld (store, haptics with vibration
// on, log), with linear default easing.
#include "common/UserConfig.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace ps::test {

class SidesWorld : public TestWorld {
  public:
    static constexpr int Life = 100;

    GameManager* gm = nullptr;
    BoardManager* board = nullptr;
    Player* human = nullptr;
    Player* computer = nullptr;

    SidesWorld() : TestWorld(5) {
        UseLinearEase();
        PlayerPrefs::SetInt(GameManager::KEY_IsTutorial, 1); // a ranked match, not the tutorial

        board = Object("Board")->AddComponent<BoardManager>();
        human = Side("PlayerSide", TypePlayer::Player, {-5, 0, 0});
        computer = Side("OpponentSide", TypePlayer::Opponent_IA, {5, 0, 0});
        SceneObject* match = Object("GameManager");
        match->SetActive(false); // filled first, as the scene builder does
        gm = match->AddComponent<GameManager>();
        gm->lifePlayers = Life;
        gm->player = human;
        gm->opponents = computer;
        match->SetActive(true);
        Step();                         // the controller's scene start sets both sides up
        UserConfig::SetVibration(true); // the scene start turns it off
        haptics.Clear();
    }
    // An effect of kind E as a tile's copy would be: a fresh object carrying it.
    template <class E> E& Effect(typeTiles type, TargetType target, int amount) {
        E* effect = Object(std::string("Effect_") + std::string(EnumName(type)))->AddComponent<E>();
        effect->type = type;
        effect->target = target;
        effect->amountToEdit = amount;
        return *effect;
    }

    // A template of an empty object named `name`; `made` counts the copies.
    Prefab Marker(const std::string& name, int* made = nullptr) {
        return Prefab(name, [name, made](Scene& scene) {
            if (made) ++*made;
            return scene.CreateObject(name);
        });
    }

    // Direct children of a side named `name`.
    static int ChildrenNamed(const Player& side, const std::string& name) {
        int count = 0;
        for (const Transform* child : side.GetTransform().Children())
            count += child->Object().name == name ? 1 : 0;
        return count;
    }

    void SetLife(Player& side, float life) { side.currentLife = side.predictionLife = life; }

  private:
    Player* Side(const std::string& name, TypePlayer type, const Vec3& at) {
        SceneObject* o = Object(name);
        o->GetTransform().SetPosition(at);
        Player* side = o->AddComponent<Player>();
        side->typePlayer = type;
        SceneObject* spell = Object("SpellPoint", o);
        spell->GetTransform().SetLocalPosition({0, 3, 0});
        side->posThrowSpell = spell;
        return side;
    }
};

} // namespace ps::test
