/*
 * Turns a mesh's CPU arrays into an interleaved vertex buffer, an index buffer and a vertex array,
 * and hands the same GPU copy out again for as long as that mesh lives. Get tests a stored entry
 * against its weak owner, then looks in the rejected list, and uploads when neither settles the
 * matter. Release deletes the GL objects but leaves the map alone, so its callers erase the entry
 * themselves. Edits made to a mesh's arrays after its upload do not reach the GPU while the entry
 * stands.
 */
#include "platform/render/gl/GlMeshCache.h"

#include "platform/core/Log.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"

#include <cstddef>

namespace ps {
namespace {

// Twelve floats, 48 bytes: position at 0, normal at 12, colour at 24, uv at 40. Get takes its
// attribute offsets from here with offsetof, but the component counts there are written by hand
// and must follow a change.
struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

bool Usable(const Mesh& mesh) {
    return mesh.VertexCount() > 0 && !mesh.indices.empty() && mesh.IsValid();
}

} // namespace

GlMeshCache::~GlMeshCache() {
    Clear();
}

// Zeroing the names makes a second call harmless. With GL not loaded there is no function to
// delete with, so the entry is left as it is.
void GlMeshCache::Release(Entry& e) {
    if (!gl::Loaded()) return;
    if (e.vertexArray) gl::DeleteVertexArrays(1, &e.vertexArray);
    if (e.vertexBuffer) gl::DeleteBuffers(1, &e.vertexBuffer);
    if (e.indexBuffer) gl::DeleteBuffers(1, &e.indexBuffer);
    e.vertexArray = e.vertexBuffer = e.indexBuffer = 0;
}

void GlMeshCache::Clear() {
    for (auto& [mesh, e] : entries)
        Release(e);
    entries.clear();
    rejected.clear();
}

void GlMeshCache::Collect() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(rejected, [](const auto& r) { return r.second.expired(); });
}

const GlMeshCache::Entry* GlMeshCache::Get(const MeshRef& mesh) {
    if (!mesh) return nullptr;
    auto found = entries.find(mesh.get());
    if (found != entries.end()) {
        // An expired owner locks to null, which cannot equal the non-null mesh, so a stale entry
        // falls through to be released.
        if (found->second.owner.lock() == mesh) return &found->second;
        Release(found->second); // another mesh now lives at that address
        entries.erase(found);
    }
    if (auto r = rejected.find(mesh.get()); r != rejected.end()) {
        if (r->second.lock() == mesh) return nullptr;
        rejected.erase(r);
    }
    if (!Usable(*mesh)) {
        Log::Warning("mesh \"{}\" is not drawn: it is empty or its arrays do not match", mesh->name);
        // Remembering the refusal keeps the warning from being logged on each draw. The weak
        // reference lets a new mesh at this address be judged afresh.
        rejected[mesh.get()] = mesh;
        return nullptr;
    }

    // Meshes without normals get smooth ones; without colours, white; without coordinates, zero.
    Mesh withNormals;
    const Mesh* source = mesh.get();
    // The normals are computed on a copy, so the shared mesh stays as its holders know it.
    if (mesh->normals.size() != mesh->positions.size()) {
        withNormals = *mesh;
        withNormals.RecalculateNormals();
        source = &withNormals;
    }
    std::vector<Vertex> vertices(source->positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        const Vec3& p = source->positions[i];
        const Vec3& n = source->normals[i];
        const Color c = i < source->colors.size() ? source->colors[i] : Color::White();
        const Vec2 uv = i < source->uvs.size() ? source->uvs[i] : Vec2(0);
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }

    Entry e;
    e.owner = mesh;
    e.triangleCount = mesh->TriangleCount();
    for (int i = 0; i < mesh->SubMeshCount(); ++i)
        e.subMeshes.push_back(mesh->GetSubMesh(i));
    gl::GenVertexArrays(1, &e.vertexArray);
    gl::GenBuffers(1, &e.vertexBuffer);
    gl::GenBuffers(1, &e.indexBuffer);
    gl::BindVertexArray(e.vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                   vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this must come after
    // BindVertexArray and before it is unbound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                   mesh->indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint index, int count, std::size_t offset) {
        gl::EnableVertexAttribArray(index);
        gl::VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(offset));
    };
    attribute(GlShaders::Position, 3, offsetof(Vertex, position));
    attribute(GlShaders::Normal, 3, offsetof(Vertex, normal));
    attribute(GlShaders::VertexColor, 4, offsetof(Vertex, color));
    attribute(GlShaders::Uv, 2, offsetof(Vertex, uv));
    gl::BindVertexArray(0);
    // Incremented first, so serials start at 1 and 0 marks an entry that was never uploaded.
    e.serial = ++uploads;
    // References into an unordered_map survive rehashing, so the pointer holds until this entry is
    // erased.
    return &entries.emplace(mesh.get(), std::move(e)).first->second;
}

} // namespace ps
