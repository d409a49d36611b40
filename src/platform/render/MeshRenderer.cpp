/*
 * Supplies the mesh renderer's construction, world matrix and bounds, the last two worked out from
 * the object's transform at the moment of the call.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace ps {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)) {
    // A null material skips the setter, leaving the base class's initial material in place.
    if (material) SetSharedMaterial(std::move(material));
}

const Mat4& MeshRenderer::WorldMatrix() const {
    return GetTransform().LocalToWorld();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) {
        Vec3 p = GetTransform().Position();
        return {p, p};
    }
    return mesh->bounds.Transformed(WorldMatrix());
}

} // namespace ps
