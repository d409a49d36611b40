#pragma once
// Holds its object's world rotation whatever its parents do: a health bar that stays upright on
// a unit that turns, a label on a tile that flips.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace ps {

class KeepDirection : public Component {
  public:
    void Start() override;
    void LateUpdate() override;

    const Quat& AngleToKeep() const { return angleTokeep; }

  private:
    Quat angleTokeep{1, 0, 0, 0};
};

} // namespace ps
