/*
 * Works out parts and bounds from the bones' current transforms on each call and caches nothing,
 * so a moved bone counts at once.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace ps {

void SkinnedMeshRenderer::AddBone(Transform& bone, MeshRef mesh, int materialSlot, const Mat4& offset) {
    bones.push_back({Ref<SceneObject>(&bone.Object()), std::move(mesh), materialSlot, offset});
}

Transform* SkinnedMeshRenderer::BoneTransform(int index) const {
    if (index < 0 || index >= BoneCount()) return nullptr;
    SceneObject* o = bones[static_cast<size_t>(index)].object.Get();
    return o ? &o->GetTransform() : nullptr;
}

void SkinnedMeshRenderer::CollectParts(std::vector<Part>& out) const {
    out.clear();
    for (const Bone& b : bones) {
        SceneObject* o = b.object.Get();
        // Skipped bones leave no gap, so a part's index may differ from its bone's.
        if (!o || !b.mesh || o->IsDestroying() || !o->ActiveInHierarchy()) continue;
        out.push_back(
            {b.mesh.get(), o->GetTransform().LocalToWorld() * b.offset, MaterialForSubMesh(b.materialSlot)});
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Vec3 p = GetTransform().Position();
    // With no mesh to draw, the bounds are a single point at this object.
    Bounds out(p, p);
    bool first = true;
    for (const Bone& b : bones) {
        SceneObject* o = b.object.Get();
        // Unlike CollectParts, this also counts inactive bones.
        if (!o || !b.mesh) continue;
        Bounds piece = b.mesh->bounds.Transformed(o->GetTransform().LocalToWorld() * b.offset);
        // The first piece replaces the starting point, which would otherwise stretch the box to
        // this object's position.
        if (first)
            out = piece;
        else
            out.Encapsulate(piece);
        first = false;
    }
    return out;
}

} // namespace ps
