#pragma once
// Holds a UI element where it was when created, whatever moves it (a shake, a layout).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace ps {

class RectTransform;

class LockUIItem : public Component {
  public:
    Vec3 position{0};
    Ref<RectTransform> rectT;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace ps
