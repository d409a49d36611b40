#pragma once
// Triangle mesh data, ready to upload: one position per vertex, and per vertex (when present) a
// normal, a colour and a texture coordinate. `indices` holds three entries per triangle.
//
// Winding: a triangle's front is the side from which its corners run clockwise (the left-handed
// convention), so cross(b - a, c - a) points out of the front. A GL renderer using
// Camera::ProjectionMatrix sets glFrontFace(GL_CW).
//
// Meshes are shared read-only through MeshRef; MeshFactory caches its shapes by parameters.
#include "platform/core/MathTypes.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ps {

class Mesh;
using MeshRef = std::shared_ptr<const Mesh>;

// A run of `indices` drawn with one material slot (slot i of the renderer; the last slot when the
// renderer has fewer).
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; // empty or one per vertex, unit length
    std::vector<Color> colors; // empty or one per vertex; multiplied with the material colour
    std::vector<Vec2> uvs;     // empty or one per vertex
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; // empty: one run over every index
    Bounds bounds;

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    void RecalculateBounds();
    // Smooth normals: the area-weighted average of the faces around each vertex.
    void RecalculateNormals();
    // False when an array has the wrong length or an index is out of range.
    bool IsValid() const;
};

} // namespace ps
