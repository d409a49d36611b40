#pragma once
// Draws one mesh at its object's world placement (GetTransform().LocalToWorld()).
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace ps {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, MaterialRef material = nullptr);

    const MeshRef& GetMesh() const { return mesh; }
    void SetMesh(MeshRef value) { mesh = std::move(value); }

    const Mat4& WorldMatrix() const;
    // The mesh bounds in world space; a point at the object's position when there is no mesh.
    Bounds WorldBounds() const override;

  private:
    MeshRef mesh;
};

} // namespace ps
