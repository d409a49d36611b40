#pragma once
// The button that opens the shop. While it waits it draws the eye: every few seconds it shows
// its next picture and nudges it sideways and back.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace ps {

class Image;

class BUTTON_ShowShop : public Component {
  public:
    bool _animateIcon = false;
    std::vector<std::string> _shopIcons; // sprite names; at least one when animating
    Ref<Image> _buttonImage;
    float _moveMult = 1;
    float _moveTime = 1;
    float timer = 0;
    float _delayBeforeSpriteChange = 10;
    int currentSpriteIndex = 0;

    void Action();
    void Update() override;

  private:
    Tween nudge;
};

} // namespace ps
