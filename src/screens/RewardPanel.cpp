#include "screens/RewardPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ps {

void RewardPanel::Init(int gold) {
    countTween.Kill();
    if (Text* t = goldText.Get()) t->text = std::to_string(gold);
}

void RewardPanel::GoldToZero(float time) {
    Text* t = goldText.Get();
    if (!t) return;
    // The box counts from what it shows; a text that is no number counts from 0.
    int shown = 0;
    std::from_chars(t->text.data(), t->text.data() + t->text.size(), shown);
    countTween.Kill();
    Ref<Text> text = t;
    countTween = Tweens::Value(static_cast<float>(shown), 0, time, [text](float v) {
                     if (Text* label = text.Get()) label->text = std::to_string(std::lround(v));
                 }).SetLink(&t->GameObject());
}

} // namespace ps
