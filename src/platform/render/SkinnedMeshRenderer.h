#pragma once
// A jointed model drawn rigidly: each bone is a scene object (usually a child of this one) that
// carries a mesh piece, drawn with the bone's world matrix times the piece's offset. Animating
// the bone objects (walk, attack, dances) moves the pieces; there is no vertex blending.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace ps {

class SkinnedMeshRenderer : public Renderer {
  public:
    struct Bone {
        Ref<SceneObject> object;
        MeshRef mesh;         // may be null: a joint that only carries others
        int materialSlot = 0; // clamped to the last slot when drawing
        Mat4 offset{1.0f};    // the piece's placement relative to the bone
    };
    // One piece ready to draw.
    struct Part {
        const Mesh* mesh;
        Mat4 world;
        MaterialRef material;
    };

    void AddBone(Transform& bone, MeshRef mesh, int materialSlot = 0, const Mat4& offset = Mat4(1.0f));
    const std::vector<Bone>& Bones() const { return bones; }
    int BoneCount() const { return static_cast<int>(bones.size()); }
    // The bone's transform, or null when it is out of range or its object was destroyed.
    Transform* BoneTransform(int index) const;
    void ClearBones() { bones.clear(); }

    // Pieces of live, active bones that carry a mesh, in bone order (cleared first).
    void CollectParts(std::vector<Part>& out) const;
    Bounds WorldBounds() const override;

  private:
    std::vector<Bone> bones;
};

} // namespace ps
