/*
 * Works out whom a tile's effect touches and by how much, then either plays the final stage or
 * removes the tile's copy. PlayEffect stores targets, thrower, round and amount in members;
 * DMGDeal and CurrentActivation read them back, so both describe the latest activation.
 * CurrentActivation copies them into a value that EditLifeOfTargets can apply later without the
 * effect object.
 */
#include "effects/TileEffect.h"

#include "common/VibrationManager.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"

namespace ps {

namespace {

// Sides are named in the trace as the side's own records name them.
std::string SideName(const Player* side) {
    return side ? side->namePlayer : std::string("none");
}

} // namespace

std::vector<Player*> TileEffect::Activation::LiveTargets() const {
    return Alive(targets);
}

std::int32_t TileEffect::ScaledAmount(std::int32_t amount, std::int32_t manche) {
    // An amount of -2 in round 3 becomes -6, while +5 stays 5 in any round.
    return amount < 0 ? amount * manche : amount;
}

void TileEffect::Init() {
    if (!modelEffect) return; // the blank kind may show a bare face
    Transform& self = GetTransform();
    Instantiate(modelEffect, self.Position(), self.Rotation(), &self);
}

void TileEffect::PlayEffect(Player* thrower, bool playEffectFinal) {
    // Targets and amount must be set before the stages below, because the final stage copies them
    // through CurrentActivation.
    SetTarget(thrower);
    activationThrower = thrower;
    // Without a board (a lone effect in a test scene or a tool) the round counts as the first.
    activationManche = BoardManager::instance ? BoardManager::instance->currentManche : 1;
    valueToEditLife = ScaledAmount(amountToEdit, activationManche);
    TraceActivation(playEffectFinal);

    if (playEffectFinal)
        PlayEffectFinal(thrower);
    else
        DestroyTile();
}

void TileEffect::PlayEffectFinal(Player* thrower) {
    (void)thrower;
    VibrationManager::VibrateMedium();
}

std::int32_t TileEffect::DMGDeal() {
    // Stays 0 until the first activation has set an amount.
    return valueToEditLife;
}

void TileEffect::DestroyTile() {
    Destroy(&GameObject());
}

TileEffect::Activation TileEffect::CurrentActivation() const {
    // The target list is copied, so a later SetTarget on this effect leaves a shot already
    // launched unchanged.
    return Activation{type, activationThrower, targets, valueToEditLife, activationManche};
}

void TileEffect::EditLifeOfTargets(const Activation& activation, const Prefab& burst) {
    // The live targets are gathered once, before the first life change.
    for (Player* side : activation.LiveTargets()) {
        side->EditLife(activation.valueToEditLife, false);
        side->PlayEffect(burst);
    }
}

void TileEffect::SetTarget(Player* thrower) {
    // Starting from an empty list keeps a repeated activation from adding the same sides again and
    // hitting them twice.
    targets = {};
    GameManager* gm = GameManager::Instance;
    auto take = [this](const std::vector<Player*>& sides) {
        for (Player* side : sides)
            targets.emplace_back(side);
    };
    switch (target) {
    case TargetType::None:
        Log::Error("NO Target");
        break;
    case TargetType::Own:
        // Without a thrower the list stays empty, and the effect then acts on nobody.
        if (thrower) targets.emplace_back(thrower);
        break;
    case TargetType::Opponent:
        if (gm)
            take(gm->GetOpponent(thrower));
        else
            Log::Error("{} effect: no match controller to find the opponents", EnumName(type));
        break;
    case TargetType::Both:
        if (gm)
            take(gm->GetAllPlayers());
        else
            Log::Error("{} effect: no match controller to find the sides", EnumName(type));
        break;
    }
}

void TileEffect::TraceActivation(bool playEffectFinal) const {
    if (!Trace::Enabled()) return;
    nlohmann::json sides = nlohmann::json::array();
    // A side that is gone is written as "none", so the recorded list keeps one entry for each
    // target.
    for (const Ref<Player>& side : targets)
        sides.push_back(SideName(side.Get()));
    Trace::Record("effect", {{"kind", EnumName(type)},
                             {"thrower", SideName(activationThrower.Get())},
                             {"targets", std::move(sides)},
                             {"amount", valueToEditLife},
                             {"manche", activationManche},
                             {"first", playEffectFinal}});
}

} // namespace ps
