#pragma once
// A billboard: its object faces the way the main camera looks (or the opposite way, for a quad
// whose front is its back), so names and numbers over the board stay readable.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class Camera;

class UIWorldToCam : public Component {
  public:
    bool inverse = false;

    void Start() override;
    void LateUpdate() override;

  private:
    Ref<Camera> mainCamera;
};

} // namespace ps
