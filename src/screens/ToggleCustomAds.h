#pragma once
// The personalised-ads switch: starts from the stored consent; once switched off it stays locked
// while the screen lives.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class ToggleButton;

class ToggleCustomAds : public Component {
  public:
    Ref<ToggleButton> toggle; // content
    bool customAds = true;

    void Start() override;
    void Update() override;
};

} // namespace ps
