#pragma once
// A side's life bar: the share of life left as a fill and the life as a number, both moving
// smoothly to each new value. A change arriving mid-count starts from the number shown then.
#include "match/LifeDisplay.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace ps {

class Image;
class Text;

class LifePreview : public LifeDisplay {
  public:
    Ref<Image> fillLife; // content: the bar (a filled image)
    Ref<Text> lifeText;  // content: the life as a number

  private:
    std::int32_t previousLife = 0; // the whole-number life shown now
    Tween tweenText;
    Tween tweenFill;

  public:
    static constexpr float durationChange = 0.25f;

    void InitLife(float maxLife) override;
    // lifePourcent: life / maximum, 0 to 1; currentLife: the life truncated.
    void SetLife(float lifePourcent, std::int32_t currentLife) override;
    void DisplayLife(bool display) override;

    std::int32_t PreviousLife() const { return previousLife; }
};

} // namespace ps
