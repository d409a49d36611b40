#pragma once
// The gold box of the success screen: the gold won, as a decimal number, counted down to 0 when
// the player collects it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace ps {

class Text;

class RewardPanel : public Component {
  public:
    Ref<Text> goldText;

    void Init(int gold);
    void GoldToZero(float time);

  private:
    Tween countTween;
};

} // namespace ps
