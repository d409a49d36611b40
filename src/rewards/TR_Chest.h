#pragma once
// One chest of the treasure room. Closed, its lid wiggles now and then; a tap with a key held
// spins it once, flies the lid open and, a moment later, shrinks the chest away and gives what it
// holds: gold straight to the total, or a cosmetic unlocked in the shop and shown turning where
// the chest stood. The key is spent when the reward is given.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "rewards/ChestType.h"

#include <string>

namespace ps {

class Image;
class SceneObject;
class ShopItem_Spawnable;
class Text;
class Transform;

// A chest's content values (rewards.json), declared once: the content reader fills
// them and the scene builder sets them whole.
struct TR_ChestSettings {
    float _openAnimationTime = 0.8f;
    float _openessValue = 25;
    float _onOpenAnimationTime = 0.2f;
    float _delayAfterAnimation = 0.1f;
    float _scaleUpTime = 0.2f;
    float _chestScaleDownTime = 0.2f;
    Ease _scaleUpEase = Ease::OutBack;
};

class TR_Chest : public Component, public TR_ChestSettings {
  public:
    Ref<SceneObject> _skinDisplayerOffset; // its transform parents the item
    Ref<SceneObject> _spinSprite;
    Prefab _onChestMoneyOpenedParticle;
    Prefab _onChestSkinOpenedParticle;
    Ref<SceneObject> _chestUpObject;
    Ref<Image> _moneyIcon;
    Ref<SceneObject> _chestVisual;
    ps::ChestType _chestType = ps::ChestType::Money;
    Ref<Text> _moneyText;
    bool _hasBeenRecolted = false;
    Ref<ShopItem_Spawnable> _skinToUnlock;
    int _moneyAmount = 0;
    Vec3 _localEulerAnglesAtStart{0};
    Vec3 _localEulerAnglesTarget{0};
    // On a flat screen the item also shows as its shop picture, with its name (each may be absent).
    Ref<Image> _skinPicture;
    Ref<Text> _skinName;

    static constexpr float LidOpenAngle = 65;
    static constexpr float LidOpenTime = 0.1f;
    static constexpr float BurstBackOffset = 0.1f;
    static constexpr float ModelTurnSpeed = 50;

    bool HasBeenRecolted() const { return _hasBeenRecolted; }
    ps::ChestType ChestType() const { return _chestType; }
    int MoneyAmount() const { return _moneyAmount; }
    ShopItem_Spawnable* SkinToUnlock() const { return _skinToUnlock.Get(); }

    void Start() override;

    void Action();
    void SetMoneyChest(int moneyAmout);
    void SetSkinChest(ShopItem_Spawnable* associatedSpawnable);

    void startRotation();
    void OnComplete();
    void ActionAnimation();
    void OpenAnimationUpdate(float t);
    void OpenChest();
    void CollectReward();
    void AnimT();
    void ScaleMoney();
    void ScaleVisual();

  private:
    void Wiggle(float delay);
    void ShowMoneyIcon(bool shown);
    void Burst(const Prefab& burst);

    Tween wiggle;
    Tween spin;
    Tween lid;
    Tween collectDelay;
    Tween visualScale;
    Tween moneyScale;
    Tween iconScale;
    Tween modelScale;
    Tween nameScale;
};

} // namespace ps
