#pragma once
// Lays the UI children of its object out in a row, in sibling order, from the holder's pivot:
// each child one `spacing` further along x. The effect badges use it, so a new badge follows
// the badges already shown and the row closes up when one goes.
#include "platform/core/Component.h"

namespace ps {

class RowLayout : public Component {
  public:
    float spacing = 110; // canvas units from one child's place to the next
    // -1 grows the row to the left (a row anchored on the right edge).
    float direction = 1;

    void LateUpdate() override;
    // Places the children now.
    void Arrange();
};

} // namespace ps
