#pragma once
// The data-collection switch: starts from the stored consent.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class ToggleButton;

class ToggleDataCollection : public Component {
  public:
    Ref<ToggleButton> toggle; // content
    bool dataCollection = true;

    void Start() override;
};

} // namespace ps
