#pragma once
// Meshes on the GPU: each Mesh is uploaded the first time it is drawn and kept, keyed by its
// address and checked against a weak reference, so a mesh freed and another made at the same
// address is uploaded afresh. Meshes nobody holds any more are released by Collect().
#include "platform/render/Mesh.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ps {

class GlMeshCache {
  public:
    struct Entry {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        std::vector<SubMesh> subMeshes; // always at least one
        int triangleCount = 0;
        std::weak_ptr<const Mesh> owner;
        // Which upload this is: a mesh made anew at a freed one's address gets another.
        std::uint64_t serial = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Null for an empty or broken mesh (it is then skipped, and logged once).
    const Entry* Get(const MeshRef& mesh);
    // Frees the GPU copies of meshes that no longer exist.
    void Collect();
    void Clear();

    int Size() const { return static_cast<int>(entries.size()); }
    // Uploads since the start, for checks that a mesh is sent once.
    std::uint64_t UploadCount() const { return uploads; }

  private:
    void Release(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries;
    std::unordered_map<const Mesh*, std::weak_ptr<const Mesh>> rejected;
    std::uint64_t uploads = 0;
};

} // namespace ps
