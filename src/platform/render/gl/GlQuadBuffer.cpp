/*
 * Streams quads to the GPU and draws them as indexed triangles. Create fixes the vertex size and
 * layout, Upload grows and refills the buffers, and Draw uses the vertex array that Upload left
 * bound, so binding another in between would break it. Indices depend only on the number of quads,
 * so they are rewritten just when that number outgrows the buffer.
 */
#include "platform/render/gl/GlQuadBuffer.h"

#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <cstdint>

namespace ps {

GlQuadBuffer::~GlQuadBuffer() {
    Destroy();
}

void GlQuadBuffer::Create(std::size_t size, std::initializer_list<Attribute> attributes) {
    Destroy();
    vertexSize = size;
    gl::GenVertexArrays(1, &vertexArray);
    gl::GenBuffers(1, &vertexBuffer);
    gl::GenBuffers(1, &indexBuffer);
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so
    // vertexBuffer has to be bound before the loop.
    for (const Attribute& a : attributes) {
        gl::EnableVertexAttribArray(a.index);
        gl::VertexAttribPointer(a.index, a.components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexSize),
                                reinterpret_cast<const void*>(a.offset));
    }
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl::BindVertexArray(0);
}

void GlQuadBuffer::Destroy() {
    if (gl::Loaded()) {
        if (vertexArray) gl::DeleteVertexArrays(1, &vertexArray);
        if (vertexBuffer) gl::DeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) gl::DeleteBuffers(1, &indexBuffer);
    }
    vertexArray = vertexBuffer = indexBuffer = 0;
    // Zero capacities make the next Upload fill the new, empty buffers.
    vertexCapacity = indexQuads = 0;
}

void GlQuadBuffer::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads) return;
    // At least doubling keeps rewrites rare: going from 100 quads to 101 makes room for 200.
    indexQuads = std::max<std::size_t>(quads, indexQuads * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads * 6);
    for (std::uint32_t q = 0; q < indexQuads; ++q) {
        const std::uint32_t v = q * 4;
        // Both triangles share the diagonal from first to third corner: quad 1 has v = 4 and gives
        // 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
}

void GlQuadBuffer::Upload(const void* vertices, std::size_t quads) {
    EnsureIndices(quads);
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const std::size_t bytes = quads * 4 * vertexSize;
    // Ten quads of 32-byte vertices take 10 * 4 * 32 = 1280 bytes; an eleventh needs 1408 and
    // raises the capacity to 2560.
    if (bytes > vertexCapacity) vertexCapacity = std::max(bytes, vertexCapacity * 2);
    // A fresh store each frame: the driver need not wait for the last frame's draws to finish.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void GlQuadBuffer::Draw(std::size_t first, std::size_t count) const {
    // The last argument is a byte offset into the bound index buffer: first = 3 starts at 3 * 6 *
    // 4 = 72.
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
}

} // namespace ps
