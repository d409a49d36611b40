/*
 * Runs the win screen as a chain of calls delayed by name: InitSuccess resets the screen and
 * schedules DisplayWin, which schedules RankUp, which starts the count and grows the buttons.
 * Collect, called directly or scheduled by DoubleCurrency, pays out the gold and schedules
 * NextGame. InitSuccess has to come first, because it reads the natural sizes that later scales
 * are built on and clears the flag that lets Collect pay once per showing.
 */
#include "screens/SuccessPanel.h"

#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/Saturating.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "screens/RewardPanel.h"
#include "shop/CurrencyManager.h"

#include <string>

namespace ps {

SuccessPanel::SuccessPanel() {
    PS_INVOCABLE(DisplayWin);
    PS_INVOCABLE(RankUp);
    PS_INVOCABLE(NextGame);
    PS_INVOCABLE(Collect);
}

void SuccessPanel::ReadNaturalScales() {
    // Read only once: InitSuccess sets the buttons' scales to 0 afterwards, so a second reading
    // could take 0 as their natural size and they would never grow again.
    if (scalesKnown) return;
    scalesKnown = true;
    if (Text* t = textRank.Get()) count.SetNaturalScale(t->GetTransform().LocalScale());
    if (Text* t = textWinRank.Get()) winRankScale = t->GetTransform().LocalScale();
    if (SceneObject* b = CollectButton.Get()) collectScale = b->GetTransform().LocalScale();
    if (SceneObject* b = CollectButtonDouble.Get()) doubleScale = b->GetTransform().LocalScale();
}

void SuccessPanel::InitSuccess(Player* player, int rankWin) {
    // A screen prepared again starts over: nothing of the previous showing may still fire.
    ReadNaturalScales();
    CancelInvoke();
    count.Stop();
    collected = false;

    CurrencyManager* gold = CurrencyManager::Instance;
    if (RewardPanel* box = reward.Get()) box->Init(gold ? gold->TMPCurrency : 0);

    // Show also writes currentRank, which the count holds by reference, so the target must be
    // computed after it: a score of 120 and a gain of 15 give 135.
    count.Show(player ? player->currentScore : 0);
    currentRankToGo = Saturating::Add(currentRank, rankWin);
    if (Trace::Enabled())
        Trace::Record("ranked_points", {{"from", currentRank}, {"to", currentRankToGo}, {"change", rankWin}});

    RankCount::PrepareChange(textWinRank.Get(), "+" + std::to_string(rankWin), winRankScale);

    // A resize still running would overwrite the zero scales set next.
    scaleButton.Kill();
    scaleButtonRewarded.Kill();
    if (SceneObject* b = CollectButton.Get()) b->GetTransform().SetLocalScale({0, 0, 0});
    if (SceneObject* b = CollectButtonDouble.Get()) b->GetTransform().SetLocalScale({0, 0, 0});

    Invoke("DisplayWin", DelayDisplayWin);
}

void SuccessPanel::DisplayWin() {
    RankCount::PopChange(textWinRank.Get(), winRankScale);
    Invoke("RankUp", DelayRankUp);
}

void SuccessPanel::LateUpdate() {
    count.LateUpdate();
}

void SuccessPanel::RankUp() {
    count.Start(currentRankToGo, CountDuration);
    ScaleButtons(1);
}

// `to` is a factor on each button's own natural size: for a natural scale of 0.8, 1 grows it to
// 0.8 and 0 shrinks it away.
void SuccessPanel::ScaleButtons(float to) {
    scaleButton.Kill();
    scaleButtonRewarded.Kill();
    if (SceneObject* b = CollectButton.Get())
        scaleButton = Tweens::Scale(b->GetTransform(), collectScale * to, 0.25f);
    if (SceneObject* b = CollectButtonDouble.Get())
        scaleButtonRewarded = Tweens::Scale(b->GetTransform(), doubleScale * to, 0.25f);
}

void SuccessPanel::HideButton() {
    ScaleButtons(0);
}

void SuccessPanel::DisplayButton() {
    ScaleButtons(1);
}

void SuccessPanel::Collect() {
    // A second tap while the buttons shrink (or the collect that follows a doubling, after the
    // player already collected) would pay the gold twice.
    if (collected) return;
    collected = true;
    HideButton();
    if (CurrencyManager* gold = CurrencyManager::Instance) gold->SwitchTMPtoTotalCurrency(CollectDuration);
    if (RewardPanel* box = reward.Get()) box->GoldToZero(CollectDuration);
    // Counted from the tap, like the 1 s gold transfer, so half a second is left between the end
    // of the transfer and the next game.
    Invoke("NextGame", DelayNextGame);
}

void SuccessPanel::DoubleCurrency() {
    if (collected) return;
    CurrencyManager* gold = CurrencyManager::Instance;
    if (gold) gold->MultiplicateTMPCurrency(2);
    // The box is rewritten with the new amount because its countdown in Collect starts from the
    // text it shows.
    if (RewardPanel* box = reward.Get()) box->Init(gold ? gold->TMPCurrency : 0);
    Invoke("Collect", DelayCollectAfterDouble);
}

void SuccessPanel::NextGame() {
    // With a callback set, Retry is not called here: going on to the next game is left to the
    // callback.
    if (afterCollect) {
        afterCollect();
        return;
    }
    if (GameManager* gm = GameManager::Instance) gm->Retry();
}

} // namespace ps
