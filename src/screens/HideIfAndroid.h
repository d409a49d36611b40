#pragma once
// Hides its object before the first frame: what it holds has no place in the phone build.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace ps {

class HideIfAndroid : public Component {
  public:
    void Start() override { GameObject().SetActive(false); }
};

} // namespace ps
