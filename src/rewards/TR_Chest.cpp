/*
 * Carries a chest from idle to collected. Start sets the lid wiggling, and each finished wiggle
 * books the next through OnComplete. A tap enters at Action and runs ActionAnimation, whose tween
 * ends in OpenChest, whose delay ends in CollectReward. Action only checks that a key is held;
 * CollectReward checks again, hands out the reward and spends the key. Tween callbacks hold a Ref
 * to the chest and do nothing once it is gone.
 */
#include "rewards/TR_Chest.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/RotationScript.h"
#include "rewards/TR_KeyManager.h"
#include "shop/CurrencyManager.h"
#include "shop/ShopItem_Spawnable.h"

#include <algorithm>

namespace ps {

void TR_Chest::Start() {
    if (SceneObject* body = _chestVisual.Get()) {
        _localEulerAnglesAtStart = body->GetTransform().LocalEulerAngles();
        // The target is one whole turn past the start. OpenAnimationUpdate blends the angles as
        // numbers, so the chest turns all the way round (90 degrees at t 0.25) and ends facing as
        // it began.
        _localEulerAnglesTarget = _localEulerAnglesAtStart + Vec3(0, 360, 0);
    }
    startRotation();
    // The amount stays hidden until ScaleMoney shows it, so a closed chest does not give away what
    // it holds.
    if (Text* text = _moneyText.Get()) text->GameObject().SetActive(false);
    ShowMoneyIcon(false);
}

void TR_Chest::ShowMoneyIcon(bool shown) {
    // The icon may be drawn in layers (a coin's rim, face and shine): all of them go together.
    if (Image* icon = _moneyIcon.Get())
        for (Image* layer : icon->GameObject().GetComponentsInChildren<Image>(true))
            layer->SetEnabled(shown);
}

void TR_Chest::Wiggle(float delay) {
    SceneObject* lidObject = _chestUpObject.Get();
    if (!lidObject) return;
    wiggle.Kill();
    // Two yoyo loops of a relative turn take the lid out by _openessValue and back to where it
    // was, so repeated wiggles do not add up.
    wiggle = Tweens::RotateLocal(lidObject->GetTransform(), {0, 0, _openessValue}, _openAnimationTime)
                 .SetRelative()
                 .SetDelay(delay)
                 .SetLoops(2, LoopType::Yoyo)
                 .OnComplete([self = Ref<TR_Chest>(this)] {
                     if (self) self->OnComplete();
                 });
}

void TR_Chest::startRotation() {
    Wiggle(Random::Range(0.1f, 3.0f));
}

void TR_Chest::OnComplete() {
    // Whole seconds, 2 to 4: the integer draw leaves out its upper bound, as its use for list
    // indexes in TR_ChestManager shows.
    Wiggle(static_cast<float>(Random::Range(2, 5)));
}

void TR_Chest::Action() {
    Log::Error("CALLED CHEST ACTION A");
    // No key is taken here, so two chests tapped with one key both spin; the first to reach
    // CollectReward spends it.
    if (TR_KeyManager::Instance()->CurrentKeyNumber() == 0) return;
    Log::Error("CALLED CHEST ACTION B");
    VibrationManager::VibrateLight();
    ActionAnimation();
}

void TR_Chest::SetMoneyChest(int moneyAmout) {
    _moneyAmount = moneyAmout;
    _chestType = ps::ChestType::Money;
    if (Text* text = _moneyText.Get()) text->text = std::to_string(moneyAmout);
}

void TR_Chest::SetSkinChest(ShopItem_Spawnable* associatedSpawnable) {
    _skinToUnlock.Reset(associatedSpawnable);
    _chestType = ps::ChestType::Skin;
    if (Text* text = _moneyText.Get()) text->GameObject().SetActive(false);
}

void TR_Chest::ActionAnimation() {
    // The idle wiggle would keep rocking the lid once it is open.
    wiggle.Kill();
    // A second tap during the spin starts it again from the beginning, so OpenChest is reached
    // once, not twice.
    spin.Kill();
    spin = Tweens::Value(0, 1, _onOpenAnimationTime, [self = Ref<TR_Chest>(this)](float t) {
               if (self) self->OpenAnimationUpdate(t);
           }).OnComplete([self = Ref<TR_Chest>(this)] {
        if (self) self->OpenChest();
    });
}

void TR_Chest::OpenAnimationUpdate(float t) {
    SceneObject* body = _chestVisual.Get();
    if (!body) return;
    const float k = std::clamp(t, 0.0f, 1.0f);
    body->GetTransform().SetLocalEulerAngles(_localEulerAnglesAtStart +
                                             (_localEulerAnglesTarget - _localEulerAnglesAtStart) * k);
}

void TR_Chest::OpenChest() {
    if (SceneObject* lidObject = _chestUpObject.Get())
        lid = Tweens::RotateLocal(lidObject->GetTransform(), {0, 0, LidOpenAngle}, LidOpenTime).SetRelative();
    // On real time: a slowed game (the end of a match) must not hold the reward back.
    collectDelay.Kill();
    // An empty value tween used as a timer. With the default settings the reward comes about 0.3
    // seconds after the tap at normal speed: 0.2 of spin, then 0.1 here while the lid rises.
    collectDelay = Tweens::Value(0, 1, _delayAfterAnimation, [](float) {})
                       .SetUnscaled()
                       .SetLink(&GameObject())
                       .OnComplete([self = Ref<TR_Chest>(this)] {
                           if (self) self->CollectReward();
                       });
}

void TR_Chest::CollectReward() {
    // The last key went to another chest meanwhile: this one waits, lid raised, for a key.
    if (TR_KeyManager::Instance()->CurrentKeyNumber() == 0) return;
    ScaleVisual();
    // A chest already collected stops here, so tapping it again costs no key and gives nothing.
    if (_hasBeenRecolted) return;
    // Set before UseKey below: its notification makes the room's key display ask
    // AllChestsAreUnlocked, and with the last chest still unmarked the home button would not
    // appear.
    _hasBeenRecolted = true;

    std::string message;
    if (_chestType == ps::ChestType::Skin) {
        if (SceneObject* glow = _spinSprite.Get()) glow->SetActive(true);
        AnimT();
        if (ShopItem_Spawnable* item = _skinToUnlock.Get()) item->Unlock();
        message = "Collected Skin";
    } else {
        if (SceneObject* glow = _spinSprite.Get()) glow->SetActive(false);
        ScaleMoney();
        Burst(_onChestMoneyOpenedParticle);
        if (CurrencyManager* gold = CurrencyManager::Instance) gold->AddCurrency(_moneyAmount, 0);
        message = "Collected " + std::to_string(_moneyAmount) + "Money";
    }
    Log::Error("{}", message);
    VibrationManager::VibrateHeavy();
    GameSounds::Play(GameSounds::ChestOpen);
    TR_KeyManager::Instance()->UseKey();
}

void TR_Chest::Burst(const Prefab& burst) {
    if (!burst) return;
    const Transform& t = GetTransform();
    const Vec3 forward = t.Forward();
    // The burst sits behind the chest and faces backwards: a chest at z 5 looking along +z gets it
    // at z 4.9, looking along -z.
    SceneObject* copy = Instantiate(burst, t.Position() - forward * BurstBackOffset, Quat(1, 0, 0, 0));
    if (copy) copy->GetTransform().SetRotation(math::LookRotation(-forward));
}

void TR_Chest::AnimT() {
    ShopItem_Spawnable* item = _skinToUnlock.Get();
    if (!item) return;
    Transform* holder = _skinDisplayerOffset ? &_skinDisplayerOffset->GetTransform() : nullptr;
    if (item->ObjectToSpawn() && holder) {
        SceneObject* model = Instantiate(item->ObjectToSpawn(), holder->Position(), Quat(1, 0, 0, 0), holder);
        if (model) {
            Transform& m = model->GetTransform();
            m.SetLocalPosition({0, 0, 0});
            model->SetActive(true);
            m.SetLocalScale({0, 0, 0});
            modelScale = Tweens::Scale(m, 1.0f, _scaleUpTime);
            m.SetRotation(Quat(1, 0, 0, 0));
            m.SetLocalRotation(math::Euler(0, -90, 0));
            model->AddComponent<RotationScript>()->rotationSpeed = {0, ModelTurnSpeed, 0};
        }
    }
    Burst(_onChestSkinOpenedParticle);
    if (Image* picture = _skinPicture.Get()) {
        picture->sprite = item->PictureName();
        picture->GameObject().SetActive(true);
        picture->GetTransform().SetLocalScale({0, 0, 0});
        // iconScale also drives the gold icon in ScaleMoney; a chest is collected once and as one
        // type, so the two uses do not meet.
        iconScale = Tweens::Scale(picture->GetTransform(), 1.0f, _scaleUpTime);
    }
    if (Text* name = _skinName.Get()) {
        name->text = item->DisplayName();
        name->GameObject().SetActive(true);
        name->GetTransform().SetLocalScale({0, 0, 0});
        nameScale = Tweens::Scale(name->GetTransform(), 1.0f, _scaleUpTime).SetEase(_scaleUpEase);
    }
}

void TR_Chest::ScaleMoney() {
    Image* icon = _moneyIcon.Get();
    Text* text = _moneyText.Get();
    if (icon) {
        ShowMoneyIcon(true);
        icon->GetTransform().SetLocalScale({0, 0, 0});
        iconScale = Tweens::Scale(icon->GetTransform(), 1.0f, _scaleUpTime).SetEase(_scaleUpEase);
    }
    if (text) {
        text->GameObject().SetActive(true);
        text->GetTransform().SetLocalScale({0, 0, 0});
        moneyScale = Tweens::Scale(text->GetTransform(), 1.0f, _scaleUpTime).SetEase(_scaleUpEase);
    }
}

void TR_Chest::ScaleVisual() {
    if (SceneObject* body = _chestVisual.Get()) {
        visualScale.Kill();
        visualScale = Tweens::Scale(body->GetTransform(), 0.0f, _chestScaleDownTime);
    }
}

} // namespace ps
