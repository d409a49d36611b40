#pragma once
// Lays copies of a template out in a grid under its own object: columns along x, rows along z,
// stacks along y. A tool for building scenery (a wall of crates, a field of fence posts), run
// from a content action or from code.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Prefab.h"

namespace ps {

class SceneObjectRepeater : public Component {
  public:
    Prefab Target;
    Vec3 CloneCount{1, 1, 1};            // copies along x, y and z; fractions round up
    Vec3 DistanceBetweenClones{1, 1, 1}; // local units between neighbours

    void Awake() override;
    void CloneTarget();
};

} // namespace ps
