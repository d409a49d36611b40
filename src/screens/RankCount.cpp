/*
 * Animates a number that belongs to its owner: Start tweens the value through a reference and
 * rewrites the label on each update, raising a flag that LateUpdate turns into one punch. A punch
 * is two chained scale tweens under a single handle, so killing that handle stops whichever half
 * is running. PrepareChange and PopChange are static and use none of this state; they work on a
 * second label passed in by the caller.
 */
#include "screens/RankCount.h"

#include "common/GameSounds.h"
#include "common/VibrationManager.h"
#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <string>

namespace ps {

RankCount::RankCount(Component& owner, Ref<Text>& label, int& value, Tween& punch)
    : owner(owner), label(label), value(value), punch(punch) {}

void RankCount::Stop() {
    countTween.Kill();
    punch.Kill();
    // Left set, the flag would make the next LateUpdate punch a label whose count has just been
    // stopped.
    punchPending = false;
}

// Stops nothing itself: call Stop first, or a running count would overwrite the value on its next
// update.
void RankCount::Show(int shown) {
    value = shown;
    if (Text* t = label.Get()) {
        t->text = std::to_string(value);
        t->GetTransform().SetLocalScale(naturalScale);
    }
}

void RankCount::Start(int to, float duration) {
    // Kept for the comparison below: a count to the number already shown never leaves its start,
    // so it gives no haptic, tick or punch.
    const int start = value;
    countTween.Kill();
    countTween = Tweens::To([this] { return value; }, [this](int v) { value = v; }, to, duration)
                     .SetLink(&owner.GameObject())
                     .OnUpdate([this, start] {
                         // On every update once the value has left its start, not once per step.
                         if (value != start) {
                             VibrationManager::VibrateMedium();
                             GameSounds::PlaySpaced(GameSounds::CountTick, GameSounds::TickSpacing);
                             punchPending = true;
                         }
                         if (Text* t = label.Get()) t->text = std::to_string(value);
                     });
}

void RankCount::PrepareChange(Text* label, const std::string& text, const Vec3& naturalScale) {
    if (!label) return;
    // A pop from an earlier showing may still be scaling this label and would overwrite the scale
    // set below.
    Tweens::KillTweensOf(label->GetTransform());
    label->text = text;
    label->GetTransform().SetLocalEulerAngles({0, 0, Random::Range(-15.0f, 15.0f)});
    label->GetTransform().SetLocalScale(naturalScale * 1.4f);
    label->GameObject().SetActive(false);
}

void RankCount::PopChange(Text* label, const Vec3& naturalScale) {
    if (!label) return;
    label->GameObject().SetActive(true);
    Tweens::Scale(label->GetTransform(), naturalScale, 0.15f).SetEase(Ease::OutBounce);
}

void RankCount::LateUpdate() {
    if (!punchPending) return;
    punchPending = false;
    Punch();
}

void RankCount::Punch() {
    Text* t = label.Get();
    if (!t) return;
    // Both halves aim at multiples of the natural size, not of the current one, so punches cut
    // short cannot add up.
    punch.Kill();
    punch = Tweens::Scale(t->GetTransform(), naturalScale * 1.1f, 0.05f)
                .OnComplete([self = Ref<Component>(&owner), this] {
                    // The count lives inside its panel: alive exactly while the panel is.
                    if (!self) return;
                    if (Text* l = label.Get()) punch = Tweens::Scale(l->GetTransform(), naturalScale, 0.05f);
                });
}

} // namespace ps
