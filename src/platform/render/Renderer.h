#pragma once
// Base of the components that draw meshes with material slots (MeshRenderer,
// SkinnedMeshRenderer). Slot i draws sub-mesh i; a mesh with more sub-meshes than slots uses the
// last slot for the rest. A disabled renderer (or one on an inactive object) is not drawn.
#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

#include <vector>

namespace ps {

class Renderer : public Component {
  public:
    bool castShadows = true;
    bool receiveShadows = true;

    // A copy of the slot list: editing the copy changes nothing until SetMaterials.
    std::vector<MaterialRef> Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialRef> list);
    int MaterialCount() const { return static_cast<int>(materials.size()); }
    // Slot 0, or null when the renderer has no slot.
    MaterialRef SharedMaterial() const;
    // Replaces slot 0 (made when there is none); the other slots stay.
    void SetSharedMaterial(MaterialRef material);
    // Slot `slot`, or null when out of range.
    MaterialRef GetMaterial(int slot) const;
    // The material that draws sub-mesh `subMesh` (the last slot past the end), or null.
    MaterialRef MaterialForSubMesh(int subMesh) const;
    // The slot's material made this renderer's own (copied the first time), so changing its colour
    // changes this renderer only. Null when the slot is empty.
    MaterialRef InstanceMaterial(int slot = 0);

    // Whether it takes part in drawing this frame.
    bool IsVisible() const { return IsActiveAndEnabled(); }
    virtual Bounds WorldBounds() const = 0;

  private:
    std::vector<MaterialRef> materials;
    std::vector<bool> instanced; // per slot: already this renderer's own copy
};

} // namespace ps
