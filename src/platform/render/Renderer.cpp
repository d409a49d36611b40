/*
 * Two lists run in step, the material of each slot and a flag for slots holding a private clone; a
 * setter clears the flags it covers, so InstanceMaterial clones afresh afterwards.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace ps {

void Renderer::SetMaterials(std::vector<MaterialRef> list) {
    materials = std::move(list);
    instanced.assign(materials.size(), false);
}

MaterialRef Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials[0];
}

void Renderer::SetSharedMaterial(MaterialRef material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        instanced.push_back(false);
        return;
    }
    materials[0] = std::move(material);
    instanced[0] = false;
}

MaterialRef Renderer::GetMaterial(int slot) const {
    if (slot < 0 || slot >= MaterialCount()) return nullptr;
    return materials[static_cast<size_t>(slot)];
}

MaterialRef Renderer::MaterialForSubMesh(int subMesh) const {
    if (materials.empty() || subMesh < 0) return nullptr;
    // With 2 slots, sub-mesh 5 takes min(5, 1), slot 1.
    return materials[static_cast<size_t>(std::min(subMesh, MaterialCount() - 1))];
}

MaterialRef Renderer::InstanceMaterial(int slot) {
    if (slot < 0 || slot >= MaterialCount() || !materials[static_cast<size_t>(slot)]) return nullptr;
    auto i = static_cast<size_t>(slot);
    // Later calls skip the clone and return the same material, which keeps the changes already
    // made to it.
    if (!instanced[i]) {
        materials[i] = materials[i]->Clone();
        instanced[i] = true;
    }
    return materials[i];
}

} // namespace ps
