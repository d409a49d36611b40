#include "platform/render/gl/GlSpritePass.h"

#include <GL/glcorearb.h> // before GlApi.h, which names its types

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/text/FontService.h"

#include <algorithm>
#include <cstddef>

namespace ps {

GlSpritePass::~GlSpritePass() {
    Destroy();
}

bool GlSpritePass::Create(ShaderSource::Dialect dialect, std::string& error) {
    if (!program.Build("sprite", GlShaders::SpriteVertex(), GlShaders::SpriteFragment(), dialect, error))
        return false;
    gl::GenVertexArrays(1, &vertexArray);
    gl::GenBuffers(1, &vertexBuffer);
    gl::GenBuffers(1, &indexBuffer);
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    auto attribute = [](GLuint index, int count, std::size_t offset) {
        gl::EnableVertexAttribArray(index);
        gl::VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(offset));
    };
    attribute(GlShaders::SpritePosition, 3, offsetof(Vertex, position));
    attribute(GlShaders::SpriteUv, 2, offsetof(Vertex, uv));
    attribute(GlShaders::SpriteColor, 4, offsetof(Vertex, color));
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl::BindVertexArray(0);
    return true;
}

void GlSpritePass::Destroy() {
    program.Destroy();
    if (gl::Loaded()) {
        if (vertexArray) gl::DeleteVertexArrays(1, &vertexArray);
        if (vertexBuffer) gl::DeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) gl::DeleteBuffers(1, &indexBuffer);
    }
    vertexArray = vertexBuffer = indexBuffer = 0;
    vertexCapacity = indexQuads = 0;
}

void GlSpritePass::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads) return;
    indexQuads = std::max<std::size_t>(quads, indexQuads * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads * 6);
    for (std::uint32_t q = 0; q < indexQuads; ++q) {
        const std::uint32_t v = q * 4;
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
}

void GlSpritePass::Quad(std::vector<Vertex>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                        float u0, float v0, float u1, float v1, const Color& color) {
    // a bottom-left, b top-left, c top-right, d bottom-right (as seen by the camera).
    out.push_back({{a.x, a.y, a.z}, {u0, v1}, {color.r, color.g, color.b, color.a}});
    out.push_back({{b.x, b.y, b.z}, {u0, v0}, {color.r, color.g, color.b, color.a}});
    out.push_back({{c.x, c.y, c.z}, {u1, v0}, {color.r, color.g, color.b, color.a}});
    out.push_back({{d.x, d.y, d.z}, {u1, v1}, {color.r, color.g, color.b, color.a}});
}

void GlSpritePass::AddText(const TextMesh3D& text, const Camera& camera, GlyphAtlas& atlas) {
    FontService* fonts = atlas.Fonts();
    if (!fonts || text.text.empty() || text.characterSize <= 0) return;
    const FontStyle style = text.bold ? FontStyle::Bold : FontStyle::Regular;
    const float size = static_cast<float>(std::max(text.fontSize, 1));
    const float lineHeight = fonts->LineHeight(style, size);
    if (lineHeight <= 0) return;
    const float k = text.characterSize / lineHeight; // font pixels -> world units
    const auto lines = text.Lines();
    float blockWidth = 0;
    for (auto line : lines)
        blockWidth = std::max(blockWidth, fonts->TextWidth(style, line, size) * k);
    const float advance = text.characterSize * text.lineSpacing;
    const float blockHeight =
        text.characterSize + advance * static_cast<float>(lines.size() > 0 ? lines.size() - 1 : 0);
    const Vec2 origin = text.BlockOrigin({blockWidth, blockHeight});
    const Mat4 world = text.WorldMatrix(&camera);
    const float ascent = fonts->Ascent(style, size) * k;

    auto emit = [&](const Color& color, Vec2 shift) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            run.clear();
            const float width = GlyphRun::Build(atlas, style, lines[i], size, run) * k;
            const float x = origin.x + text.LineOffsetX(width, blockWidth) + shift.x;
            const float baseline = origin.y - advance * static_cast<float>(i) - ascent + shift.y;
            for (const auto& q : run) {
                auto at = [&](float gx, float gy) {
                    return Vec3(world * Vec4(x + gx * k, baseline + gy * k, 0, 1));
                };
                Quad(glyphs, at(q.x0, q.y0), at(q.x0, q.y1), at(q.x1, q.y1), at(q.x1, q.y0), q.glyph->u0,
                     q.glyph->v0, q.glyph->u1, q.glyph->v1, color);
            }
        }
    };
    if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
        const float w = text.outlineWidth * text.characterSize;
        static const Vec2 directions[8] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                           {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (const Vec2& d : directions)
            emit(text.outlineColor, d * w);
    }
    emit(text.color, {0, 0});
}

void GlSpritePass::Draw(const std::vector<ParticleSystem*>& particles, const std::vector<TextMesh3D*>& texts,
                        const Camera& camera, GlyphAtlas* atlas, RenderStats& stats) {
    blended.clear();
    glowing.clear();
    glyphs.clear();
    const Mat4 toWorld = camera.CameraToWorld();
    const Vec3 right = glm::normalize(Vec3(toWorld[0]));
    const Vec3 up = glm::normalize(Vec3(toWorld[1]));

    for (ParticleSystem* system : particles) {
        if (!system->IsActiveAndEnabled() || !camera.SeesLayer(system->GameObject().Layer())) continue;
        const Material* material = system->settings.material.get();
        const Color tint = material ? material->color : Color::White();
        const bool glow =
            material && (material->emission.r > 0 || material->emission.g > 0 || material->emission.b > 0);
        auto& out = glow ? glowing : blended;
        for (const auto& p : system->Particles()) {
            const Vec3 c = system->WorldPosition(p);
            const float h = p.size * 0.5f;
            const Vec3 r = right * h, u = up * h;
            Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
            if (glow)
                color = {color.r + material->emission.r * color.a, color.g + material->emission.g * color.a,
                         color.b + material->emission.b * color.a, color.a};
            Quad(out, c - r - u, c - r + u, c + r + u, c + r - u, 0, 0, 1, 1, color);
            ++stats.particles;
        }
    }
    if (atlas)
        for (TextMesh3D* text : texts)
            if (text->IsActiveAndEnabled() && camera.SeesLayer(text->GameObject().Layer()))
                AddText(*text, camera, *atlas);

    const std::size_t quads = (blended.size() + glowing.size() + glyphs.size()) / 4;
    if (quads == 0) return;
    all.clear();
    all.insert(all.end(), blended.begin(), blended.end());
    all.insert(all.end(), glowing.begin(), glowing.end());
    all.insert(all.end(), glyphs.begin(), glyphs.end());
    EnsureIndices(quads);
    gl::BindVertexArray(vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const std::size_t bytes = all.size() * sizeof(Vertex);
    if (bytes > vertexCapacity) vertexCapacity = std::max(bytes, vertexCapacity * 2);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), all.data());

    program.Use();
    program.Set("uViewProjection", camera.ViewProjectionMatrix());
    program.Set("uAtlas", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, atlas ? atlas->Texture() : 0);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);

    std::size_t firstQuad = 0;
    auto draw = [&](std::size_t count, bool glyph, bool additive) {
        if (count == 0) return;
        program.Set("uGlyphs", glyph ? 1.0f : 0.0f);
        program.Set("uAdditive", additive ? 1.0f : 0.0f);
        if (additive)
            gl::BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(count * 2);
        firstQuad += count;
    };
    draw(blended.size() / 4, false, false);
    draw(glowing.size() / 4, false, true);
    stats.glyphs += static_cast<int>(glyphs.size() / 4);
    draw(glyphs.size() / 4, true, false);
    gl::DepthMask(GL_TRUE);
}

} // namespace ps
