#pragma once
// Geometry helpers over the meshes of the scene.
#include "platform/core/MathTypes.h"

namespace ps {

class MeshRenderer;

class MeshOperation {
  public:
    MeshOperation() = delete;

    // A uniformly drawn world point on a flat mesh (where a gift lands, where a spark starts).
    // The 11 x 11-vertex plane is read by its corners; any other mesh by its triangles, each
    // drawn in proportion to its area. Without a triangle the object's own position is returned.
    static Vec3 GetRandomPointInPlane(const MeshRenderer& plane);
};

} // namespace ps
