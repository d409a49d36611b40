/*
 * Derives bounds and normals from the vertex data and checks that the arrays fit together. Neither
 * is refreshed by itself, so call the Recalculate methods after changing positions or indices.
 * RecalculateNormals needs every index in range, which IsValid tests.
 */
#include "platform/render/Mesh.h"

namespace ps {

SubMesh Mesh::GetSubMesh(int index) const {
    if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
    // An unknown slot gives an empty run (start 0, count 0), which draws nothing.
    if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
    return subMeshes[static_cast<size_t>(index)];
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out: x values from 5 to 7 give 5..7, not 0..7.
    bounds = Bounds(positions[0], positions[0]);
    for (const Vec3& p : positions)
        bounds.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = positions[indices[i]];
        const Vec3& b = positions[indices[i + 1]];
        const Vec3& c = positions[indices[i + 2]];
        Vec3 n = glm::cross(b - a, c - a); // length is twice the area: the weighting
        normals[indices[i]] += n;
        normals[indices[i + 1]] += n;
        normals[indices[i + 2]] += n;
    }
    for (Vec3& n : normals) {
        float len = glm::length(n);
        // A vertex with no faces, or whose faces cancel out, gets +Y instead of a division by
        // zero.
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
    }
}

bool Mesh::IsValid() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    for (std::uint32_t i : indices)
        if (i >= n) return false;
    for (const SubMesh& s : subMeshes)
        if (s.indexStart + s.indexCount > indices.size() || s.indexCount % 3 != 0) return false;
    return true;
}

} // namespace ps
