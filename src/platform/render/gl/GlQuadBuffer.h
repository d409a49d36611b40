#pragma once
// Quads built on the CPU every frame (particles, 3D text, the UI) and drawn from one streamed
// vertex buffer. A quad is four vertices in the order bottom-left, top-left, top-right,
// bottom-right as seen; one index buffer, grown as needed, makes each quad two triangles. The
// passes keep their own vertex formats and say how the shader reads them.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace ps {

class GlQuadBuffer {
  public:
    struct Attribute {
        unsigned index;     // the shader's attribute location
        int components;     // floats
        std::size_t offset; // bytes into the vertex
    };

    GlQuadBuffer() = default;
    ~GlQuadBuffer();
    GlQuadBuffer(const GlQuadBuffer&) = delete;
    GlQuadBuffer& operator=(const GlQuadBuffer&) = delete;

    // The vertex array and its buffers, for vertices of `vertexSize` bytes made of floats.
    void Create(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    void Destroy();

    // Sends the quads' vertices (four a quad) and leaves the vertex array bound for Draw.
    template <class Vertex> void Upload(const std::vector<Vertex>& vertices) {
        Upload(vertices.data(), vertices.size() / 4);
    }
    void Upload(const void* vertices, std::size_t quads);
    // Draws `count` quads of the last upload, from the quad `first` on.
    void Draw(std::size_t first, std::size_t count) const;

    // Calls corner(x, y, u, v) for the rectangle (x0, y0)-(x1, y1), y up, in the quad's vertex
    // order, each corner with its place (u0, v0)-(u1, v1) in a picture whose rows run from the
    // top (v0 is the top row).
    template <class Corner>
    static void Corners(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                        Corner&& corner) {
        corner(x0, y0, u0, v1);
        corner(x0, y1, u0, v0);
        corner(x1, y1, u1, v0);
        corner(x1, y0, u1, v1);
    }

  private:
    void EnsureIndices(std::size_t quads);

    std::size_t vertexSize = 0;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::size_t vertexCapacity = 0, indexQuads = 0;
};

} // namespace ps
