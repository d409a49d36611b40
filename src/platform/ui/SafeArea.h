#pragma once
// Fits its element to the device safe area (the screen minus notches and gesture bars), whatever
// its anchors say. Put it directly under the canvas and the layout below it inside.
#include "platform/core/Component.h"

namespace ps {

class SafeArea : public Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ps
