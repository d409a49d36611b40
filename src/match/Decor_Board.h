#pragma once
// The board decor's two side paths along which units walk.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ps {

class SplinePath;

class Decor_Board : public Component {
  public:
    Ref<SplinePath> right_way; // content
    Ref<SplinePath> left_way;  // content

    SplinePath* GetSpline(bool spawnRight) const;
};

} // namespace ps
